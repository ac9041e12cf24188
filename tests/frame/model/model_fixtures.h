#pragma once
// Models and file texts shared by the model file tests.

#include <string>
#include <vector>

#include "frame/model/frame_model.h"
#include "frame/model/model_file.h"

namespace frame::testing {

// A tiny model of each variant and the exact file text it writes (UTF-8 lines), titled
// "Тест" and "Plane".
FrameModel TinySpaceModel();
FrameModel TinyPlaneModel();
extern const std::vector<std::string> kSpaceGolden;
extern const std::vector<std::string> kPlaneGolden;

// Every field distinct, so that a value landing in the wrong place changes the written text;
// two load cases, two materials, and values that fill their fields (-1000.0, 10000.0, 1e10).
FrameModel MakeSpaceModel();
// The same for the plane frame, with hinged bar ends.
FrameModel MakePlaneModel();

std::string Write(FrameModel& model, const std::string& title = "Title");
// Reads text into model as a file named "TEST.MOD".
bool Read(const std::string& text, FrameModel& model, base::FileError* error = nullptr);

// Lines in UTF-8 joined as the file holds them: code page 866, CRLF after every line.
std::string FileText(const std::vector<std::string>& utf8Lines);

}  // namespace frame::testing
