/*
 * Hands the arguments after the program name to the space-frame program.
 */
#include <iostream>

#include "programs/command_line.h"
#include "programs/process_end.h"

int main(int argc, char** argv) {
  programs::EndProcess(programs::RunProgram(frame::kSpaceFrame, {argv + 1, argv + argc}, std::cout, std::cerr));
}
