/*
 * Saves the given model in a run folder, runs the program's calculation on it within the test
 * process and gathers the exit status, both output streams and the JSON text.
 */
#include "calc_run.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/model/model_file.h"
#include "programs/command_line.h"
#include "../platform/run_folder.h"

CalcRun Calculate(const frame::Variant& v, frame::FrameModel m, const std::string& name,
                  const std::vector<std::string>& options) {
  RunFolder folder("calc_run_" + name);
  const std::filesystem::path model = folder.path() / ("m" + std::string(v.extension)), json = folder.path() / "r.json";
  std::string message;
  EXPECT_TRUE(frame::SaveModelFile(model, m, m.title, message)) << message;
  std::vector<std::string> args = {"--calc", model.string(), "--json", json.string()};
  args.insert(args.end(), options.begin(), options.end());
  std::ostringstream out, err;
  // Braced initialisers are evaluated left to right, so the program has finished before its two
  // streams are read.
  CalcRun run{programs::RunProgram(v, args, out, err), out.str() + err.str(), {}};
  std::ifstream in(json);
  run.json.assign(std::istreambuf_iterator<char>(in), {});
  return run;
}
