/*
 * Composes the storage and drawing objects and connects the store to the view hooks.
 */
#include "objects/drawing_kernel.h"

#include "objects/kinds.h"

namespace objects {

// Members are built in the order of their declaration, so the store comes last, after the parts it
// is given. The buffer gets a function for the colour, not a value fixed at construction.
DrawingKernel::DrawingKernel(ui::TextScreen& screen, const display::View& view, const ui::StrokeFont& font,
                             std::int64_t heapBudget, const std::filesystem::path& dir)
    : host(screen),
      cells(values, host, heapBudget, dir),
      buffer(host, [&screen] { return screen.Device().CurrentColour(); }, dir),
      texts(dir),
      renderer(screen, view, buffer, font),
      store(cells, buffer, texts, values, renderer, screen) {
  RegisterKinds(store.Kinds());
}

void RedrawPicture(display::Views& views, ObjectStore& store) {
  store.Screen().ResetScreen(views.Layout());
  store.RedrawObjects();
}

void InstallStoreCommands(display::Views& views, ObjectStore& store) {
  // The hooks hold references, so the store must outlive their last call.
  views.hooks.wid_dellast = [&store] { store.DeleteLastObject(); };
  views.hooks.ctrl_n = [&store] { store.RebuildStore(); };
}

void InstallStoreHooks(display::Views& views, ObjectStore& store) {
  InstallStoreCommands(views, store);
  views.hooks.wid_ris = [&views, &store] { RedrawPicture(views, store); };
}

}  // namespace objects
