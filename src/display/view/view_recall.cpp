// Recalling and storing views on the text area, with a preview of every view of the store.

#include <string>

#include "base/code_page.h"
#include "display/view/standard_views.h"
#include "display/view/views.h"

namespace display {
namespace {

// Asks on the text area which view to recall or store and acts on the key pressed. AskOnTextArea
// clears the area, writes the prompt and has PreviewStrip draw a numbered axes icon for each of
// nine views. RecallViewCommand then loads a view into the current one, and StoreViewCommand
// copies the current one into the stores. Both end by selecting the drawing interior again, so
// that later drawing goes to the window.
constexpr int kPromptX = 1;
constexpr int kPromptY = 8;
constexpr int kPromptSize = 7;
constexpr int kPreviewSpacing = 70;
constexpr int kPreviewFirstX = 20;  // 70 i - 50 for i = 1
constexpr int kDigitY = 18;
constexpr int kDigitAdvance = 14;
constexpr int kIconY = 30;
constexpr int kIconLength = 12;
constexpr int kPreviewCount = 9;

// The digit 1..9 of a key, or 0.
int DigitOf(std::uint8_t key) { return key >= '1' && key <= '9' ? key - '0' : 0; }

}  // namespace

void Views::PreviewStrip(ViewStoreKind store) {
  for (int i = 1; i <= kPreviewCount; ++i) {
    // The nine previews start at x = 20, 90 and so on up to 580.
    const int x = kPreviewFirstX + kPreviewSpacing * (i - 1);
    screen_.DrawText(std::string(1, static_cast<char>('0' + i)), x, kDigitY, kPromptSize,
                     kDigitAdvance);
    // Works on a copy, so the current view is untouched. A standard view replaces just the matrix
    // of the copy, a saved one also its scales and offsets.
    View preview = view_;
    if (store == ViewStoreKind::kStandard)
      preview.matrix = *StandardView(i);
    else
      saved_.At(i)->LoadInto(preview);
    DrawAxesIconOf(preview, x, kIconY, kIconLength);
  }
}

void Views::AskOnTextArea(std::string_view prompt, ViewStoreKind strip) {
  screen_.ClearTextArea();
  screen_.DrawText(prompt, kPromptX, kPromptY, kPromptSize, kPromptSize);
  PreviewStrip(strip);
}

void Views::RecallViewCommand() {
  AskOnTextArea("Вызвать вид (0-Стандартный, 1...9) :"_cp, ViewStoreKind::kSaved);
  const std::uint8_t key = screen_.ReadWholeKey();
  bool loaded = false;
  if (key == '0') {
    AskOnTextArea("Вызвать стандартный вид (1...9) :"_cp, ViewStoreKind::kStandard);
    // DigitOf gives 0 for any other key, which skips the load and leaves the view as it is.
    if (const int n = DigitOf(screen_.ReadWholeKey())) {
      LoadView(ViewStoreKind::kStandard, n);
      loaded = true;
    }
  } else if (const int n = DigitOf(key)) {
    LoadView(ViewStoreKind::kSaved, n);
    loaded = true;
  }
  // Whatever was recalled turns the plane with it, a standard view too.
  if (loaded) cursor_.FollowView();
  // Stored in the window's slot too, or the next SelectLayout of windows 2 to 7 would undo the
  // recall. If nothing was recalled, this stores the unchanged view.
  KeepWindowView();
  screen_.SelectDrawingInterior();
}

void Views::StoreViewCommand() {
  AskOnTextArea("Запомнить вид (1...9) :"_cp, ViewStoreKind::kSaved);
  // Not checked here, because StoreView ignores numbers outside a store. Key 5 fills saved view 5
  // and window view 5, key 8 only saved view 8, as window views end at 7; a letter such as 'a'
  // gives 49 and stores nothing.
  const int d = screen_.ReadWholeKey() - '0';
  StoreView(ViewStoreKind::kSaved, d);
  StoreView(ViewStoreKind::kWindow, d);
  screen_.SelectDrawingInterior();
}

}  // namespace display
