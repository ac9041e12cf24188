#pragma once
// The key codes every menu and prompt agrees on. Cursor and page keys arrive as 0 followed by
// one of the extended codes.

#include <cstdint>

namespace ui::key {

inline constexpr uint8_t kExtended = 0;
inline constexpr uint8_t kCtrlA = 1;
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kCtrlU = 21;  // the editor's undo
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kCtrlZ = 26;
inline constexpr uint8_t kEscape = 27;
inline constexpr uint8_t kSpace = 32;
inline constexpr uint8_t kCancel = '[';  // as Esc
inline constexpr uint8_t kFinish = ']';  // as Enter

// Extended codes.
inline constexpr uint8_t kUp = 72;
inline constexpr uint8_t kPageUp = 73;
inline constexpr uint8_t kLeft = 75;
inline constexpr uint8_t kRight = 77;
inline constexpr uint8_t kDown = 80;
inline constexpr uint8_t kPageDown = 81;
inline constexpr uint8_t kDelete = 83;

constexpr bool Finishes(uint8_t k) { return k == kEnter || k == kFinish; }
constexpr bool Cancels(uint8_t k) { return k == kEscape || k == kCancel; }
// The answer to a (Y/N) question; any other key is a no.
constexpr bool IsYes(uint8_t k) { return k == 'Y' || k == 'y'; }

}  // namespace ui::key
