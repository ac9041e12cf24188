/*
 * Turns a key name into one window event in two stages: modifier prefixes are stripped into flags,
 * then the remainder is looked up as a letter or a named key. Navigation keys become KeyDown
 * events that carry the flags; keys that type something become Character events without them. A
 * combination outside these forms yields an error text instead.
 */
#include "platform/key_names.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace platform {
namespace {

struct NamedKey {
  std::string_view name;
  VirtualKey key;      // Other for a key that types a character
  std::uint8_t code;   // the character it types
};

constexpr std::array<NamedKey, 15> kNamedKeys = {{
    {"left", VirtualKey::Left, 0},       {"right", VirtualKey::Right, 0},
    {"up", VirtualKey::Up, 0},           {"down", VirtualKey::Down, 0},
    {"pgup", VirtualKey::PageUp, 0},     {"pgdn", VirtualKey::PageDown, 0},
    {"home", VirtualKey::Home, 0},       {"end", VirtualKey::End, 0},
    {"delete", VirtualKey::Delete, 0},   {"del", VirtualKey::Delete, 0},
    {"enter", VirtualKey::Other, 13},    {"esc", VirtualKey::Other, 27},
    {"backspace", VirtualKey::Other, 8}, {"tab", VirtualKey::Other, 9},
    {"space", VirtualKey::Other, 32},
}};

// Only a is folded, so b must already be lower case, as the table and the prefixes are.
bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
  return true;
}

// Strips one "prefix+" (any case) from name when it is there.
bool TakePrefix(std::string_view& name, std::string_view prefix) {
  // Something must follow the plus: "ctrl+" alone is not stripped and ends up as an unknown key.
  if (name.size() <= prefix.size() + 1 || name[prefix.size()] != '+' ||
      !EqualNoCase(name.substr(0, prefix.size()), prefix))
    return false;
  name.remove_prefix(prefix.size() + 1);
  return true;
}

}  // namespace

std::variant<WindowEvent, std::string> KeyEventOf(std::string_view name) {
  // Taken before the prefixes are stripped, so that messages show the name as written.
  const std::string quoted = "'" + std::string(name) + "'";
  WindowEvent event;
  // Repeats until a pass strips nothing, which allows the prefixes in any order: "Shift+Ctrl+Left"
  // loses Shift in the first pass and Ctrl in the second. Each is taken once, so a repeated
  // "ctrl+" stays in the name and matches no key.
  for (bool more = true; more;) {
    more = false;
    if (!event.ctrl && TakePrefix(name, "ctrl")) event.ctrl = more = true;
    if (!event.shift && TakePrefix(name, "shift")) event.shift = more = true;
    if (!event.alt && TakePrefix(name, "alt")) event.alt = more = true;
  }
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
    if (!event.ctrl || event.shift || event.alt)
      return "key " + quoted + ": a single letter is a key only as Ctrl+letter (type text with 'text')";
    event.kind = WindowEvent::Kind::Character;
    // Control codes count from A = 1, so Ctrl+Z gives 26.
    event.code = static_cast<std::uint8_t>(std::toupper(static_cast<unsigned char>(name[0])) - 'A' + 1);
    // The code already expresses Ctrl, so the flag is dropped.
    event.ctrl = false;
    return event;
  }
  for (const NamedKey& named : kNamedKeys) {
    if (!EqualNoCase(name, named.name)) continue;
    if (named.key != VirtualKey::Other) {
      event.kind = WindowEvent::Kind::KeyDown;
      event.key = named.key;
      return event;
    }
    if (event.ctrl || event.shift || event.alt)
      return "key " + quoted + ": Ctrl, Shift and Alt go only with arrows, PgUp, PgDn, Home, End, "
             "Delete and Ctrl with letters";
    event.kind = WindowEvent::Kind::Character;
    event.code = named.code;
    return event;
  }
  return "unknown key " + quoted;
}

}  // namespace platform
