#pragma once
// The command line shared by both programs.

#include <iosfwd>
#include <string>
#include <vector>

#include "frame/model/variant.h"

namespace programs {

// Runs the program for its variant with the arguments after the program name; returns the
// exit status (2 for a wrong usage).
int RunProgram(const frame::Variant& variant, const std::vector<std::string>& args, std::ostream& out,
               std::ostream& err);

}  // namespace programs
