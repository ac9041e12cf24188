#pragma once
// Pictures compared pixel for pixel with a reference PNG. A picture that differs is kept in a
// folder of outputs as <name>.out.png, beside <name>.diff.png (the differing pixels red over the
// reference dimmed) and a copy of the reference <name>.png, for a person to look at and for
// scripts/accept-pictures to take as the new reference.

#include <filesystem>
#include <string>

#include "platform/framebuffer.h"

namespace programs::testing {

// Empty when the picture is the reference, pixel for pixel; otherwise what differs and the files
// that show it. The name is the reference's without its extension. A match removes what an
// earlier mismatch of the same name kept.
std::string CompareWithReference(const platform::Framebuffer& picture, const std::filesystem::path& reference,
                                 const std::filesystem::path& outputs);

}  // namespace programs::testing
