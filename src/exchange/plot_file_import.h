#pragma once
// The pen-plot and coordinate files read back into the object store, and the File menu's hooks
// for them and for their writers.

#include <istream>
#include <string>

#include "exchange/file_menu.h"
#include "exchange/plot_file_reader.h"
#include "exchange/plot_file_writers.h"
#include "objects/object_store.h"

namespace exchange {

// Each run becomes a point, a line or a polyline in the colour of its pen, at the current level;
// the current drawing colour is the same afterwards. A file is taken whole or not at all: a
// malformed line, or more objects than the store can take, adds nothing and gives false with
// the error. file_name (UTF-8) names the file in messages.
bool ImportUgf(objects::ObjectStore& store, std::istream& in, const std::string& fileName, base::FileError& error);
bool ImportGeo(objects::ObjectStore& store, std::istream& in, const std::string& fileName, base::FileError& error);

// The runs as objects, when the store has room for all of them; false, and nothing added,
// otherwise.
bool AddRuns(objects::ObjectStore& store, const std::vector<PlotRun>& runs);

// The UGF and GEO import items: "WWODUGF", "WWOGEO" on row 0 while they read; a refused file's
// message waits for a key.
FileMenu::Import UgfMenuImport(objects::ObjectStore& store);
FileMenu::Import GeoMenuImport(objects::ObjectStore& store);

// The two output items.
void InstallPlotFileOutputs(FileMenu& menu, PlotFileWriters& writers);

}  // namespace exchange
