#pragma once
// What an import through the File menu shows when it ends: the view fitted to the picture with
// what was read, and how many objects were added.

#include <functional>

#include "exchange/file_menu.h"
#include "objects/object_store.h"

namespace exchange {

// The import, then `fit` (the view fitted to the picture, and drawn), then row 0 says for a
// moment how many objects the import added, without waiting for a key.
FileMenu::Import ReportingImport(FileMenu::Import import, objects::ObjectStore& store, std::function<void()> fit);

// What reads each kind of drawing into the store.
struct DrawingImports {
  FileMenu::Import sga, dxf, ugf, geo;
};

// The menu's SGA, DXF, UGF and GEO imports: each of `imports` made a reporting one.
void InstallImportReports(FileMenu& menu, DrawingImports imports, objects::ObjectStore& store,
                          const std::function<void()>& fit);

}  // namespace exchange
