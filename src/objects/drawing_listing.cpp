/*
 * Writes the store as text by walking its records and reading their cells through the offsets of
 * the unpacked header.
 */
#include "objects/drawing_listing.h"

#include <charconv>

#include "base/code_page.h"

namespace objects {
namespace {

void Real(std::ostream& out, float value) {
  char text[32];
  // to_chars writes no terminating zero, so the length comes from the returned pointer.
  const auto result = std::to_chars(text, text + sizeof text, value);
  out << ' ' << std::string_view(text, static_cast<std::size_t>(result.ptr - text));
}

void Quoted(std::ostream& out, const std::string& cp866) {
  out << " \"";
  for (const char c : text::Cp866ToUtf8(cp866)) {
    // Escaping after the conversion is sound because UTF-8 uses no ASCII bytes inside longer
    // characters.
    if (c == '"' || c == '\\') out << '\\';
    out << c;
  }
  out << '"';
}

}  // namespace

void ListObjects(ObjectStore& store, std::ostream& out) {
  out << "objects " << store.Counters().count << " highest " << store.Counters().highestNumber << '\n';
  storage::PagedArray& cells = store.Cells();
  store.ForEachObject([&](std::int32_t address) {
    const ObjectHeader h = store.LoadHeader(address);
    const Attributes& a = h.attributes;
    out << h.number << ' ' << store.Kinds()[a.kind].name << ' ' << a.status << ' ' << a.colour << ' ' << a.level
        << ' ' << h.command << " R " << h.r;
    // A record at address 101 with r = 3 and p = 1 has its reals at 109 to 111, its reference at
    // 112 and its texts from 113.
    for (std::int32_t i = 0; i < h.r; ++i) Real(out, cells.GetCell(h.Reals() + i));
    out << " P " << h.p;
    for (std::int32_t i = 0; i < h.p; ++i) out << ' ' << cells.GetInt16Cell(h.Ints() + i);
    out << " T " << h.t;
    for (std::int32_t i = 0; i < h.t; ++i) Quoted(out, store.Texts().GetText(cells.GetInt16Cell(h.Texts() + i)));
    out << '\n';
  });
}

}  // namespace objects
