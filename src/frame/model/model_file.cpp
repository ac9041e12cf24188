#include "frame/model/model_file.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "frame/model/model_layout.h"
#include "frame/model/model_line_reader.h"
#include "frame/model/model_line_writer.h"

namespace frame {
namespace {

// The title is one line of the file: a line break would end it early.
std::string_view TitleLine(std::string_view title) {
  return title.substr(0, std::min(title.find_first_of("\r\n"), kMaxTitleLength));
}

}  // namespace

void WriteSpaceFrameCase(LineWriter& io, FrameModel& model, int c) { layout::SpaceFrameCase(io, model, c); }
void ReadSpaceFrameCase(LineReader& io, FrameModel& model, int c) { layout::SpaceFrameCase(io, model, c); }
void WritePlaneFrameCase(LineWriter& io, FrameModel& model, int c) { layout::PlaneFrameCase(io, model, c); }
void ReadPlaneFrameCase(LineReader& io, FrameModel& model, int c) { layout::PlaneFrameCase(io, model, c); }

void WriteModel(std::ostream& out, FrameModel& model, const std::string& title) {
  if (model.nlc < 1) model.nlc = 1;
  if (model.nm < 1) model.nm = 1;
  LineWriter writer(out);
  writer.Line(TitleLine(title));
  layout::Model(writer, model);
}

bool ReadModel(std::istream& in, FrameModel& model, const std::string& fileName, base::FileError& error,
               int* textAfterLine) {
  if (in.tellg() < 0) {
    // A stream that cannot tell its length (a pipe) is read whole first, so that declared
    // counts can be held against what it carries.
    std::istringstream whole(std::string(std::istreambuf_iterator<char>(in), {}));
    return ReadModel(whole, model, fileName, error, textAfterLine);
  }
  FrameModel fresh(model.variant());
  fresh.defaultModulus = model.defaultModulus;
  fresh.currentLoadCase = model.currentLoadCase;
  LineReader reader(in, fileName);
  try {
    fresh.title = reader.Title();
    layout::Model(reader, fresh);
    if (textAfterLine) *textAfterLine = reader.TextAfterModel();
  } catch (const base::FileError& failure) {
    error = failure;
    return false;
  }
  model = std::move(fresh);
  return true;
}

void ClearModel(FrameModel& model) {
  model.nn = model.nb = model.ns = 0;
  if (model.variant().clearKeepsPanels)
    model.nm = 0;
  else
    model.np = 0;
}

}  // namespace frame
