/*
 * Checks the parser that turns a key script into steps, each holding window events or an action
 * such as a pause or a screenshot. One long script covers the commands and is checked step by
 * step; a table of bad lines covers the refusals, which arrive as base::FileError. The last test
 * reads a script from disk through LoadKeyScript.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace platform {
namespace {

using Kind = WindowEvent::Kind;

TEST(KeyScriptTest, EveryCommandBecomesItsStep) {
  const KeyScript script = ParseKeyScript(
      "# a comment\n"
      "\n"
      "text  Аб 1\r\n"
      "key Enter Ctrl+z shift+UP Alt+Ctrl+Home Del\n"
      "   mouse left 10 20\n"
      "mouse move 0 32767\n"
      "wait 250\n"
      "screenshot out/first.png\n"
      "resize 800x600\n"
      "close no\n",
      "s.keys");
  ASSERT_EQ(script.steps.size(), 8u);

  const ScriptStep& typed = script.steps[0];
  EXPECT_EQ(typed.line, 3);
  ASSERT_EQ(typed.events.size(), 5u) << "one blank separates the command, the rest is typed";
  // Two blanks follow "text" and the second one is typed. The letters arrive as their code page
  // 866 codes, and the carriage return at the end of the line is dropped.
  const int typedCodes[] = {' ', 0x80, 0xA1, ' ', '1'};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(typed.events[i].kind, Kind::Character);
    EXPECT_EQ(typed.events[i].code, typedCodes[i]) << i;
  }

  const auto& keys = script.steps[1].events;
  ASSERT_EQ(keys.size(), 5u);
  EXPECT_EQ(keys[0].kind, Kind::Character);
  EXPECT_EQ(keys[0].code, 13);
  // Ctrl with a letter gives the letter's place in the alphabet, here 26 for z, whether the letter
  // is written small or capital.
  EXPECT_EQ(keys[1].code, 26);
  // Keys without a character code come as KeyDown with a VirtualKey, and only these carry the
  // modifier flags checked here.
  EXPECT_EQ(keys[2].kind, Kind::KeyDown);
  EXPECT_EQ(keys[2].key, VirtualKey::Up);
  EXPECT_TRUE(keys[2].shift);
  EXPECT_FALSE(keys[2].ctrl);
  EXPECT_EQ(keys[3].key, VirtualKey::Home);
  EXPECT_TRUE(keys[3].ctrl && keys[3].alt && !keys[3].shift);
  EXPECT_EQ(keys[4].key, VirtualKey::Delete);

  const auto& click = script.steps[2].events;
  // A click is a move to the spot followed by the press.
  ASSERT_EQ(click.size(), 2u);
  EXPECT_EQ(click[0].kind, Kind::MouseMove);
  EXPECT_EQ(click[1].kind, Kind::LeftPress);
  EXPECT_EQ(click[1].x, 10);
  EXPECT_EQ(click[1].y, 20);
  EXPECT_EQ(script.steps[3].events.size(), 1u);
  // 32767 is accepted as a coordinate; the table of bad lines has 40000 refused.
  EXPECT_EQ(script.steps[3].events[0].y, 32767);

  EXPECT_EQ(script.steps[4].kind, ScriptStep::Kind::Pause);
  EXPECT_EQ(script.steps[4].milliseconds, 250);
  EXPECT_EQ(script.steps[5].kind, ScriptStep::Kind::Screenshot);
  EXPECT_EQ(script.steps[5].file, "out/first.png");
  EXPECT_EQ(script.steps[6].kind, ScriptStep::Kind::Resize);
  EXPECT_EQ(script.steps[6].size.width, 800);
  EXPECT_EQ(script.steps[6].size.height, 600);
  EXPECT_EQ(script.steps[7].closeAnswer, std::optional<bool>(false));
  EXPECT_EQ(script.steps[7].events.at(0).kind, Kind::Close);
}

TEST(KeyScriptTest, NamedKeysCoverTheControlCodes) {
  const KeyScript script = ParseKeyScript("key Esc Backspace Tab Space Ctrl+A PgUp PgDn End\n", "k");
  const auto& e = script.steps.at(0).events;
  ASSERT_EQ(e.size(), 8u);
  EXPECT_EQ(e[0].code, 27);
  EXPECT_EQ(e[1].code, 8);
  EXPECT_EQ(e[2].code, 9);
  EXPECT_EQ(e[3].code, 32);
  EXPECT_EQ(e[4].code, 1);
  EXPECT_EQ(e[5].key, VirtualKey::PageUp);
  EXPECT_EQ(e[6].key, VirtualKey::PageDown);
  EXPECT_EQ(e[7].key, VirtualKey::End);
}

// A script with one bad line, and a piece of the message that its refusal must contain.
struct BadLine {
  const char* script;
  const char* messagePart;
};

TEST(KeyScriptTest, MalformedLinesNameTheFileTheLineAndTheTrouble) {
  // The expected texts with "bad.keys:2:" also fix the line number. The euro sign is valid UTF-8
  // but has no code in page 866, while the lone byte C3 is a broken UTF-8 sequence; both give the
  // same message.
  const BadLine cases[] = {
      {"text a\njump 3\n", "bad.keys:2: unknown command 'jump'"},
      {"key\n", "bad.keys:1: 'key' needs"},
      {"key Enter Foo\n", "unknown key 'Foo'"},
      {"key q\n", "only as Ctrl+letter"},
      {"key Shift+Enter\n", "'Shift+Enter'"},
      {"key Ctrl+\n", "unknown key 'Ctrl+'"},
      {"text\n", "'text' needs"},
      {"text \xE2\x82\xAC\n", "not in code page 866"},
      {"text \xC3\n", "not in code page 866"},
      {"mouse left 10\n", "'mouse' needs"},
      {"mouse up 1 2\n", "'mouse' needs"},
      {"mouse move -1 5\n", "'mouse' needs"},
      {"mouse move 1 40000\n", "'mouse' needs"},
      {"wait\n", "'wait' needs"},
      {"wait 1s\n", "'wait' needs"},
      {"wait 60001\n", "'wait' needs"},
      {"screenshot a b.png\n", "'screenshot' needs"},
      {"screenshot\n", "'screenshot' needs"},
      {"resize 800\n", "'resize' needs"},
      {"resize 0x600\n", "'resize' needs"},
      {"close maybe\n", "'close' needs"},
  };
  for (const BadLine& c : cases) {
    try {
      ParseKeyScript(c.script, "bad.keys");
      // Reached only when the parser did not throw. ADD_FAILURE records it and lets the remaining
      // cases run.
      ADD_FAILURE() << "accepted: " << c.script;
    } catch (const base::FileError& error) {
      EXPECT_EQ(error.file(), "bad.keys");
      EXPECT_NE(std::string(error.what()).find(c.messagePart), std::string::npos)
          << c.script << " gave: " << error.what();
    }
  }
}

TEST(KeyScriptTest, LoadsAFileAndRefusesAMissingOne) {
  const std::string path = ::testing::TempDir() + "/load_test.keys";
  std::ofstream(path) << "text hi\n";
  // The two events are "h" and "i"; the end of the line is not typed.
  EXPECT_EQ(LoadKeyScript(path).steps.at(0).events.size(), 2u);
  EXPECT_EQ(LoadKeyScript(path).source, path);
  EXPECT_THROW(LoadKeyScript(path + ".missing"), base::FileError);
}

}  // namespace
}  // namespace platform
