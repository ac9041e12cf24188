#include "base/line_tokens.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace base {
namespace {

// Each line as its number, whether it has a CR of its own, and its tokens.
std::vector<std::string> Read(const std::string& text, std::string_view blanks, int linesBefore) {
  std::istringstream in(text);
  LineTokens tokens(in, blanks, linesBefore);
  std::vector<std::string> read;
  while (tokens.NextLine()) {
    std::string line = std::to_string(tokens.LineNumber()) + (tokens.HasLoneCr() ? " CR" : "") +
                       (tokens.HasText() ? "" : " blank") + ":";
    while (tokens.HasToken()) line += " [" + std::string(tokens.NextToken()) + "]";
    line += tokens.NextToken().empty() ? " ." : " more";
    read.push_back(line);
  }
  return read;
}

TEST(LineTokensTest, SplitsLinesAndTokensAndCountsTheLines) {
  const struct {
    const char* name;
    std::string text;
    std::string_view blanks;
    int linesBefore;
    std::vector<std::string> read;
  } cases[] = {
      {"LfAndCrLf", "a b\r\n\t c\n", " \t", 0, {"1: [a] [b] .", "2: [c] ."}},
      {"LastLineWithoutLf", "x\ny", " \t", 0, {"1: [x] .", "2: [y] ."}},
      {"BlankAndEmptyLines", " \t\n\n", " \t", 0, {"1 blank: .", "2 blank: ."}},
      {"CrAloneIsNoLineEnd", "1\r2\r\n", " \t", 0, {"1 CR: [1\r2] ."}},
      {"CrAsABlank", "1\r2 \r\n", " \t\r", 0, {"1 CR: [1] [2] ."}},
      {"NumbersGoOnFromTheLinesBefore", "p\nq\n", " \t", 7, {"8: [p] .", "9: [q] ."}},
      {"EmptyFile", "", " \t", 0, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.text, c.blanks, c.linesBefore), c.read) << c.name;
}

TEST(LineTokensTest, AFailingStreamIsToldFromTheEnd) {
  std::istringstream ended("");
  LineTokens atEnd(ended);
  EXPECT_FALSE(atEnd.NextLine());
  EXPECT_FALSE(atEnd.Unreadable());
  std::istringstream broken("a\n");
  broken.setstate(std::ios::badbit);
  LineTokens failed(broken);
  EXPECT_FALSE(failed.NextLine());
  EXPECT_TRUE(failed.Unreadable());
  EXPECT_EQ(failed.LineNumber(), 0);
}

}  // namespace
}  // namespace base
