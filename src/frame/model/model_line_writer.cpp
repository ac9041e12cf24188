#include "frame/model/model_line_writer.h"

#include <cmath>

#include "frame/model/frame_model.h"

namespace frame {

void LineWriter::Line(std::string_view text) { out_ << text << "\r\n"; }

void LineWriter::GluedReal(float& value, int width, int decimals, const char* /*name*/) {
  // An overflowed result has no number text; 0 keeps the file readable.
  Field(fields_.Real(std::isfinite(value) ? value : 0.0f, width, decimals));
}

void LineWriter::Equation(std::int32_t& equation, int dofPerNode) {
  Field(fields_.Int(NodeOfEquation(dofPerNode, equation), 6));
  Field(fields_.Int(DirectionOfEquation(dofPerNode, equation), 6));
}

// A number that fills its field would run into the one before it and could not be read back:
// it gets one blank in front. Every other field keeps its width exactly.
void LineWriter::Field(std::string_view text) {
  if (!line_.empty() && line_.back() != ' ' && !text.empty() && text.front() != ' ') line_ += ' ';
  line_ += text;
}

}  // namespace frame
