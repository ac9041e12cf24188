/*
 * Turns the runs of a plot file into points, lines and polylines in the object store. A menu hook
 * shows its notice and calls an import, whose reader fills a list of runs local to the call; the
 * list goes to AddRuns once the whole file has been read. AddRuns checks the room for all the runs
 * before it creates the first object, and these two steps together keep a refused file from adding
 * anything. The hooks hold the store and the writers by reference, so both must outlive the menu.
 */
#include "exchange/plot_file_import.h"

#include "base/code_page.h"
#include "base/file_error_report.h"
#include "objects/kinds.h"

namespace exchange {
namespace {

using Reader = bool (*)(std::istream&, const std::string&, std::int16_t, std::vector<PlotRun>&, base::FileError&);

// Cells a run needs besides its header: 3 for a point, 6 for a line, 3n + 1 for a polyline, so 4
// nodes need 13. The room check in AddRuns rests on these figures, so they must follow any change
// in what an object stores.
std::int32_t RealsOf(const PlotRun& run) {
  const auto n = static_cast<std::int32_t>(run.nodes.size());
  return n == 1 ? 3 : n == 2 ? 6 : 3 * n + 1;
}

// The run must have at least one node: an empty one would take the line branch with nothing pushed
// on the value stack.
void AddRun(objects::ObjectStore& store, const PlotRun& run) {
  stack::ValueStack& values = store.Values();
  const std::vector<stack::Triple>& p = run.nodes;
  if (p.size() <= 2) {
    for (const stack::Triple& node : p) values.Push3(node.x, node.y, node.z);
    const bool point = p.size() == 1;
    if ((point ? objects::NewPoint(store) : objects::NewLine(store)) != 0)
      store.CommitObject(point ? objects::kPointKind : objects::kLineKind);
    return;
  }
  std::vector<float> x, y, z;
  for (const stack::Triple& node : p) {
    x.push_back(node.x);
    y.push_back(node.y);
    z.push_back(node.z);
  }
  // The readers cut runs at 910 nodes, so for their runs the count fits in 16 bits.
  if (objects::NewPolyline(store, static_cast<std::int16_t>(p.size()), x, y, z) != 0)
    store.CommitObject(objects::kPolylineKind);
}

bool Import(objects::ObjectStore& store, std::istream& in, const std::string& fileName, base::FileError& error,
            Reader read) {
  std::vector<PlotRun> runs;
  if (!read(in, fileName, store.Screen().DrawingColour(), runs, error)) return false;
  if (!AddRuns(store, runs)) {
    error = base::FileError(fileName, 0, std::to_string(runs.size()) + " объектов не помещаются в рисунок");
    return false;
  }
  return true;
}

using FileImport = bool (*)(objects::ObjectStore&, std::istream&, const std::string&, base::FileError&);

FileMenu::Import MenuImport(objects::ObjectStore& store, const char* notice, const char* extension, FileImport import) {
  return [&store, notice, extension, import](std::istream& file, const std::string& name) {
    ui::TextScreen& screen = store.Screen();
    screen.ShowMessage(0, text::Cp866View(notice));
    base::FileError error;
    // The name was typed on the screen, in code page 866.
    if (!import(store, file, text::Cp866ToUtf8(name + extension), error)) base::ReportFileError(screen, error);
  };
}

}  // namespace

bool AddRuns(objects::ObjectStore& store, const std::vector<PlotRun>& runs) {
  // Summed in 64 bits, so that the total can be compared with the 32-bit limit below before it is
  // narrowed.
  std::int64_t cells = 0;
  for (const PlotRun& run : runs) cells += objects::kHeaderCells + RealsOf(run);
  const objects::StoreCounters& counters = store.Counters();
  const auto objects = static_cast<std::int64_t>(runs.size());
  // Leaves before the room check, which for an empty list would ask for a negative number of
  // cells.
  if (objects == 0) return true;
  // The test against INT32_MAX has to stand before the cast. One header is left out of the
  // request: a point and a 4-node polyline ask for 3 + 13 cells and one header, not two.
  if (counters.highestNumber + objects > objects::kMaxObjectNumber ||
      counters.count + objects > objects::kMaxObjectNumber || cells > INT32_MAX ||
      !store.HasRoomFor(static_cast<std::int32_t>(cells - objects::kHeaderCells), 0, 0))
    return false;
  ui::TextScreen& screen = store.Screen();
  // Kept because each run sets its own drawing colour before its object is made.
  const std::int16_t colour = screen.DrawingColour();
  for (const PlotRun& run : runs) {
    screen.SetDrawingColour(run.colour);
    AddRun(store, run);
  }
  screen.SetDrawingColour(colour);
  return true;
}

bool ImportUgf(objects::ObjectStore& store, std::istream& in, const std::string& fileName, base::FileError& error) {
  return Import(store, in, fileName, error, ReadUgf);
}

bool ImportGeo(objects::ObjectStore& store, std::istream& in, const std::string& fileName, base::FileError& error) {
  return Import(store, in, fileName, error, ReadGeo);
}

FileMenu::Import UgfMenuImport(objects::ObjectStore& store) { return MenuImport(store, "WWODUGF", ".UGF", ImportUgf); }

FileMenu::Import GeoMenuImport(objects::ObjectStore& store) { return MenuImport(store, "WWOGEO", ".GEO", ImportGeo); }

void InstallPlotFileOutputs(FileMenu& menu, PlotFileWriters& writers) {
  menu.ugfOutput = [&writers](std::ostream& file, const std::string&) { return writers.AskAndWriteUgf(file); };
  menu.geoOutput = [&writers](std::ostream& file, const std::string&) { return writers.AskAndWriteGeo(file); };
}

}  // namespace exchange
