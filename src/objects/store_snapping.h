#pragma once
// The point picker's searches over the object store: the displayed objects with their
// geometry, and the flash of the object found.

#include "objects/object_store.h"
#include "objects/point_picker.h"

namespace objects {

void InstallStoreSnapping(PointPicker& picker, ObjectStore& store);

}  // namespace objects
