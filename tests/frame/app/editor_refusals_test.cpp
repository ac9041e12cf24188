// Values a frame cannot have, refused by the editor's prompts, which ask again until a value fits
// or Esc; each refusal waits for a key (the "key Enter" after a refused value), and a key that
// types a number is the first one of the corrected entry.

#include <gtest/gtest.h>

#include <functional>

#include "editor_fixture.h"

namespace frame::testing {
namespace {

constexpr std::string_view kLeave = "key Esc\n";
const std::string kRefusalKey = "key Enter\n";

struct RefusalCase {
  const char* name;
  const Variant* variant;
  std::string script;
  std::function<void(const FrameModel&)> check;
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, AskAgainUntilTheValueFits) {
  const RefusalCase& c = GetParam();
  EditorScreen e(*c.variant, c.script + std::string(kLeave));
  EXPECT_EQ(e.editor.Run(), 27);
  c.check(e.model);
}

// One bar from a typed point to another, then out of the chain.
const std::string kSpaceBar = Typed3("0", "0", "0") + Typed3("100", "0", "0") + "key Esc\nkey Esc\n";
const std::string kPlaneBar = Typed("0", "0") + Typed("100", "0") + "key Esc\nkey Esc\n";

void OneBar(const FrameModel& m, SectionValues expected) {
  ASSERT_EQ(m.nb, 1);
  EXPECT_EQ(m.bar(1).f, expected.f);
  EXPECT_EQ(m.bar(1).jz, expected.jz);
  EXPECT_EQ(m.bar(1).jy, expected.jy);
  EXPECT_EQ(m.bar(1).jk, expected.jk);
}

INSTANTIATE_TEST_SUITE_P(
    EditorPrompts, Refusals,
    ::testing::Values(
        RefusalCase{"SpaceExplicitSection", &kSpaceFrame,
                    Script({"text 2\n", Number("1"), Number("-60"), kRefusalKey, Number("10"), Number("0"),
                            kRefusalKey, Number("20"), Number("30"), Number("-1"), kRefusalKey, Number("40"),
                            kSpaceBar}),
                    [](const FrameModel& m) { OneBar(m, {10, 30, 20, 40}); }},
        // The remembered default 0 offered by an empty entry is refused too.
        RefusalCase{"PlaneExplicitSection", &kPlaneFrame,
                    Script({"text 2\n", Number("0"), kRefusalKey, Number("5"), "key Enter\n", kRefusalKey,
                            Number("7"), "text N\n", kPlaneBar}),
                    [](const FrameModel& m) { OneBar(m, {5, 0, 7, 0}); }},
        // A user who types the corrected value at once, without a key to acknowledge the
        // refusal, gets all of it: F 25 and J 1000, not 5 and 0 (refused) then 1000.
        RefusalCase{"ACorrectionTypedAtOnceLosesNoKey", &kPlaneFrame,
                    Script({"text 2\n", Number("-60"), Number("25"), Number("0"), Number("1000"), "text N\n",
                            kPlaneBar}),
                    [](const FrameModel& m) { OneBar(m, {25, 0, 1000, 0}); }},
        // An arrow key only acknowledges: its second code is not typed into the prompt.
        RefusalCase{"AnArrowAcknowledgesTheRefusal", &kPlaneFrame,
                    Script({"text 2\n", Number("-1"), "key Left\n", Number("3"), Number("9"), "text N\n", kPlaneBar}),
                    [](const FrameModel& m) { OneBar(m, {3, 0, 9, 0}); }},
        RefusalCase{"EscAtTheAskedAgainPromptMakesNothing", &kPlaneFrame,
                    Script({"text 2\n", Number("-1"), kRefusalKey, "key Esc\n"}),
                    [](const FrameModel& m) {
                      EXPECT_EQ(m.nb, 0);
                      EXPECT_EQ(m.nn, 0);
                    }},
        // A pipe of equal diameters has no area: refused back to the scheme menu, where the
        // rectangular bar is made. The refusal takes the Space that a chain would take for a node.
        RefusalCase{"ComputedSectionWithoutArea", &kSpaceFrame,
                    Script({"text 3\n", Number("10"), Number("10"), "key Space\n", "text 4\n", Number("2"),
                            Number("1"), kSpaceBar}),
                    [](const FrameModel& m) {
                      ASSERT_EQ(m.nb, 1);
                      EXPECT_EQ(m.nn, 2);
                      EXPECT_EQ(m.bar(1).f, 2);
                    }},
        // Without a web the space I-beam has no Jy; the plane one bends in its plane all the same.
        RefusalCase{"SpaceIBeamWithoutAWeb", &kSpaceFrame,
                    Script({"text 5\n", Number("10"), Number("0"), Number("5"), Number("5"), "key Space\n"}),
                    [](const FrameModel& m) {
                      EXPECT_EQ(m.nb, 0);
                      EXPECT_EQ(m.nn, 0);
                    }},
        RefusalCase{"PlaneIBeamWithoutAWeb", &kPlaneFrame,
                    Script({"text 5\n", Number("10"), Number("0"), Number("5"), Number("5"), kPlaneBar}),
                    [](const FrameModel& m) { OneBar(m, {10, 0, 250, 0}); }},
        RefusalCase{"PanelThickness", &kSpaceFrame,
                    Script({"text 2\n", Number("2"), Number("-0.5"), kRefusalKey, Number("0.5"), Typed3("0", "0", "0"),
                            Typed3("10", "0", "0"), Typed3("10", "10", "0"), Typed3("0", "10", "0"), "key Esc\n"}),
                    [](const FrameModel& m) {
                      ASSERT_EQ(m.np, 1);
                      EXPECT_EQ(m.panel(1).thickness, 0.5f);
                    }}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

struct NewSchemeCase {
  const char* name;
  const Variant* variant;
  std::string answer;
  float modulus, defaultModulus;
};

// Material 1 of 21000 and a second material, as read from a file; the default modulus is the
// start value 72000.
TEST(NewScheme, BothProgramsAskTheModulusOfferingTheOneOfMaterial1) {
  const NewSchemeCase cases[] = {
      {"SpaceTyped", &kSpaceFrame, Number("0") + kRefusalKey + Number("200000"), 2e5f, 2e5f},
      {"PlaneTyped", &kPlaneFrame, Number("-1") + kRefusalKey + Number("200000"), 2e5f, 2e5f},
      {"SpaceDefault", &kSpaceFrame, "key Enter\n", 21000, 21000},
      {"PlaneDefault", &kPlaneFrame, "key Enter\n", 21000, 21000},
      {"SpaceCancelled", &kSpaceFrame, "key Esc\n", 21000, 72000},
      {"PlaneCancelled", &kPlaneFrame, "key Esc\n", 21000, 72000},
  };
  for (const NewSchemeCase& c : cases) {
    EditorScreen e(*c.variant, Script({"text 9\ntext 5\ntext Y\n", c.answer, std::string(kLeave)}));
    e.model.nm = 2;
    e.model.modulus(1) = 21000;
    e.model.modulus(2) = 30000;
    AppendNode(e.model, {});
    EXPECT_EQ(e.editor.Run(), 27) << c.name;
    EXPECT_EQ(e.model.nn, 0) << c.name;
    EXPECT_EQ(e.model.nm, 1) << c.name;
    EXPECT_EQ(e.model.modulus(1), c.modulus) << c.name;
    EXPECT_EQ(e.model.defaultModulus, c.defaultModulus) << c.name;
  }
}

}  // namespace
}  // namespace frame::testing
