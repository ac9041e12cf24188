/*
 * Fills the caller's kind table by running the registration functions in turn.
 */
#include "objects/kinds.h"

namespace objects {

void RegisterKinds(KindTable& kinds) {
  RegisterPointKinds(kinds);
  RegisterArcKind(kinds);
  RegisterSplineKind(kinds);
  RegisterPlaneKind(kinds);
  RegisterTextKind(kinds);
}

}  // namespace objects
