// The full redraw of the main window's picture: the bundled space frame calculated, its scheme
// with loads, supports, reactions, every diagram and the deformed shape, on a 1920 x 1080
// headless window, as R (or any change of view) draws it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string_view>

#include "display/device/window_device.h"
#include "frame/model/model_file.h"
#include "platform/headless_window.h"
#include "programs/instant_clock.h"
#include "programs/picture_session.h"
#include "quiet_host.h"
#include "solver/calculation.h"
#include "storage/matrix_store.h"

namespace {

void BM_FullRedrawOfTheCalculatedSpaceFrame(benchmark::State& state) {
  std::ostringstream messages;
  platform::HeadlessWindow window({1920, 1080}, platform::KeyScript{"bench", {}}, messages);
  programs::InstantClock clock;
  display::WindowDevice device(window, clock);
  device.CreateMainWindow();
  device.PumpMessages();
  programs::PictureSession session(frame::kSpaceFrame, device, storage::kDefaultHeapBudget,
                                   std::filesystem::temp_directory_path());
  base::FileError error;
  if (!frame::LoadModelFile(std::filesystem::path(EXAMPLES_DIR) / "frame3d.SFK", session.model, error)) {
    state.SkipWithError(base::Describe(error).c_str());
    return;
  }
  storage::MatrixStore store(frame::kSpaceFrame.store, storage::kDefaultHeapBudget);
  store.Allocate();
  bench::QuietHost host;
  solver::RunCalculation(session.model, store, host);
  session.FitAndRedraw();
  for (auto _ : state) {
    session.window.views.Redraw();
    benchmark::DoNotOptimize(window.Pixels().pixels().data());
  }
}
BENCHMARK(BM_FullRedrawOfTheCalculatedSpaceFrame)->Unit(benchmark::kMillisecond);

}  // namespace
