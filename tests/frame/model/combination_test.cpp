// The text of a load combination: what reads, what is refused and why, and the text written back.

#include "frame/model/combination.h"

#include <gtest/gtest.h>

#include "base/code_page.h"

namespace frame {
namespace {

// A sign between two terms becomes part of the next factor: in case C "- 1e-1*4" gives -0.1 for
// load case 4, while the minus inside 1e-1 belongs to the exponent. Spaces and tabs around the
// parts are dropped, but the one inside the name "E F" stays.
TEST(CombinationText, GoodTextsGiveTheirTerms) {
  struct Case {
    std::string text;
    std::string name;
    std::vector<CombinationTerm> terms;
  } cases[] = {
      {"ОСН=1.35*1 + 1.5*2", std::string("ОСН"_cp), {{1.35, 1}, {1.5, 2}}},
      {"  A  =1.35*1+1.5*2  ", "A", {{1.35, 1}, {1.5, 2}}},
      {"B=1*3", "B", {{1, 3}}},
      {"C = -0.5 * 2 - 1e-1*4 + .25*7", "C", {{-0.5, 2}, {-0.1, 4}, {0.25, 7}}},
      {"D=+2*1\t-\t3*32767", "D", {{2, 1}, {-3, 32767}}},
      {"E F=0*1", "E F", {{0, 1}}},
  };
  for (const Case& c : cases) {
    Combination read;
    std::string error;
    // The parser works on code page text, so the UTF-8 literal is converted first. For the same
    // reason the expected Cyrillic name is written with _cp.
    ASSERT_TRUE(ParseCombination(text::Utf8ToCp866(c.text), read, error)) << c.text << ": " << error;
    EXPECT_EQ(read.name, c.name) << c.text;
    ASSERT_EQ(read.terms.size(), c.terms.size()) << c.text;
    for (std::size_t k = 0; k < c.terms.size(); ++k) {
      EXPECT_DOUBLE_EQ(read.terms[k].factor, c.terms[k].factor) << c.text;
      EXPECT_EQ(read.terms[k].loadCase, c.terms[k].loadCase) << c.text;
    }
  }
}

// Several cases turn on where reading a number stops. In "1,5*1" the factor ends at 1 and the
// comma stands where * is due. Only one sign may stand between terms, so "+-2" has no factor, and
// 1e999 is refused because it overflows a double.
TEST(CombinationText, BadTextsAreRefusedWithWhatWasExpected) {
  struct Case {
    std::string text;
    std::string message;  // a part of the message
  } cases[] = {
      {"1.35*1+1.5*2", "ожидается ИМЯ="},
      {" =1*1", "нет имени"},
      {"ОЧЕНЬДЛИННОЕИМЯСОЧЕТАНИЯ=1*1", "длиннее 16"},
      {"A=", "нет ни одного слагаемого"},
      {"A=   ", "нет ни одного слагаемого"},
      {"A=1.35", "слагаемое 1: после множителя ожидается *"},
      {"A=1.35*", "слагаемое 1: после * ожидается номер нагружения"},
      {"A=*2", "слагаемое 1: ожидается множитель"},
      {"A=1*0", "от 1 до 32767"},
      {"A=1*32768", "от 1 до 32767"},
      {"A=1*-2", "после * ожидается номер"},
      {"A=1*1.5", "после * ожидается номер"},
      {"A=1*1 1*2", "после слагаемого 1 ожидается + или -"},
      {"A=1*1+", "слагаемое 2: ожидается множитель"},
      {"A=1*1+-2*2", "слагаемое 2: ожидается множитель"},
      {"A=1*1+2*1", "слагаемое 2: нагружение 1 уже есть"},
      {"A=inf*1", "ожидается множитель"},
      {"A=1e999*1", "ожидается множитель"},
      {"A=1,5*1", "после множителя ожидается *"},
      {"A\x01=1*1", "управляющий знак"},
  };
  for (const Case& c : cases) {
    // The result starts with known contents, so that a parser which fills it before finding the
    // mistake would be caught by the checks below.
    Combination read{"KEPT", {{2, 9}}};
    std::string error;
    EXPECT_FALSE(ParseCombination(text::Utf8ToCp866(c.text), read, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << ": " << error;
    EXPECT_EQ(read.name, "KEPT") << "a refused text changes nothing";
    EXPECT_EQ(read.terms.size(), 1u);
  }
}

// The factors are written with just enough digits to read back as the same double: 1.0 / 3 becomes
// 0.3333333333333333. A minus on a later term turns into the separator, so -0.0 is written as " -
// 0*5", while the first term keeps it on the number.
TEST(CombinationText, WrittenTextReadsBackTheSame) {
  const Combination cases[] = {
      {"A", {{1.35, 1}, {1.5, 2}}},
      {"B", {{-0.1, 3}, {1.0 / 3, 2}, {-0.0, 5}}},
      {"C", {{1e-20, 1}, {123456789.125, 2}}},
  };
  const char* texts[] = {"A=1.35*1 + 1.5*2", "B=-0.1*3 + 0.3333333333333333*2 - 0*5", "C=1e-20*1 + 123456789.125*2"};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string text = CombinationText(cases[i]);
    EXPECT_EQ(text, texts[i]);
    Combination back;
    std::string error;
    ASSERT_TRUE(ParseCombination(text, back, error)) << text << ": " << error;
    EXPECT_EQ(back.name, cases[i].name);
    ASSERT_EQ(back.terms.size(), cases[i].terms.size());
    for (std::size_t k = 0; k < back.terms.size(); ++k) {
      // The comparison is exact, not EXPECT_DOUBLE_EQ, because a save and a read must not shift a
      // factor even by its last bit.
      EXPECT_EQ(back.terms[k].factor, cases[i].terms[k].factor) << text;
      EXPECT_EQ(back.terms[k].loadCase, cases[i].terms[k].loadCase) << text;
    }
  }
}

}  // namespace
}  // namespace frame
