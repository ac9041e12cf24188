#pragma once
// The texts the window system shows itself, held in code page 1251 as it expects them.

#include <string_view>

namespace display {

// САПР "Тальвина"
inline constexpr std::string_view kWindowTitle = "\xD1\xC0\xCF\xD0 \"\xD2\xE0\xEB\xFC\xE2\xE8\xED\xE0\"";
// "Выход", and the buttons "Да" and "Нет".
inline constexpr std::string_view kCloseCaption = "\xC2\xFB\xF5\xEE\xE4";
inline constexpr std::string_view kYesButton = "\xC4\xE0";
inline constexpr std::string_view kNoButton = "\xCD\xE5\xF2";
// Eighteen spaces, then "Закончить работу?".
inline constexpr std::string_view kCloseQuestion =
    "                  \xC7\xE0\xEA\xEE\xED\xF7\xE8\xF2\xFC \xF0\xE0\xE1\xEE\xF2\xF3?";

}  // namespace display
