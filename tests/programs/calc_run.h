#pragma once
// One --calc run of a model written for it in a fresh folder, with its printed text and the
// results file it wrote.

#include <string>
#include <vector>

#include "frame/model/frame_model.h"

struct CalcRun {
  int status;
  std::string out, json;  // standard output and error together; the --json file, empty when none
};

// Runs --calc MODEL --json FILE with the options after them; name makes the folder the test's own.
CalcRun Calculate(const frame::Variant& v, frame::FrameModel m, const std::string& name,
                  const std::vector<std::string>& options);
