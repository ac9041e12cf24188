#pragma once
// Writing side of the model file's lines (see model_layout.h): fields are appended to the line
// in the layout's widths and the line goes out with CRLF.

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>

#include "frame/model/field_text.h"
#include "frame/model/frame_model.h"

namespace frame {

class LineWriter {
 public:
  explicit LineWriter(std::ostream& out) : out_(out) {}

  void Line(std::string_view text);
  void Header(std::string_view text) { Line(text); }
  void Closing(std::string_view text) { Line(text); }

  void BeginLine(const char* /*what*/, int /*item*/) {}
  void EndLine() {
    Line(line_);
    line_.clear();
  }

  void Item(int number, int width) { Field(fields_.Int(number, width)); }
  template <class T>
  void Int(T& value, int width, long long /*min*/, long long /*max*/, const char* /*name*/) {
    Field(fields_.Int(value, width));
  }
  // A real after a blank; GluedReal follows the field before directly.
  void Real(float& value, int width, int decimals, const char* name) {
    line_ += ' ';
    GluedReal(value, width, decimals, name);
  }
  void GluedReal(float& value, int width, int decimals, const char* name);
  // A support's equation as its node and direction.
  void Equation(std::int32_t& equation, int dofPerNode);
  void Declared(FrameModel& /*model*/, long double /*leastBytes*/) {}

 private:
  void Field(std::string_view text);

  std::ostream& out_;
  std::string line_;
  FieldText fields_;
};

}  // namespace frame
