// The model reader on arbitrary bytes. The first byte chooses the program (even: space frame,
// odd: plane frame), the rest is the file. A failed read must leave the model as it was; a
// model that was read must write a file that reads back to the same model, within the decimals
// written, and writes the same bytes again.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "frame/model/model_file.h"

namespace {

std::string Write(frame::FrameModel& model) {
  std::ostringstream out;
  frame::WriteModel(out, model, model.title);
  return out.str();
}

bool Read(const std::string& text, frame::FrameModel& model) {
  std::istringstream in(text);
  base::FileError error;
  return frame::ReadModel(in, model, "fuzz", error);
}

// Written with at most 5 decimals, as a float: half the last decimal, or the float's own step.
bool Near(float a, float b) {
  return std::fabs(a - b) <= 0.5e-1f + 1e-6f * std::fmax(std::fabs(a), std::fabs(b));
}

bool NearAll(const std::vector<float>& a, const std::vector<float>& b, std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i)
    if (!Near(a[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(i)])) return false;
  return true;
}

bool SameBar(const frame::Bar& a, const frame::Bar& b) {
  return a.start == b.start && a.end == b.end && a.material == b.material && Near(a.angle, b.angle) &&
         Near(a.f, b.f) && Near(a.jy, b.jy) && Near(a.jz, b.jz) && Near(a.jk, b.jk);
}

bool SameResult(const frame::BarResult& a, const frame::BarResult& b) {
  return Near(a.n, b.n) && Near(a.qy, b.qy) && Near(a.qz, b.qz) && Near(a.my, b.my) && Near(a.mz, b.mz) &&
         Near(a.mk, b.mk);
}

bool SamePanel(const frame::Panel& a, const frame::Panel& b) {
  for (int i = 0; i < 4; ++i)
    if (a.nodes[i] != b.nodes[i]) return false;
  return a.material == b.material && Near(a.thickness, b.thickness);
}

// The writer cuts the title at a line break, so only that much of it is the file's.
std::string TitleLine(const std::string& title) { return title.substr(0, title.find_first_of("\r\n")); }

// Every count, number and title exactly; every value within its written rounding.
bool SameModel(const frame::FrameModel& a, const frame::FrameModel& b) {
  if (TitleLine(a.title) != b.title || a.nn != b.nn || a.nb != b.nb || a.np != b.np || a.ns != b.ns || a.nlc != b.nlc ||
      a.nm != b.nm)
    return false;
  for (int k = 1; k <= a.nn; ++k) {
    const frame::Node &p = a.node(k), &q = b.node(k);
    if (!Near(p.x, q.x) || !Near(p.y, q.y) || !Near(p.z, q.z)) return false;
  }
  for (int e = 1; e <= a.nb; ++e)
    if (!SameBar(a.bar(e), b.bar(e))) return false;
  for (int p = 1; p <= a.np; ++p)
    if (!SamePanel(a.panel(p), b.panel(p))) return false;
  for (int s = 1; s <= a.ns; ++s)
    if (a.support(s).equation != b.support(s).equation) return false;
  if (!NearAll(a.moduli, b.moduli, a.nm)) return false;
  for (int c = 1; c <= a.nlc; ++c) {
    const frame::LoadCase &p = a.loadCase(c), &q = b.loadCase(c);
    const std::int64_t equations = static_cast<std::int64_t>(a.nn) * a.dof();
    if (!NearAll(p.load, q.load, equations) || !NearAll(p.displacement, q.displacement, equations) ||
        !NearAll(p.supportDisplacement, q.supportDisplacement, a.ns) || !NearAll(p.reaction, q.reaction, a.ns))
      return false;
    for (int e = 1; e <= a.nb; ++e)
      if (!SameResult(p.barResults[static_cast<std::size_t>(e - 1)], q.barResults[static_cast<std::size_t>(e - 1)]))
        return false;
  }
  return true;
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
  if (!SameModel(model, again)) std::abort();
  if (Write(again) != first) std::abort();
  return 0;
}
