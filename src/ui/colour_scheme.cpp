/*
 * Swaps the dark and light schemes, telling them apart by text colour alone.
 */
#include "ui/colour_scheme.h"

namespace ui {

ColourScheme Toggled(const ColourScheme& scheme) {
  if (scheme.text == 15) return ColourScheme::Light();
  if (scheme.text == 0) return ColourScheme::Dark();
  return scheme;
}

}  // namespace ui
