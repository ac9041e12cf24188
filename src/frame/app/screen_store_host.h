#pragma once
// The paged stores' notices on the text screen's message rows.

#include "storage/store_host.h"
#include "ui/text_screen.h"

namespace frame {

class ScreenStoreHost : public storage::StoreHost {
 public:
  explicit ScreenStoreHost(ui::TextScreen& screen) : screen_(screen) {}

  void ShowMessage(int row, std::string_view text) override { screen_.ShowMessage(row, text); }
  void WaitForKey() override { screen_.Device().ReadKey(); }
  void Pause(int milliseconds) override { screen_.Device().Delay(milliseconds); }

 private:
  ui::TextScreen& screen_;
};

}  // namespace frame
