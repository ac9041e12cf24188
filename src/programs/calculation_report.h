#pragma once
// The printed report of a standalone calculation as a PDF file: the summary, the model's tables
// as its file carries them, every load case's results in double precision, the sections the
// further analyses add, and pictures of the scheme with its results.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "frame/model/frame_model.h"
#include "programs/picture_session.h"
#include "programs/run_summary.h"
#include "solver/calculation_results.h"

namespace programs {

struct ReportSection {
  std::string heading;              // UTF-8
  std::vector<std::string> lines;   // UTF-8, monospaced
};

// A picture beyond the load cases': `show` sets the session up (the model and its settings are
// the calculated ones, fitted), then it is drawn.
struct ReportPicture {
  std::string caption;
  std::function<void(PictureSession&)> show;
};

struct ReportContents {
  std::vector<ReportSection> sections;  // after the load cases' results
  std::vector<ReportPicture> pictures;  // after the load cases' pictures
};

// The model as calculated and written. False with a message naming the file when the report
// could not be made or written; an existing file is then left as it was.
bool WriteCalculationReport(const std::filesystem::path& file, const frame::FrameModel& model,
                            const solver::CalculationResults& results, const RunFigures& figures,
                            const ReportContents& more, std::int64_t heapBudget, std::string& message);

}  // namespace programs
