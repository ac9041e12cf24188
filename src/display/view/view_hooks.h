#pragma once
// The routines the view code calls and the layers above fill in. Each starts as a routine that
// names itself (see Views), so a missing installation shows on the screen.

#include <functional>

#include "display/view/view.h"

namespace display {

struct ViewHookSet {
  std::function<void()> wid_ris;         // redraw the whole picture
  std::function<void()> wid_dellast;     // delete the last drawing object
  std::function<ViewExtent()> wid_gran;  // extent of everything drawn, view coordinates
  std::function<void()> ctrl_n;          // rebuild the drawing (at first: draw the aids)
  std::function<void()> ctrl_z;          // the File menu
  // Functions of another edition of the program.
  std::function<void()> otherEdition1;
  std::function<void()> otherEdition2;
};

}  // namespace display
