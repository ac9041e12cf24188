/*
 * Adds a parsed drawing to the store and redraws it. Parsing and the room check come before the
 * first change, then the records go in, then the settings, and the rebuild comes last.
 * ImportDrawingFile wraps this and turns the two expected errors into messages.
 */
#include "objects/drawing_import.h"

#include "base/code_page.h"
#include "base/fixed_width.h"
#include "base/file_error_report.h"
#include "base/io_error.h"
#include "base/message_host.h"
#include "objects/drawing_file.h"

namespace objects {
namespace {

void CheckRoom(const DrawingFile& file, ObjectStore& store, std::string_view name) {
  const StoreCounters& c = store.Counters();
  std::string lacking;
  // Each later shortage replaces an earlier one, so the message names just one.
  if (c.count + file.objects > kMaxObjectNumber) lacking = "еще " + std::to_string(file.objects) + " объектов";
  if (store.End() + file.cells >= kExactCells) lacking = "еще " + std::to_string(file.cells) + " ячеек";
  if (store.Texts().TextCount() + file.texts > storage::kMaxTexts)
    lacking = "еще " + std::to_string(file.texts) + " текстов";
  if (!lacking.empty())
    throw base::FileError(std::string(name), 0, "в хранилище объектов нет места: нужно " + lacking);
}

}  // namespace

DrawingImport ReadDrawingFile(std::istream& in, std::string_view name, ObjectStore& store, display::Views& views) {
  const DrawingFile file = ParseDrawingFile(in, name, store.Counters().highestNumber, store.Kinds());
  CheckRoom(file, store, name);
  ui::TextScreen& screen = store.Screen();
  screen.ShowMessage(0, text::Cp866View(file.title));

  // Copied before the first append, so that a failure halfway can be taken back.
  const StoreCounters before = store.Counters();
  try {
    for (const auto& entry : file.entries)
      if (const auto* record = std::get_if<RecordContent>(&entry)) store.AppendRecord(*record);
  } catch (...) {
    store.RestoreCounters(before);
    throw;
  }
  // Settings wait until all records are stored, so a failed append leaves the view unchanged.
  for (const auto& entry : file.entries)
    if (const auto* setting = std::get_if<display::ViewEntry>(&entry)) views.ApplyViewEntry(*setting);

  screen.ShowMessage(0, text::Cp866View(std::string("Объектов "_cp) + text::FormatInt(store.Counters().count, 6)));
  // End() is where the next record would start, so this sets its geometry cell to "none stored".
  store.Cells().PutCell(store.End() + 1, 0);
  screen.ResetScreen(views.Layout());
  store.RebuildStore();
  return {file.title, file.objects};
}

bool ImportDrawingFile(std::istream& in, std::string_view name, ObjectStore& store, display::Views& views) {
  try {
    ReadDrawingFile(in, name, store, views);
    return true;
  } catch (const base::FileError& e) {
    // Other exceptions pass through to the caller.
    base::ReportFileError(store.Screen(), e);
    return false;
  } catch (const base::IoError& e) {
    base::Alert(store.Screen(), text::Cp866View(text::Utf8ToCp866(e.what())));
    return false;
  }
}

}  // namespace objects
