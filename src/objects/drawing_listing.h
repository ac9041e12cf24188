#pragma once
// The object store as text, one line per record in store order, for checking drawings without
// a display:
//   objects C highest H
//   N KIND status colour level command R r reals... P p refs... T t "text"...
// Reals in the shortest form that reads back as the same 4-byte value; texts in UTF-8 between
// double quotes, with " and \ escaped by a backslash.

#include <ostream>

#include "objects/object_store.h"

namespace objects {

void ListObjects(ObjectStore& store, std::ostream& out);

}  // namespace objects
