#pragma once
// The main menu: scheme, calculation, results, file, the side of the moment diagrams, the
// result sets shown, buckling and vibrations, and the second-order calculation.

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "exchange/file_menu.h"
#include "frame/app/display_settings.h"
#include "frame/model/frame_model.h"
#include "solver/calculation_results.h"
#include "storage/matrix_store.h"
#include "ui/text_screen.h"

namespace frame {

inline constexpr std::uint8_t kEndProgram = exchange::kEndProgram;
inline constexpr int kMainMenuItems = 8;

// The line that ends a calculation: the node that moves most, by how much, and the equilibrium
// residual max|Ku-p|/max|p| of the load case shown.
std::string CalculationSummary(const FrameModel& model, const solver::CaseResults& results);

// The title and the items of the main menu, item 5 naming the side of the moment diagrams.
void SetMainMenuItems(ui::TextScreen& screen, const Variant& variant, const DisplaySettings& settings);

class MainMenu {
 public:
  MainMenu(FrameModel& model, DisplaySettings& settings, storage::MatrixStore& store, ui::TextScreen& screen,
           std::ostream& lines);

  // The parts the menu opens; each returns the key it ended with. Until they are built they say
  // so and return Enter.
  std::function<std::uint8_t()> schemeEditor, resultsBrowser, resultSets, eigenAnalyses;
  // The File menu with the key that opened it (Ctrl-Z goes straight to the exit question);
  // "~" ends the program.
  std::function<std::uint8_t(std::uint8_t key)> fileMenu;
  // Redraws the picture after a calculation, an edit that changed the fitted scales, or a
  // change of the diagram side.
  std::function<void()> redraw;

  // Runs the menu with the incoming key until it returns; "~" ends the program.
  std::uint8_t Run(std::uint8_t key);

 private:
  // The calculation item. A solved model shows its load case again, fits the scales, is redrawn and ends with its summary
  // on row 0; returns the key read after it when that chooses a menu item (Ctrl-Z after a
  // refusal), or 0 to show the menu.
  std::uint8_t Calculate();
  // The second-order item: the statics as above, then the second-order analysis of the set shown
  // (a load case or a combination), shown as a set of its own with its verdict on rows 0 and 1;
  // a frame that lost its stability keeps the linear results shown.
  std::uint8_t SecondOrder();
  // The checks and the calculation of both items: the key the item returns when it was refused
  // or did not solve, none when solved.
  std::optional<std::uint8_t> Statics(solver::CalculationResults& results);
  // The key read after a summary, when it chooses a menu item.
  std::uint8_t KeyAfterSummary();
  std::uint8_t NotBuiltYet();

  FrameModel& model_;
  DisplaySettings& settings_;
  storage::MatrixStore& store_;
  ui::TextScreen& screen_;
  std::ostream& lines_;
};

}  // namespace frame
