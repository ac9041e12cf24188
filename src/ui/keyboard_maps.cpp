#include "ui/keyboard_maps.h"

#include <array>
#include <string_view>

#include "base/code_page.h"

namespace ui {
namespace {

constexpr int kFirstTyped = 32;
constexpr int kLastTyped = 126;

// What keys 32..126 type in Cyrillic mode, in key order. "#" gives N: the font has no "№".
constexpr std::string_view kCyrillicTyping =
    " !Э" "N;%?э()*+б-ю." "0123456789" "ЖжБ=Ю,\""
    "ФИСВУАПРШОЛДЬТЩЗЙКЫЕГМЦЧНЯ" "х\\ъ:_е"
    "фисвуапршолдьтщзйкыегмцчня" "Х/ЪЕ"_cp;
static_assert(kCyrillicTyping.size() == kLastTyped - kFirstTyped + 1);

constexpr uint8_t Typed(int key) {
  return static_cast<uint8_t>(kCyrillicTyping[static_cast<std::size_t>(key - kFirstTyped)]);
}

// The command map is the typing map read backwards, for the letter keys and the brackets only,
// so the two can never disagree about which key carries which letter.
constexpr std::array<uint8_t, 256> BuildCommandMap() {
  std::array<uint8_t, 256> map{};
  for (int c = 0; c < 256; ++c) map[static_cast<std::size_t>(c)] = static_cast<uint8_t>(c);
  for (int key = kFirstTyped; key <= kLastTyped; ++key) {
    int latin = key;
    if (key >= 'a' && key <= 'z') latin = key - 'a' + 'A';
    else if (key == '{') latin = '[';
    else if (key == '}') latin = ']';
    const bool letterKey = (latin >= 'A' && latin <= 'Z') || latin == '[' || latin == ']';
    if (letterKey) map[Typed(key)] = static_cast<uint8_t>(latin);
  }
  return map;
}

constexpr std::array<uint8_t, 256> kCommandMap = BuildCommandMap();

}  // namespace

uint8_t MapCyrillicToLatin(uint8_t key) { return kCommandMap[key]; }

uint8_t LatinToCyrillic(uint8_t key) {
  if (key < kFirstTyped || key > kLastTyped) return key;
  return Typed(key);
}

}  // namespace ui
