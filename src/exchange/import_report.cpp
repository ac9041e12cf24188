/*
 * Wraps the four drawing imports so that each one reports how many objects it added. The number is
 * the difference between the store's object count before and after the wrapped import, so that
 * import need not return anything. The closures hold the store by reference, so it must outlive
 * the menu.
 */
#include "exchange/import_report.h"

#include <string>
#include <utility>

#include "base/code_page.h"
#include "base/fixed_width.h"

namespace exchange {
namespace {

constexpr int kReportPauseMs = 1500;

}  // namespace

FileMenu::Import ReportingImport(FileMenu::Import import, objects::ObjectStore& store, std::function<void()> fit) {
  return [import = std::move(import), &store, fit = std::move(fit)](std::istream& file, const std::string& name) {
    // Must be read before the import runs: with 12 objects before and 20 after, row 0 says 8, and
    // an import that adds nothing says 0.
    const objects::ObjectNumber before = store.Counters().count;
    import(file, name);
    fit();
    ui::TextScreen& screen = store.Screen();
    screen.ShowMessage(
        0, text::Cp866View(std::string("Введено объектов: "_cp) + text::FormatInt(store.Counters().count - before, 0)));
    screen.Device().Delay(kReportPauseMs);
  };
}

void InstallImportReports(FileMenu& menu, DrawingImports imports, objects::ObjectStore& store,
                          const std::function<void()>& fit) {
  menu.sgaImport = ReportingImport(std::move(imports.sga), store, fit);
  menu.dxfImport = ReportingImport(std::move(imports.dxf), store, fit);
  menu.ugfImport = ReportingImport(std::move(imports.ugf), store, fit);
  menu.geoImport = ReportingImport(std::move(imports.geo), store, fit);
}

}  // namespace exchange
