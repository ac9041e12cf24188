#pragma once
// Whether leaving the program would lose work: the model file text of the model (and of its
// combinations) as last read or written, against the text the model would write now. Whatever changes the model (an edit, a
// results screen, a calculation, whose results the file carries) shows in that text, so no
// edit needs to report itself.

#include <functional>
#include <string>

#include "frame/model/frame_model.h"
#include "ui/text_screen.h"

namespace frame {

class SavedModelText {
 public:
  // At a read or a write of the model file, and at the start.
  void Remember(const FrameModel& model) { text_ = TextOf(model); }
  bool Changed(const FrameModel& model) const { return TextOf(model) != text_; }

 private:
  static std::string TextOf(const FrameModel& model);

  std::string text_;
};

// After the close box's "Закончить работу?" was answered yes: with unsaved changes, asks on the
// text area whether to save them. Y saves through `save` (the File menu's, with its questions)
// and leaves once the model was written; N leaves; Esc or "[" stays. True when the program may
// end. What the text area showed is kept, to be drawn again when the program stays.
bool MayLeave(ui::TextScreen& screen, const SavedModelText& saved, const FrameModel& model,
              const std::function<bool()>& save);

}  // namespace frame
