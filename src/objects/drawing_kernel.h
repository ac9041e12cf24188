#pragma once
// The drawing side of a program run, composed once: the value stack, the paged array, the
// shape buffer, the text store, the shape renderer and the object store with every kind
// registered. The scratch files go to `dir`; the pages are counted against `heap_budget`.

#include <cstdint>
#include <filesystem>

#include "display/view/views.h"
#include "objects/object_store.h"
#include "objects/shape_renderer.h"
#include "stack/value_stack.h"
#include "storage/paged_array.h"
#include "storage/paged_buffer.h"
#include "storage/store_host.h"
#include "storage/text_store.h"
#include "ui/stroke_font/stroke_font.h"
#include "ui/text_screen.h"

namespace objects {

// The stores' notices on the message rows of the screen.
class ScreenStoreHost : public storage::StoreHost {
 public:
  explicit ScreenStoreHost(ui::TextScreen& screen) : screen_(screen) {}
  void ShowMessage(int row, text::Cp866View text) override { screen_.ShowMessage(row, text); }
  void WaitForKey() override { screen_.WaitForKey(); }
  void Pause(int milliseconds) override { screen_.Device().Delay(milliseconds); }

 private:
  ui::TextScreen& screen_;
};

struct DrawingKernel {
  DrawingKernel(ui::TextScreen& screen, const display::View& view, const ui::StrokeFont& font,
                std::int64_t heapBudget, const std::filesystem::path& dir);
  DrawingKernel(const DrawingKernel&) = delete;
  DrawingKernel& operator=(const DrawingKernel&) = delete;

  ScreenStoreHost host;
  stack::ValueStack values;
  storage::PagedArray cells;
  storage::PagedBuffer buffer;
  storage::TextStore texts;
  ShapeRenderer renderer;
  ObjectStore store;
};

// The whole picture anew: the empty screen of the current layout, then every object.
void RedrawPicture(display::Views& views, ObjectStore& store);

// WID_DELLAST := DeleteLastObject, Ctrl-N := RebuildStore: the store's commands, for a
// picture that draws more than the objects and sets WID_RIS itself.
void InstallStoreCommands(display::Views& views, ObjectStore& store);
// The store's commands and WID_RIS := RedrawPicture: for a picture of the objects alone.
void InstallStoreHooks(display::Views& views, ObjectStore& store);

}  // namespace objects
