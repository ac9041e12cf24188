#pragma once
// The media module's parts as one table, for the module's entry and for the executables that
// link the parts in (the tests).

#include "platform/media_module.h"

namespace platform {

const MediaModule& MediaTable();

}  // namespace platform
