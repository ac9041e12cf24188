// A message longer than its row: carried on over the rows below, a long file name in it cut in
// the middle, and the next rows asked for moved down with it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/code_page.h"
#include "platform/media/png_file.h"
#include "screen_fixture.h"
#include "ui/message_lines.h"

namespace ui {
namespace {

using testing::HeadlessScreen;

// n words of ten characters, one space between.
std::string Words(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::string(i ? " " : "") + std::string("строка1234"_cp);
  return s;
}

const std::string kLongPath = "/work/" + std::string(60, 'd') + "/MODEL.SFK:";
const std::string kSaveFailed =
    std::string("Модель не записана в "_cp) + kLongPath + std::string(" нет прав доступа"_cp);
// The path cut to half a row of 83, its start and end kept.
const std::string kSaveFailedCut = std::string("Модель не записана в "_cp) + "/work/" + std::string(13, 'd') + "..." +
                                   std::string(8, 'd') + "/MODEL.SFK:" + std::string(" нет прав доступа"_cp);

struct WrapCase {
  const char* name;
  platform::Size size;
  std::vector<std::string> messages;  // shown on rows 0, 1, ...
  std::vector<std::string> rows;      // what the text area then shows, row by row
};

class MessageWrap : public ::testing::TestWithParam<WrapCase> {};

TEST_P(MessageWrap, ShowsTheRows) {
  const WrapCase& c = GetParam();
  HeadlessScreen s("", c.size);
  for (std::size_t row = 0; row < c.messages.size(); ++row)
    s.screen.ShowMessage(static_cast<int>(row), text::Cp866View(c.messages[row]));
  HeadlessScreen reference("", c.size);
  for (std::size_t row = 0; row < c.rows.size(); ++row)
    reference.screen.ShowMessage(static_cast<int>(row), text::Cp866View(c.rows[row]));
  const int top = s.screen.Metrics().textAreaTop;
  int differ = 0;
  for (int y = top; y < c.size.height; ++y)
    for (int x = 0; x < c.size.width; ++x) differ += s.window.Pixels().At(x, y) != reference.window.Pixels().At(x, y);
  EXPECT_EQ(differ, 0);
  std::filesystem::create_directories(SCREENS_DIR);
  platform::WritePng(s.window.Pixels(), std::string(SCREENS_DIR) + "/message_wrap_" + c.name + ".png");
}

// At 640x480 a row takes 83 characters, left of the key pad.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageWrap,
    ::testing::Values(
        WrapCase{"words_at_640", {640, 480}, {Words(20)}, {Words(7), Words(7), Words(6)}},
        WrapCase{"next_row_below_at_640",
                 {640, 480},
                 {Words(10), std::string("Нажмите клавишу"_cp)},
                 {Words(7), Words(3), std::string("Нажмите клавишу"_cp)}},
        WrapCase{"path_cut_at_640", {640, 480}, {kSaveFailed}, {kSaveFailedCut}},
        WrapCase{"path_whole_at_1920", {1920, 1080}, {kSaveFailed}, {kSaveFailed}},
        WrapCase{"path_cut_and_words_at_640",
                 {640, 480},
                 {kSaveFailed + " " + Words(10)},
                 {kSaveFailedCut, Words(7), Words(3)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MessageLines, AWordLongerThanARowIsBrokenWhereTheRowEnds) {
  EXPECT_EQ(MessageLines("ab " + std::string(12, 'x') + " cd", 5),
            (std::vector<std::string>{"ab", "xxxxx", "xxxxx", "xx cd"}));
}

TEST(MessageLines, APathIsCutInTheMiddleKeepingItsEnds) {
  const struct {
    std::string path;
    std::size_t most;
    std::string shown;
  } cases[] = {
      {"/a/b/FILE.SGA", 20, "/a/b/FILE.SGA"},
      {"/aaaa/bbbb/FILE.SGA", 11, "/aaa....SGA"},
      {"/aaaa/bbbb/FILE.SGA", 12, "/aaa...E.SGA"},
      {"/aaaa/bbbb/FILE.SGA", 3, "SGA"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortenedInMiddle(c.path, c.most), c.shown) << c.path << " " << c.most;
}

}  // namespace
}  // namespace ui
