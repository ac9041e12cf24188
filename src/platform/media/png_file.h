#pragma once
// Screenshots: the framebuffer as an 8-bit RGB PNG file, and back.

#include <string>

#include "platform/framebuffer.h"

namespace platform {

// Throws base::IoError when the file cannot be written.
void WritePng(const Framebuffer& pixels, const std::string& path);

// An 8-bit RGB or RGBA PNG file (alpha dropped), for comparing screenshots with references.
// Throws base::IoError when the file cannot be read as such.
Framebuffer ReadPng(const std::string& path);

}  // namespace platform
