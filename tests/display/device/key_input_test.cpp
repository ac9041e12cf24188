#include <gtest/gtest.h>

#include <vector>

#include "display/device/key_queue.h"
#include "display/device/key_translation.h"
#include "display/device/window_input.h"

namespace display {
namespace {

using platform::VirtualKey;
using Kind = platform::WindowEvent::Kind;

struct TranslationRow {
  VirtualKey key;
  bool ctrl, shift;
  int code;  // -1: nothing queued
};

TEST(KeyTranslationTest, EveryRowAndTheCombinationsItLacks) {
  const TranslationRow rows[] = {
      {VirtualKey::Left, false, false, 75},   {VirtualKey::Right, false, false, 77},
      {VirtualKey::Up, false, false, 72},     {VirtualKey::Down, false, false, 80},
      {VirtualKey::Left, true, false, 115},   {VirtualKey::Right, true, false, 116},
      {VirtualKey::Up, true, false, 141},     {VirtualKey::Down, true, false, 145},
      {VirtualKey::Left, false, true, 155},   {VirtualKey::Right, false, true, 157},
      {VirtualKey::Up, false, true, 152},     {VirtualKey::Down, false, true, 160},
      {VirtualKey::PageUp, false, false, 73}, {VirtualKey::PageDown, false, false, 81},
      {VirtualKey::Home, false, false, 71},   {VirtualKey::End, false, false, 79},
      {VirtualKey::Home, true, false, 119},   {VirtualKey::End, true, false, 117},
      {VirtualKey::Delete, false, false, 83},
      {VirtualKey::Left, true, true, -1},     {VirtualKey::Up, true, true, -1},
      {VirtualKey::PageUp, true, false, -1},  {VirtualKey::PageDown, false, true, -1},
      {VirtualKey::Home, false, true, -1},    {VirtualKey::Delete, true, false, -1},
      {VirtualKey::Other, false, false, -1},
  };
  for (const TranslationRow& row : rows) {
    const auto code = TranslateKey(row.key, row.ctrl, row.shift);
    SCOPED_TRACE(::testing::Message() << "key " << static_cast<int>(row.key) << " ctrl "
                                      << row.ctrl << " shift " << row.shift);
    if (row.code < 0)
      EXPECT_FALSE(code.has_value());
    else
      EXPECT_EQ(code, std::optional<std::uint8_t>(static_cast<std::uint8_t>(row.code)));
  }
}

TEST(KeyQueueTest, KeepsTheNewestSixtyFourInOrder) {
  KeyQueue queue;
  for (int i = 0; i < 65; ++i) queue.Queue(static_cast<std::uint8_t>(100 + i));
  EXPECT_EQ(queue.size(), KeyQueue::kCapacity);
  for (int i = 1; i < 65; ++i) EXPECT_EQ(queue.Take(), 100 + i);
  EXPECT_TRUE(queue.empty());
  // After wrapping round, order still holds.
  queue.Queue(1);
  queue.Queue(2);
  EXPECT_EQ(queue.Take(), 1);
  EXPECT_EQ(queue.Take(), 2);
}

std::vector<int> Drain(KeyQueue& queue) {
  std::vector<int> codes;
  while (!queue.empty()) codes.push_back(queue.Take());
  return codes;
}

TEST(WindowInputTest, KeyDownsQueueTwoCodesAndAltDoesNotMatter) {
  WindowInput input;
  input.Handle({.kind = Kind::KeyDown, .key = VirtualKey::Left, .shift = true});
  input.Handle({.kind = Kind::KeyDown, .key = VirtualKey::Left, .ctrl = true});
  input.Handle({.kind = Kind::KeyDown, .key = VirtualKey::Left, .ctrl = true, .shift = true});
  input.Handle({.kind = Kind::KeyDown, .key = VirtualKey::Down, .alt = true});
  input.Handle({.kind = Kind::KeyDown, .key = VirtualKey::Other});
  input.Handle({.kind = Kind::Character, .code = 0x94});  // Ф
  EXPECT_EQ(Drain(input.keys()), (std::vector<int>{0, 155, 0, 115, 0, 80, 0x94}));
}

TEST(WindowInputTest, ClicksAreSpaceAndEnterAndAMoveKeepsTheQueue) {
  WindowInput input;
  input.Handle({.kind = Kind::RightPress, .x = 30, .y = 40});
  EXPECT_EQ(input.last_mouse().button, 2);
  input.Handle({.kind = Kind::MouseMove, .x = 31, .y = 42});
  EXPECT_EQ(input.last_mouse().button, 0);
  EXPECT_EQ(input.last_mouse().x, 31);
  EXPECT_EQ(input.last_mouse().y, 42);
  input.Handle({.kind = Kind::LeftPress, .x = 5, .y = 6});
  EXPECT_EQ(input.last_mouse().button, 1);
  EXPECT_EQ(input.last_mouse().x, 5);
  EXPECT_EQ(Drain(input.keys()), (std::vector<int>{13, 32}));
}

TEST(WindowInputTest, PaintAndCloseAreHandedBack) {
  WindowInput input;
  EXPECT_EQ(input.Handle({.kind = Kind::Paint}), WindowInput::Request::Paint);
  EXPECT_EQ(input.Handle({.kind = Kind::Close}), WindowInput::Request::Close);
  EXPECT_EQ(input.Handle({.kind = Kind::Character, .code = 'a'}), WindowInput::Request::None);
  EXPECT_EQ(input.keys().size(), 1);
}

}  // namespace
}  // namespace display
