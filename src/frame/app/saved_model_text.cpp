#include "frame/app/saved_model_text.h"

#include <sstream>

#include "base/code_page.h"
#include "frame/model/combination_file.h"
#include "frame/model/model_file.h"
#include "ui/key_codes.h"

namespace frame {

std::string SavedModelText::TextOf(const FrameModel& model) {
  // The writer settles the counts it needs in the model it writes: a copy keeps this one as is.
  FrameModel written = model;
  std::ostringstream text;
  WriteModel(text, written, model.title);
  // The combinations are saved with the model: a change of them is unsaved work too.
  return text.str() + CombinationsText(model.combinations);
}

bool MayLeave(ui::TextScreen& screen, const SavedModelText& saved, const FrameModel& model,
              const std::function<bool()>& save) {
  if (!saved.Changed(model)) return true;
  const ui::TextAreaContent shown = screen.Content();
  bool leave = false;
  for (;;) {
    screen.ShowMessage(0, "Схема изменена и не записана. Записать в файл? (Y/N, Esc - остаться)"_cp);
    const std::uint8_t key = screen.Device().ReadKey();
    if (ui::key::IsYes(key)) {
      leave = save();
      break;
    }
    if (key == 'N' || key == 'n' || ui::key::Cancels(key)) {
      leave = !ui::key::Cancels(key);
      break;
    }
  }
  screen.KeepContent(shown);
  return leave;
}

}  // namespace frame
