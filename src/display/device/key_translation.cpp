/*
 * Finds the code for a key and its Ctrl and Shift states by searching a fixed table.
 */
#include "display/device/key_translation.h"

#include <array>

namespace display {
namespace {

using platform::VirtualKey;

struct Row {
  VirtualKey key;
  bool ctrl;
  bool shift;
  std::uint8_t code;
};

// Both states must match exactly: Left with Ctrl gives 115, but Left with Ctrl and Shift has no
// row and gives nothing. Keep the count in the type equal to the number of rows: too small does
// not compile, too large leaves zero-filled rows at the end.
constexpr std::array<Row, 19> kKeyTranslation = {{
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
}};

}  // namespace

std::optional<std::uint8_t> TranslateKey(VirtualKey key, bool ctrl, bool shift) {
  for (const Row& row : kKeyTranslation)
    if (row.key == key && row.ctrl == ctrl && row.shift == shift) return row.code;
  return std::nullopt;
}

}  // namespace display
