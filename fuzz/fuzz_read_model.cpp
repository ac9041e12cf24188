// The model reader on arbitrary bytes. The first byte chooses the program (even: space frame,
// odd: plane frame), the rest is the file. A failed read must leave the model as it was; a
// model that was read must write a file that reads back and writes the same bytes again.

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "frame/model/model_file.h"

namespace {

std::string Write(frame::FrameModel& model) {
  std::ostringstream out;
  frame::WriteModel(out, model, model.title);
  return out.str();
}

bool Read(const std::string& text, frame::FrameModel& model) {
  std::istringstream in(text);
  frame::ReadError error;
  return frame::ReadModel(in, model, "fuzz", error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const frame::Variant& variant = data[0] % 2 ? frame::kPlaneFrame : frame::kSpaceFrame;
  const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

  frame::FrameModel model(variant);
  model.title = "before";
  model.nn = 1;
  const std::string before = Write(model);
  if (!Read(text, model)) {
    if (Write(model) != before) std::abort();
    return 0;
  }

  const std::string first = Write(model);
  frame::FrameModel again(variant);
  if (!Read(first, again)) std::abort();
  if (Write(again) != first) std::abort();
  return 0;
}
