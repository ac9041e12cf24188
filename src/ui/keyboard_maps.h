#pragma once
// The two keyboard mappings: command letters work on either layout, and Cyrillic text can be
// typed on a Latin keyboard (the Russian typewriter layout on US keys).

#include <cstdint>

namespace ui {

// A code page 866 Cyrillic letter becomes the Latin capital on the same key (Х and Ъ become
// "[" and "]"); every other code is returned unchanged.
uint8_t MapCyrillicToLatin(uint8_t key);

// The character a key 32..126 types in Cyrillic mode; other codes are returned unchanged.
uint8_t LatinToCyrillic(uint8_t key);

}  // namespace ui
