/*
 * Runs the program in process through RunProgram, mostly as `--calc` on small cantilever models
 * whose deflection and reactions are known in closed form. A test builds a model in memory, saves
 * it to its own run folder, calls the program, then checks the exit status, fragments of the
 * printed text, and the model or JSON file left on disk. The expected statuses are 0 for a
 * finished calculation, 1 for a model or solver that gives no usable result, and 2 for a bad
 * command line or a file problem. Cantilever is the base that the tables and later tests alter
 * before saving, so its dimensions and load are built into many expected numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

namespace {

namespace fs = std::filesystem;

// A cantilever of two bars along X, fixed at node 1, loaded downward at node 3.
frame::FrameModel Cantilever(const frame::Variant& v) {
  // The moduli are not set here, so material 1 keeps the value a new FrameModel starts with. The
  // deflection formulas below count on that being 72000.
  frame::FrameModel m(v);
  m.title = "cantilever";
  m.nn = 3;
  // Nodes stand at X = 0, 2 and 4, which gives the length L = 4 used in the expected deflections.
  for (int k = 1; k <= 3; ++k) m.node(k) = {static_cast<float>(2 * (k - 1)), 0, 0};
  m.nb = 2;
  for (int e = 1; e <= 2; ++e) {
    frame::Bar& b = m.bar(e);
    b.start = static_cast<std::int16_t>(e);
    b.end = static_cast<std::int16_t>(e + 1);
    b.f = 10;
    // Both bending inertias are 100, so J = 100 holds in the deflection formula whichever of the
    // two axes the load bends the bars about.
    b.jy = b.jz = 100;
    b.jk = 150;
  }
  // One support for each degree of freedom of node 1: equations 1 to 3 in the plane, 1 to 6 in
  // space. Support s holds equation s, which is why reaction[1], counted from zero, is the
  // vertical one.
  m.ns = v.dofPerNode;
  for (int s = 1; s <= m.ns; ++s) m.support(s).equation = static_cast<std::int16_t>(s);
  // Equations run node by node, (node - 1) * dofPerNode + direction. Direction 2 of node 3 is
  // equation 8 in the plane and 14 in space.
  m.load(1, frame::EquationNumber(v.dofPerNode, 3, 2)) = -5;
  return m;
}

// The cantilever carried on to 120 nodes, beyond what the exact path's store takes.
void LongChain(frame::FrameModel& m) {
  // Taken by value before Reserve, so the section data does not depend on what happens to the bar
  // table when it grows.
  const frame::Bar first = m.bar(1);
  m.Reserve(120, 119, 0, m.ns, 1, 1);
  m.nn = 120;
  m.nb = 119;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {static_cast<float>(2 * (k - 1)), 0, 0};
  for (int e = 1; e <= m.nb; ++e) {
    // The whole bar is copied for its section, then its node numbers are replaced. The copy has to
    // come first, or it would put back nodes 1 and 2.
    m.bar(e) = first;
    m.bar(e).start = static_cast<std::int16_t>(e);
    m.bar(e).end = static_cast<std::int16_t>(e + 1);
  }
}

// One run of the program on an altered cantilever, with what must come of it. The alteration works
// on the model in memory before it is saved, so the program sees only what the file format keeps
// of it.
struct Case {
  const char* name;
  const frame::Variant* variant;
  // Null leaves the cantilever as built; the test checks for that before calling it.
  std::function<void(frame::FrameModel&)> change;
  // Added after `--calc` and the model's name.
  std::vector<std::string> extraArgs;
  int status;
  const char* out;  // a fragment of standard output ("" for none)
  bool written;     // the model file now carries results
};

// The file's raw content, read in binary so that line ends count too. A file that cannot be opened
// gives an empty string.
std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each row of the table its own folder, named after the row, so one case cannot see
// another's model file.
class StandaloneCalculation : public ::testing::TestWithParam<Case> {
 protected:
  // Must stay declared before dir_, which is initialized from it and refers into it.
  RunFolder folder_{"standalone_" + std::string(GetParam().name)};
  const fs::path& dir_ = folder_.path();
};

// Saves the altered model, runs the calculation on it without `-o`, and tells from the file's
// bytes whether results were written back. Rows that write are then loaded again and compared with
// the closed-form cantilever.
TEST_P(StandaloneCalculation, ReportsAndWritesAsItShould) {
  const Case& c = GetParam();
  frame::FrameModel model = Cantilever(*c.variant);
  if (c.change) c.change(model);
  const fs::path file = dir_ / ("model" + std::string(c.variant->extension));
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, model, model.title, message)) << message;
  // Read after the save and before the run, so a difference later can only come from the
  // calculation's own write.
  const std::string before = Bytes(file);

  std::vector<std::string> args{"--calc", file.string()};
  args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(*c.variant, args, out, err), c.status) << out.str() << err.str();
  EXPECT_NE(out.str().find(c.out), std::string::npos) << out.str();
  // Works both ways: a refused calculation must leave the file untouched to the byte, and a
  // finished one must change it.
  EXPECT_EQ(Bytes(file) != before, c.written);
  // The progress of the elimination is transient: a run that ends well does not print it.
  if (c.status == 0) {
    EXPECT_EQ(out.str().find("ход."), std::string::npos) << out.str();
  }
  // The checks below expect the load of 5 on node 3 and the supports at node 1. A row marked as
  // written therefore has to keep both.
  if (!c.written) return;

  frame::FrameModel result(*c.variant);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(file, result, error)) << base::Describe(error);
  // Tip deflection of a cantilever: P L^3 / (3 E J) with L = 4, E = 72000, J = 100.
  EXPECT_NEAR(result.displacement(1, frame::EquationNumber(c.variant->dofPerNode, 3, 2)),
              -5.0 * 64 / (3 * 72000.0 * 100), 1e-4);
  // Support 2 holds node 1 vertically and alone carries the load of -5, so its reaction is +5.
  EXPECT_NEAR(result.loadCase(1).reaction[1], 5, 0.01);
}

// A negative node number in a bar's end stands for a hinge there. With bar 2 hinged at node 3 no
// other bar holds that node's rotation, so the pivot vanishes in equation (3 - 1) * 3 + 3 = 9, the
// number both solvers must name. The free node case raises NN to 4 while the bars still reach only
// node 3. LongChain's 120 nodes exceed both caps quoted in the messages, 83 in space and 100 in
// the plane, however large the budget.
const Case kCases[] = {
    {"space_solved", &frame::kSpaceFrame, nullptr, {}, 0, "наибольшее перемещение", true},
    {"plane_solved", &frame::kPlaneFrame, nullptr, {}, 0, "в узле 3", true},
    {"plane_hinged_tip", &frame::kPlaneFrame, [](frame::FrameModel& m) { m.bar(2).end = -3; }, {}, 1,
     "Нет решения: нулевой ведущий элемент в уравнении 9 (узел 3, направление поворот)", false},
    {"space_no_supports", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.ns = 0; }, {}, 1,
     " Система не имеет решения", false},
    {"space_free_node", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.nn = 4; }, {}, 1,
     " Узел    4 не связан с элементами\nРасчет не выполнен: ошибки в модели", false},
    {"space_zero_length", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.node(3) = m.node(2); }, {}, 1,
     "элемент нулевой длины", false},
    {"plane_zero_length", &frame::kPlaneFrame, [](frame::FrameModel& m) { m.node(3) = m.node(2); }, {}, 1,
     " ***   nulewaq dlina stervnq 2   ***", false},
    {"space_small_heap_exact", &frame::kSpaceFrame, nullptr, {"--heap-budget", "12000", "--solver", "exact"}, 1,
     "Расчет не выполнен: матрица не помещается в память (узлов 3, до 0, блоков 0); увеличьте --heap-budget или "
     "выберите --solver sparse",
     false},
    // No budget raises the exact path's capacity beyond its cap: only the sparse path is offered.
    {"space_over_cap_exact", &frame::kSpaceFrame, LongChain, {"--heap-budget", "2000000000", "--solver", "exact"}, 1,
     "(узлов 120, до 83, блоков 380); точный решатель берет не больше 83 узлов, выберите --solver sparse\n", false},
    {"plane_over_cap_exact", &frame::kPlaneFrame, LongChain, {"--heap-budget", "2000000000", "--solver", "exact"}, 1,
     "до 100, блоков 380); точный решатель берет не больше 100 узлов, выберите --solver sparse\n", false},
    // Beyond the store the sparse factorization takes over.
    {"space_small_heap", &frame::kSpaceFrame, nullptr, {"--heap-budget", "12000"}, 0, "Решатель разреженный", true},
    {"space_default_exact", &frame::kSpaceFrame, nullptr, {}, 0, "Решатель точный", true},
    {"plane_sparse", &frame::kPlaneFrame, nullptr, {"--solver", "sparse", "--quiet"}, 0, "Решатель разреженный", true},
    {"plane_sparse_hinged_tip", &frame::kPlaneFrame, [](frame::FrameModel& m) { m.bar(2).end = -3; },
     {"--solver", "sparse"}, 1,
     " Система не имеет решения\nНет решения: ведущий элемент не положителен или ничтожно мал в уравнении 9 (узел "
     "3, направление поворот)",
     false},
    {"space_empty_model", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.nn = m.nb = m.ns = 0; }, {}, 1,
     "Расчет не выполнен: в модели нет узлов", false},
    // The calculation goes on without a support on a node beyond NN, as the menu's does, but
    // its results are not the model's: nothing is written.
    {"plane_support_beyond_the_nodes", &frame::kPlaneFrame,
     [](frame::FrameModel& m) { m.support(3).equation = frame::EquationNumber(3, 5, 3); }, {}, 1,
     " Ошибка в граничных условиях. Опора   3 Направление   15", false},
    {"space_support_beyond_the_nodes_sparse", &frame::kSpaceFrame,
     [](frame::FrameModel& m) {
       // The six supports of node 1 stay and a seventh is added, so the count has to grow with it.
       m.ns = 7;
       // Equation (4 - 1) * 6 + 1 = 19, the first one past the 3 * 6 = 18 the model has.
       m.support(7).equation = frame::EquationNumber(6, 4, 1);
     },
     {"--solver", "sparse"}, 1,
     "Расчет не выполнен: ошибка в граничных условиях", false},
    // Results beyond single precision, or no numbers at all, are refused by name.
    {"space_load_beyond_single_precision", &frame::kSpaceFrame,
     [](frame::FrameModel& m) { m.load(1, frame::EquationNumber(6, 3, 2)) = -3.4e38f; }, {}, 1,
     "Расчет не выполнен: результат не является конечным числом: реакция опоры 6", false},
    {"plane_soft_and_overloaded", &frame::kPlaneFrame,
     [](frame::FrameModel& m) {
       // The smallest positive modulus that two decimals can hold, so the file keeps it and the
       // check for a positive modulus lets it through.
       m.modulus(1) = 0.01f;
       // The load itself still fits a float, whose limit is about 3.403e38. With E * J = 0.01 *
       // 100 = 1, node 2 moves by P * 2^2 * (3 * 4 - 2) / 6, about 2.3e39, which does not fit.
       // Node 1 is fixed, so node 2 is the first to be named. In the space case above E stays at
       // 72000 and the displacements fit, but the fixing moment of support 6 is 3.4e38 * 4 =
       // 1.36e39.
       m.load(1, frame::EquationNumber(3, 3, 2)) = -3.4e38f;
     },
     {}, 1, "Расчет не выполнен: результат не является конечным числом: перемещение UY узла 2", false},
    // The file's two decimals make such a modulus zero.
    {"space_modulus_near_zero", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.modulus(1) = 1e-36f; }, {}, 1,
     " Элемент 1: модуль упругости E = 0.00 (материал 1) должен быть положительным", false},
    // Impossible sections and moduli are named and refused by both solvers.
    {"space_negative_area", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.bar(2).f = -60; }, {}, 1,
     " Элемент 2: площадь сечения F = -60.00 должна быть положительной\nРасчет не выполнен: ошибки в модели", false},
    {"plane_negative_inertia_sparse", &frame::kPlaneFrame, [](frame::FrameModel& m) { m.bar(1).jz = -10000; },
     {"--solver", "sparse"}, 1, " Элемент 1: момент инерции J = -10000.00 должен быть положительным", false},
    {"space_zero_torsion", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.bar(1).jk = 0; }, {}, 1,
     " Элемент 1: момент инерции при кручении JK = 0.00 должен быть положительным", false},
    {"plane_negative_modulus", &frame::kPlaneFrame, [](frame::FrameModel& m) { m.modulus(1) = -72000; }, {}, 1,
     " Элемент 2: модуль упругости E = -72000.00 (материал 1) должен быть положительным", false},
    // Stiffness beyond the store's reals: the exact path says where it loses the solution, and
    // the automatic choice answers in double precision.
    {"space_huge_modulus_exact", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.modulus(1) = 1e38f; },
     {"--solver", "exact"}, 1,
     "ничтожно мал в уравнении 11 (узел 2, направление поворот вокруг Y); схема изменяема или плохо обусловлена",
     false},
    // The tip hangs on a slender bar by a stiff one: the exact path loses the balance.
    {"plane_slender_root_exact", &frame::kPlaneFrame,
     [](frame::FrameModel& m) {
       // The root bar's section is 1e9 times weaker than that of bar 2 set next, a spread well
       // past the seven or so digits of single precision.
       m.bar(1).f = m.bar(1).jz = 0.01f;
       m.bar(2).f = m.bar(2).jz = 1e7f;
     },
     {"--solver", "exact"}, 1,
     "Расчет не выполнен: система плохо обусловлена, невязка равновесия max|Ku-p|/max|p| = ", false},
    {"space_huge_modulus", &frame::kSpaceFrame, [](frame::FrameModel& m) { m.modulus(1) = 1e38f; }, {}, 0,
     "; расчет повторен разреженным решателем с уточнением", true},
    {"space_sparse_memory_limit", &frame::kSpaceFrame, nullptr, {"--solver", "sparse", "--memory-limit", "1000"}, 1,
     "), а --memory-limit дает 0 МБ (1000 байт)", false},
};

// The row's name becomes the test's name, so it must be unique and hold only letters, digits and
// underscores. It also names the run folder.
INSTANTIATE_TEST_SUITE_P(Models, StandaloneCalculation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Writing back over the model would drop the engineer's notes after it: refused by line; a
// write to another file goes ahead.
TEST(StandaloneCalculationOutput, TextAfterTheModelRefusesTheWriteBackOnly) {
  RunFolder folder("standalone_text_after");
  const fs::path file = folder.path() / "notes.PLK";
  frame::FrameModel model = Cantilever(frame::kPlaneFrame);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, model, model.title, message));
  // Appended in binary so the saved model before it stays as it was. The temporary stream closes
  // at the end of the statement, so the text is on disk before Bytes reads it.
  std::ofstream(file, std::ios::binary | std::ios::app) << "notes of the engineer\r\n";
  const std::string before = Bytes(file);
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, {"--calc", file.string()}, out, err), 2);
  // The line number depends on how many lines the saved cantilever takes: a change to the model or
  // to the file layout moves it.
  EXPECT_NE(err.str().find("notes.PLK:18: "), std::string::npos) << err.str();
  EXPECT_EQ(Bytes(file), before);
  // The same file, notes included, is read again here. Only the destination differs, which shows
  // that the text after the model does not stop the calculation itself.
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, {"--calc", file.string(), "-o", (folder.path() / "out.PLK").string()},
                                 out, err),
            0)
      << out.str() << err.str();
  EXPECT_TRUE(fs::exists(folder.path() / "out.PLK"));
}

TEST(StandaloneCalculationOutput, GoesToTheOutputFileAndLeavesTheModel) {
  RunFolder folder("standalone_output");
  const fs::path& dir = folder.path();
  frame::FrameModel model = Cantilever(frame::kSpaceFrame);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(dir / "in.SFK", model, model.title, message));
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kSpaceFrame,
                                 {"--calc", (dir / "in.SFK").string(), "-o", (dir / "out.SFK").string()}, out, err),
            0);
  frame::FrameModel in(frame::kSpaceFrame), result(frame::kSpaceFrame);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(dir / "in.SFK", in, error));
  ASSERT_TRUE(frame::LoadModelFile(dir / "out.SFK", result, error));
  // The model was saved before any calculation, so its reaction is still zero; a write to the
  // wrong file would show up here as 5.
  EXPECT_EQ(in.loadCase(1).reaction[1], 0);
  EXPECT_NEAR(result.loadCase(1).reaction[1], 5, 0.01);
}

// The number after the first occurrence of key in text.
double NumberAfter(const std::string& text, const std::string& key) {
  // The key has to run right up to the number: strtod stops at the first character that does not
  // belong to one and gives 0 if none follows. From `"equations": 18,` the key `"equations": `
  // gives 18.
  const std::size_t at = text.find(key);
  // Not a number fails the equality, nearness and less-than checks alike, so a missing key cannot
  // pass for a result.
  if (at == std::string::npos) return std::nan("");
  return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The parameter is the solver's name as `--solver` takes it. The JSON summary must repeat the same
// word.
class ResultsForScripts : public ::testing::TestWithParam<const char*> {};

// The cantilever's tip deflection and support reaction to the last digits a double holds,
// which the model file's 4-byte tables could not give.
TEST_P(ResultsForScripts, CarryFullPrecisionAndTheSummary) {
  RunFolder folder(std::string("standalone_json_") + GetParam());
  const fs::path model = folder.path() / "model.SFK", json = folder.path() / "results.json";
  frame::FrameModel m = Cantilever(frame::kSpaceFrame);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(model, m, m.title, message)) << message;
  std::ostringstream out, err;
  ASSERT_EQ(programs::RunProgram(frame::kSpaceFrame,
                                 {"--calc", model.string(), "--solver", GetParam(), "--json", json.string()}, out, err),
            0)
      << out.str() << err.str();
  std::ifstream in(json);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(text.find("\"solver\": \"" + std::string(GetParam()) + "\""), std::string::npos) << text;
  // Three nodes with six equations each; the six supported ones are counted too.
  EXPECT_EQ(NumberAfter(text, "\"equations\": "), 18);
  EXPECT_EQ(NumberAfter(text, "\"loadCases\": "), 1);
  // About -1.48e-5. The tolerances below are a billionth of it, with the sign turned to make them
  // positive, while a 4-byte real is good for only about seven digits.
  const double tip = -5.0 * 64 / (3 * 72000.0 * 100);
  // The key contains the displacement along X, which must be printed as a plain 0; the number read
  // is the next one, along Y.
  EXPECT_NEAR(NumberAfter(text, "{\"node\": 3, \"values\": [0, "), tip, 1e-9 * -tip) << text;
  // The summary gives the size of the displacement without its sign, hence -tip.
  EXPECT_NEAR(NumberAfter(text, "\"largestDisplacement\": {\"node\": 3, \"value\": "), -tip, 1e-9 * -tip);
  EXPECT_NEAR(NumberAfter(text, "{\"support\": 2, \"node\": 1, \"direction\": 2, \"value\": "), 5, 1e-9);
  // No axial force; the moment in the middle of bar 1 is the load of -5 times 3 m.
  EXPECT_NEAR(NumberAfter(text, "{\"bar\": 1, \"N\": "), 0, 1e-9);
  // The first Mz in the text is the one wanted, so bar 1 has to come first in the list. The middle
  // of bar 1 is at X = 1, which leaves an arm of 3 to the load at X = 4.
  EXPECT_NEAR(NumberAfter(text, "\"Mz\": "), -15, 1e-9);
  // The exact elimination's residual is worked out from the displacements as the tables hold
  // them.
  EXPECT_LT(NumberAfter(text, "\"residual\": "), std::string(GetParam()) == "sparse" ? 1e-12 : 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Solvers, ResultsForScripts, ::testing::Values("exact", "sparse"));

// The model itself can be solved; the failure comes from the folder `no`, which the test does not
// create. Status 2 sets this apart from a calculation without a solution, which gives 1.
TEST(ResultsForScriptsFailure, UnwritableFileIsReported) {
  RunFolder folder("standalone_json_unwritable");
  const fs::path model = folder.path() / "model.PLK";
  frame::FrameModel m = Cantilever(frame::kPlaneFrame);
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(model, m, m.title, message)) << message;
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame,
                                 {"--calc", model.string(), "--json", (folder.path() / "no" / "r.json").string()}, out,
                                 err),
            2);
  EXPECT_NE(err.str().find("r.json"), std::string::npos) << err.str();
}

// The parameter is the kind of frame, so the same long model is tried with three and with six
// equations per node.
class BeyondTheStore : public ::testing::TestWithParam<const frame::Variant*> {};

// A cantilever of 400 bars, far beyond the matrix store, goes to the sparse solver by itself.
TEST_P(BeyondTheStore, LongCantileverIsCalculatedByTheSparseSolver) {
  const frame::Variant& v = *GetParam();
  RunFolder folder("standalone_beyond_" + std::string(v.name));
  const int bars = 400;
  frame::FrameModel m = Cantilever(v);
  // Called before the counts are raised and before nodes and bars past the cantilever's own are
  // written.
  m.Reserve(bars + 1, bars, 0, v.dofPerNode, 1, 1);
  m.nn = bars + 1;
  m.nb = bars;
  // Nodes are 1 apart here, not 2 as in Cantilever, so 400 bars make a length of 400.
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {static_cast<float>(k - 1), 0, 0};
  for (int e = 1; e <= bars; ++e) {
    // The first pass copies bar 1 onto itself and gives it its own nodes 1 and 2 again, so it
    // still serves as the pattern for the rest.
    m.bar(e) = m.bar(1);
    m.bar(e).start = e;
    m.bar(e).end = e + 1;
  }
  // Cantilever's load on node 3 has to go, or the reaction would be 10 and the tip would sink
  // further than the formula says.
  m.load(1, frame::EquationNumber(v.dofPerNode, 3, 2)) = 0;
  m.load(1, frame::EquationNumber(v.dofPerNode, m.nn, 2)) = -5;
  const fs::path file = folder.path() / ("long" + std::string(v.extension));
  std::string message;
  ASSERT_TRUE(frame::SaveModelFile(file, m, m.title, message)) << message;
  std::ostringstream out, err;
  ASSERT_EQ(programs::RunProgram(v, {"--calc", file.string()}, out, err), 0) << out.str() << err.str();
  EXPECT_NE(out.str().find("Решатель разреженный"), std::string::npos) << out.str();

  frame::FrameModel result(v);
  base::FileError error;
  ASSERT_TRUE(frame::LoadModelFile(file, result, error)) << base::Describe(error);
  // Stops the test if the file came back with another number of nodes, since the tip's equation
  // below is worked out from m.nn.
  ASSERT_EQ(result.nn, m.nn);
  // P L^3 / (3 E J) with L = 400, E = 72000, J = 100.
  const double tip = -5.0 * bars * bars * bars / (3 * 72000.0 * 100);
  EXPECT_NEAR(result.displacement(1, frame::EquationNumber(v.dofPerNode, m.nn, 2)), tip, 1e-4 * -tip);
  EXPECT_NEAR(result.loadCase(1).reaction[1], 5, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Frames, BeyondTheStore, ::testing::Values(&frame::kSpaceFrame, &frame::kPlaneFrame),
                         [](const auto& info) { return std::string(info.param->name); });

// One command line with the exit status and a fragment of the message it must give.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  // Looked for in both streams together, so a row need not say whether its text is help or an
  // error.
  const char* err;
};

class Usage : public ::testing::TestWithParam<UsageCase> {};

// Runs without preparing any file: x.PLK is not created, so a row that names it and expects a
// complaint about an option needs that complaint to come before or instead of one about the model.
TEST_P(Usage, ExitsWithItsStatus) {
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, GetParam().args, out, err), GetParam().status);
  EXPECT_NE((out.str() + err.str()).find(GetParam().err), std::string::npos) << out.str() << err.str();
}

// All rows run the plane program, which is why messages begin with `plk`. A value that starts with
// a dash, such as -5, must be taken as the option's value and refused for its range. In the size
// 0x5 the x parts width from height, so the width is 0. With two models the first is accepted and
// the second is the extra argument.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, Usage,
    ::testing::Values(UsageCase{"help", {"--help"}, 0, "plk --calc MODEL.PLK"},
                      UsageCase{"output_without_calc", {"-o", "x.PLK"}, 2, "-o сочетается только с --calc"},
                      UsageCase{"json_without_calc", {"--json", "x.json"}, 2, "--json сочетается только с --calc"},
                      UsageCase{"solver_unknown", {"--calc", "x.PLK", "--solver", "foo"}, 2,
                                "plk: --solver: значение 'foo' не подходит, ожидается exact или sparse\n"},
                      UsageCase{"limit_negative", {"--calc", "x.PLK", "--memory-limit", "-5"}, 2,
                                "--memory-limit: значение '-5' не подходит, ожидается целое число байт не меньше 0"},
                      UsageCase{"limit_not_a_number", {"--calc", "x.PLK", "--memory-limit", "abc"}, 2,
                                "--memory-limit: значение 'abc' не подходит"},
                      UsageCase{"two_models", {"--headless", "a.PLK", "b.PLK"}, 2, "лишний аргумент 'b.PLK'"},
                      UsageCase{"bad_size", {"--headless", "--size", "0x5"}, 2,
                                "--size: значение '0x5' не подходит, ожидается ШИРИНАxВЫСОТА"},
                      UsageCase{"size_missing", {"--headless", "--size"}, 2, "--size: нет значения"},
                      UsageCase{"model_missing", {"--calc"}, 2, "--calc: нет значения, ожидается имя файла модели"},
                      UsageCase{"output_missing", {"--calc", "x.PLK", "-o"}, 2, "-o: нет значения, ожидается имя файла"},
                      UsageCase{"unknown", {"--frobnicate"}, 2, "лишний аргумент '--frobnicate'"},
                      UsageCase{"budget_not_a_number", {"--calc", "x.PLK", "--heap-budget", "lots"}, 2,
                                "--heap-budget: значение 'lots' не подходит"},
                      UsageCase{"budget_negative", {"--calc", "x.PLK", "--heap-budget", "-5"}, 2,
                                "--heap-budget: значение '-5' не подходит, ожидается целое число байт не меньше 0"},
                      UsageCase{"view_zero", {"--picture", "p.png", "--view", "0", "x.PLK"}, 2,
                                "--view: значение '0' не подходит, ожидается номер вида от 1 до 9"},
                      UsageCase{"windows_three", {"--picture", "p.png", "--windows", "3", "x.PLK"}, 2,
                                "--windows: значение '3' не подходит, ожидается 1, 2 или 4"},
                      UsageCase{"file_missing", {"--calc", "/nonexistent/x.PLK"}, 2, "x.PLK"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StandaloneCalculationInput, MalformedFileNamesTheLine) {
  RunFolder folder("standalone_malformed");
  const fs::path file = folder.path() / "malformed.SFK";
  std::ofstream(file, std::ios::binary) << "title\r\n header\r\n     2     1     x\r\n";
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kSpaceFrame, {"--calc", file.string()}, out, err), 2);
  EXPECT_NE(err.str().find(":3:"), std::string::npos) << err.str();
}

}  // namespace
