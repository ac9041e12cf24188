#pragma once
// The start of an interactive run: the start message with the node capacity, the key help
// screen, and the model named on the command line.

#include <cstdint>
#include <optional>
#include <vector>
#include <string>

#include "frame/model/frame_model.h"
#include "ui/text_screen.h"

namespace frame {

// The program title and "Число узлов до"; returns the key read, the main menu's first key.
std::uint8_t ShowStartMessage(ui::TextScreen& screen, const Variant& variant, int nodeCapacity);

// The table of keys over the drawing area; waits for a key.
void ShowKeyHelp(ui::TextScreen& screen);

// The first parameter names a model, directory included: without an extension, or with the
// program's own in either case, the name with the program's extension is read, its letters in
// any case. Any other extension loads nothing and says nothing. A file that is not there, or
// cannot be read as a model, is reported on the message rows and waits for a key; the model
// stays as it was. The title of the file becomes the model's, so that saving keeps it. Returns
// the name read, as given but without the extension (code page 866), for the File menu.
std::optional<std::string> LoadCommandLineModel(const std::vector<std::string>& parameters, FrameModel& model,
                                                ui::TextScreen& screen);

}  // namespace frame
