#pragma once
// The model file (".SFK" / ".PLK"): fixed-width code page 866 text with CRLF line ends, which
// carries the model with its results and doubles as the printed report.

#include <cstddef>
#include <filesystem>
#include <istream>
#include <ostream>
#include <string>

#include "base/file_error.h"
#include "frame/model/frame_model.h"

namespace frame {

// The title line holds at most this many characters; a longer one is cut.
inline constexpr std::size_t kMaxTitleLength = 255;

// Writes the whole model; NLC and NM below 1 are first set to 1 in the model itself. The title
// is cut at a line break and to kMaxTitleLength. A number that would fill its field and touch
// the one before it (an X of -1000.0 after the node number) gets one blank in front, so that
// every file written reads back; all other fields keep their widths.
void WriteModel(std::ostream& out, FrameModel& model, const std::string& title);

// Reads into a fresh model of the same variant and swaps it in only when the whole file was
// read; on failure the model is unchanged and the error says where and what was expected.
// The title read from line 1 goes into model.title; DefaultModulus and CurrentLoadCase, which
// the file does not hold, carry over. Counts above the tables' capacities, node numbers and
// support equations that the tables cannot hold are errors. textAfterLine, when given, gets the
// number of the first line that carries text after the model (after its closing line of equals
// signs), or 0: such text is not the model's, and writing the model back would lose it.
bool ReadModel(std::istream& in, FrameModel& model, const std::string& fileName, base::FileError& error,
               int* textAfterLine = nullptr);

// Space frame: NN, NB, NP, NS to 0; plane frame: NN, NB, NM, NS to 0.
void ClearModel(FrameModel& model);

// File helpers: the model is written to a temporary file beside the target and renamed over it,
// so a failed write never destroys an existing model; text after the model in the file
// replaced (notes below its closing line) is kept after the new model. The model's
// combinations go to and come from the combinations file beside it (combination_file.h); a
// refused combinations file refuses the read. Return false with a message (UTF-8).
bool SaveModelFile(const std::filesystem::path& path, FrameModel& model, const std::string& title,
                   std::string& message);
bool LoadModelFile(const std::filesystem::path& path, FrameModel& model, base::FileError& error,
                   int* textAfterLine = nullptr);

}  // namespace frame
