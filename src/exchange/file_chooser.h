#pragma once
// The file chooser: a full-screen list of the current directory's files of a pattern, or of
// its directories, picked with the arrow keys; entering a directory makes it current.

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_listing.h"
#include "ui/text_screen.h"

namespace exchange {

inline constexpr int kMaxChooserNames = 100;

// The name chosen, without its extension, or empty when the user cancelled (Esc) or chose an
// empty cell. pattern: such as "*.SFK" (code page 866); listing: the current directory's
// entries. The drawing window is the viewport again afterwards.
std::string ChooseFile(ui::TextScreen& screen, platform::FileListing& listing, std::string_view pattern);

// The first line of a file, at most 34 characters, as the chooser shows it beside the name:
// blank when the file cannot be read or the line is not text.
std::string DescriptionLine(std::string_view fileCp866);

}  // namespace exchange
