/*
 * Runs the plane frame program on the arguments after argv[0].
 */
#include <iostream>

#include "programs/command_line.h"

int main(int argc, char** argv) {
  return programs::RunProgram(frame::kPlaneFrame, {argv + 1, argv + argc}, std::cout, std::cerr);
}
