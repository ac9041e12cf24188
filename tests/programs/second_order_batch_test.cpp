// --second-order in --calc: a column's foot moment amplified as the beam-column's through both
// solvers, in the summary and in the results file; a load above the Euler load reported as a
// loss of stability with the load factor reached; the option outside --calc refused.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

#include "programs/command_line.h"
#include "calc_run.h"

namespace {

constexpr double kE = 21000, kJ = 500, kHeight = 300, kPush = 2;
constexpr int kBars = 6;

// A cantilever column up Y fixed at its foot: load case 1 pushes its top along X, load case 2
// presses it down by a fifth of its Euler load pi^2 E J / (4 L^2).
frame::FrameModel PushedColumn(const frame::Variant& v) {
  frame::FrameModel m(v);
  m.title = "pushed column";
  m.nn = kBars + 1;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {0, static_cast<float>(kHeight * (k - 1) / kBars), 0};
  m.nb = kBars;
  for (int e = 1; e <= m.nb; ++e) m.bar(e) = {e, e + 1, 1, 0, 20, float(kJ), float(kJ), 800};
  m.ns = v.dofPerNode;
  for (int s = 1; s <= m.ns; ++s) m.support(s).equation = s;
  m.moduli[0] = float(kE);
  m.nlc = 2;
  m.load(1, frame::EquationNumber(v.dofPerNode, m.nn, 1)) = float(kPush);
  const double euler = std::numbers::pi * std::numbers::pi * kE * kJ / (4 * kHeight * kHeight);
  m.load(2, frame::EquationNumber(v.dofPerNode, m.nn, 2)) = float(-euler / 5);
  return m;
}

// The number after key, searched from the first place of after in text.
double NumberAfter(const std::string& text, const std::string& after, const std::string& key) {
  const std::size_t from = text.find(after), at = text.find(key, from == std::string::npos ? text.size() : from);
  return at == std::string::npos ? std::nan("") : std::strtod(text.c_str() + at + key.size(), nullptr);
}

CalcRun CalculateWithSecondOrder(const frame::Variant& v, const std::string& name, std::vector<std::string> options) {
  options.insert(options.begin(), "--second-order");
  return Calculate(v, PushedColumn(v), "second_order_" + name, options);
}

class SecondOrderBatch : public ::testing::TestWithParam<const frame::Variant*> {};

// Under the push and 2.5 times the press, P = Pcr / 2: the foot's moment is tan(kL) / kL times
// kPush L, k = sqrt(P / EJ).
TEST_P(SecondOrderBatch, ColumnFootMomentIsTheBeamColumnsThroughBothSolvers) {
  const frame::Variant& v = *GetParam();
  const double kl = std::numbers::pi / 2 * std::sqrt(0.5), expected = kPush * kHeight * std::tan(kl) / kl;
  const std::string foot = "{\"support\": " + std::to_string(v.dofPerNode == 3 ? 3 : 6);
  for (const char* solver : {"exact", "sparse"}) {
    SCOPED_TRACE(solver);
    const CalcRun run = CalculateWithSecondOrder(v, std::string(v.name) + solver, {"--case", "1*1 + 2.5*2", "--solver", solver});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Расчет второго порядка (нагружение 1*1 + 2.5*2): итераций "), std::string::npos) << run.out;
    EXPECT_NE(run.json.find("\"outcome\": \"converged\""), std::string::npos);
    EXPECT_GT(NumberAfter(run.json, "\"secondOrder\"", "\"iterations\": "), 1);
    const double moment = NumberAfter(run.json, "\"secondOrder\"", foot + ", \"node\": 1, \"direction\": " +
                                                                    std::to_string(v.dofPerNode) + ", \"value\": ");
    EXPECT_NEAR(std::fabs(moment), expected, 1e-3 * expected) << run.json;
  }
}

// At 7.5 times the press the load is 1.5 times the Euler load: the stiffness is lost above
// 1 / 1.5 of it.
TEST_P(SecondOrderBatch, LoadAboveTheEulerLoadIsALossOfStability) {
  const frame::Variant& v = *GetParam();
  const CalcRun run = CalculateWithSecondOrder(v, std::string(v.name) + "_unstable", {"--case", "1*1+7.5*2"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("схема теряет устойчивость, достигнут коэффициент нагрузки 0.66"), std::string::npos)
      << run.out;
  EXPECT_NE(run.json.find("\"outcome\": \"lostStiffness\""), std::string::npos);
  EXPECT_EQ(run.json.find("\"displacements\"", run.json.find("\"secondOrder\"")), std::string::npos);
  EXPECT_NEAR(NumberAfter(run.json, "\"secondOrder\"", "\"loadFactorReached\": "), 1 / 1.5, 0.1 / 32);
}

INSTANTIATE_TEST_SUITE_P(Programs, SecondOrderBatch, ::testing::Values(&frame::kSpaceFrame, &frame::kPlaneFrame),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(SecondOrderOptions, RefusedOutsideTheCalculationAndForAMissingCase) {
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, {"--second-order", "x.PLK"}, out, err), 2);
  EXPECT_NE(err.str().find("--second-order сочетается только с --calc"), std::string::npos) << err.str();
  const CalcRun run = CalculateWithSecondOrder(frame::kPlaneFrame, "missing_case", {"--case", "3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Расчет второго порядка не выполнен: нагружения 3 нет в модели"), std::string::npos) << run.out;
}

}  // namespace
