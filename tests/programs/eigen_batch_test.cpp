// The eigenvalue analyses of --calc: Euler's load of a column through both linear solvers, a
// tip mass's frequency from a combination and g given, the refusals and the wrong options.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "programs/load_factors_text.h"
#include "calc_run.h"

namespace {

namespace fs = std::filesystem;

constexpr double kE = 72000, kJ = 100, kArea = 10, kHeight = 400, kLoad = 5;

// A column of four bars along Y fixed at its foot, loaded at the top along -Y.
frame::FrameModel Column(const frame::Variant& v) {
  frame::FrameModel m(v);
  m.title = "column";
  m.nn = 5;
  for (int k = 1; k <= m.nn; ++k) m.node(k) = {0, static_cast<float>(kHeight * (k - 1) / 4), 0};
  m.nb = 4;
  for (int e = 1; e <= m.nb; ++e) {
    frame::Bar& b = m.bar(e);
    b.start = e;
    b.end = e + 1;
    b.f = static_cast<float>(kArea);
    b.jy = b.jz = static_cast<float>(kJ);
    b.jk = 150;
  }
  m.ns = v.dofPerNode;
  for (int s = 1; s <= m.ns; ++s) m.support(s).equation = s;
  m.load(1, frame::EquationNumber(v.dofPerNode, m.nn, 2)) = static_cast<float>(-kLoad);
  return m;
}

// Every number that follows key in text, in order.
std::vector<double> ValuesAfter(const std::string& text, const std::string& key) {
  std::vector<double> values;
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + 1))
    values.push_back(std::strtod(text.c_str() + at + key.size(), nullptr));
  return values;
}

class EigenBatch : public ::testing::TestWithParam<const frame::Variant*> {};

// The cantilever column's Euler load pi^2 E J / (4 L^2) over the load, the same from the axial
// forces of the exact and of the sparse linear solution.
TEST_P(EigenBatch, BucklingFactorIsEulersThroughBothSolvers) {
  const frame::Variant& v = *GetParam();
  const double critical = std::numbers::pi * std::numbers::pi * kE * kJ / (4 * kHeight * kHeight) / kLoad;
  std::vector<double> first;
  for (const char* solver : {"exact", "sparse"}) {
    const CalcRun run = Calculate(v, Column(v), std::string(v.name) + solver, {"--solver", solver, "--buckling", "2"});
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Критические коэффициенты нагрузки (нагружение 1):\n  форма 1: коэффициент "),
              std::string::npos)
        << run.out;
    const std::vector<double> factors = ValuesAfter(run.json, "\"loadFactor\": ");
    ASSERT_EQ(factors.size(), 2u) << run.json;
    EXPECT_NEAR(factors[0], critical, 1e-3 * critical) << solver;
    if (first.empty()) {
      first = factors;
    } else {
      for (std::size_t j = 0; j < factors.size(); ++j) EXPECT_NEAR(factors[j], first[j], 1e-6 * first[j]);
    }
  }
}

// Masses from twice load case 1 with g = 100: the top's sideways frequency on the massless
// column, sqrt(3 E J / L^3 / m) / 2 pi, and its period, on a factor of its own after the exact
// solution and on the sparse solution's.
TEST_P(EigenBatch, FrequencyTakesTheCombinationAndGravity) {
  const frame::Variant& v = *GetParam();
  for (const char* solver : {"exact", "sparse"}) {
    const CalcRun run = Calculate(v, Column(v), std::string(v.name) + "_modes_" + solver,
                                  {"--solver", solver, "--modes", "1", "--case", "2*1", "--gravity", "100"});
    ASSERT_EQ(run.status, 0) << run.out;
    const double mass = 2 * kLoad / 100;
    const double frequency = std::sqrt(3 * kE * kJ / std::pow(kHeight, 3) / mass) / (2 * std::numbers::pi);
    const std::vector<double> found = ValuesAfter(run.json, "\"frequency\": ");
    ASSERT_EQ(found.size(), 1u) << run.json;
    EXPECT_NEAR(found[0], frequency, 1e-5 * frequency) << solver;
    EXPECT_NEAR(ValuesAfter(run.json, "\"period\": ").at(0), 1 / frequency, 1e-5 / frequency);
    EXPECT_NE(run.json.find("\"load\": \"2*1\", \"gravity\": 100,"), std::string::npos) << run.json;
    EXPECT_NE(run.out.find("Собственные частоты (нагружение 2*1, массы P/g, g = 100):"), std::string::npos)
        << run.out;
  }
}

// No loads but a moved support: the statics solve, but nothing carries a mass or compresses.
TEST_P(EigenBatch, AnalysisWithoutResultsFailsTheRunAfterTheStatics) {
  const frame::Variant& v = *GetParam();
  frame::FrameModel m = Column(v);
  m.load(1, frame::EquationNumber(v.dofPerNode, m.nn, 2)) = 0;
  m.loadCase(1).supportDisplacement[0] = 0.1f;
  const CalcRun run = Calculate(v, m, std::string(v.name) + "_none", {"--modes", "--buckling"});
  EXPECT_EQ(run.status, 1) << run.out;
  EXPECT_NE(run.out.find("Результаты записаны в "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Нет масс"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Нет сжатых стержней"), std::string::npos) << run.out;
  EXPECT_NE(run.json.find("\"outcome\": \"noMass\""), std::string::npos) << run.json;
  EXPECT_NE(run.json.find("\"outcome\": \"noCompression\""), std::string::npos) << run.json;
}

INSTANTIATE_TEST_SUITE_P(Frames, EigenBatch, ::testing::Values(&frame::kSpaceFrame, &frame::kPlaneFrame),
                         [](const auto& info) { return std::string(info.param->name); });

TEST(EigenBatchRefusal, CaseTheModelLacks) {
  const CalcRun run = Calculate(frame::kPlaneFrame, Column(frame::kPlaneFrame), "missing", {"--modes", "--case", "1*1+1*3"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("нагружения 3 нет в модели (нагружений 1)"), std::string::npos) << run.out;
}

struct OptionCase {
  const char* name;
  std::vector<std::string> args;
  const char* err;
};

class EigenOptions : public ::testing::TestWithParam<OptionCase> {};

TEST_P(EigenOptions, WrongUseIsRefused) {
  std::ostringstream out, err;
  EXPECT_EQ(programs::RunProgram(frame::kPlaneFrame, GetParam().args, out, err), 2);
  EXPECT_NE(err.str().find(GetParam().err), std::string::npos) << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, EigenOptions,
    ::testing::Values(OptionCase{"modes_without_calc", {"--modes", "x.PLK"}, "--modes сочетается только с --calc"},
                      OptionCase{"buckling_without_calc", {"--buckling", "2"}, "--buckling сочетается только с --calc"},
                      OptionCase{"case_without_analysis", {"--calc", "x.PLK", "--case", "2"},
                                 "--case и --gravity сочетаются только с --buckling, --modes и --second-order"},
                      OptionCase{"case_malformed", {"--calc", "x.PLK", "--modes", "--case", "1.5*"},
                                 "--case: значение '1.5*' не подходит, ожидается номер нагружения или сочетание"},
                      OptionCase{"gravity_zero", {"--calc", "x.PLK", "--modes", "--gravity", "0"},
                                 "--gravity: значение '0' не подходит, ожидается число больше 0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct FactorsCase {
  const char* text;
  std::optional<std::vector<double>> factors;
};

class LoadFactorsText : public ::testing::TestWithParam<FactorsCase> {};

TEST_P(LoadFactorsText, ParsesSumsOfFactoredCases) {
  EXPECT_EQ(programs::ParseLoadFactors(GetParam().text), GetParam().factors) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LoadFactorsText,
    ::testing::Values(FactorsCase{"2", std::vector<double>{0, 1}}, FactorsCase{"1.35*1 + 1.5*2", std::vector<double>{1.35, 1.5}},
                      FactorsCase{" 0.5 * 3 - 2*1 ", std::vector<double>{-2, 0, 0.5}},
                      FactorsCase{"1*2+2*2", std::nullopt}, FactorsCase{"0", std::nullopt},
                      FactorsCase{"", std::nullopt}, FactorsCase{"1.5*", std::nullopt}, FactorsCase{"*2", std::nullopt},
                      FactorsCase{"1*1+", std::nullopt}, FactorsCase{"2.5", std::nullopt},
                      FactorsCase{"x*1", std::nullopt}, FactorsCase{"inf*1", std::nullopt}));

}  // namespace
