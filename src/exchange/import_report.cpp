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
    const objects::ObjectNumber before = store.Counters().count;
    import(file, name);
    fit();
    ui::TextScreen& screen = store.Screen();
    screen.ShowMessage(
        0, text::Cp866View(std::string("Введено объектов: "_cp) + text::FormatInt(store.Counters().count - before, 0)));
    screen.Device().Delay(kReportPauseMs);
  };
}

void InstallImportReports(FileMenu& menu, objects::ObjectStore& store, const std::function<void()>& fit) {
  for (FileMenu::Import* import : {&menu.sgaImport, &menu.dxfImport, &menu.ugfImport, &menu.geoImport})
    *import = ReportingImport(std::move(*import), store, fit);
}

}  // namespace exchange
