#pragma once
// The results browser: the diagram switches and the scales the scheme drawing reads, and the
// screens that show a node's, a bar's or a support's values and let some of them be corrected.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <optional>

#include "frame/app/app_variant.h"
#include "frame/app/display_settings.h"
#include "frame/app/node_bar_picker.h"
#include "frame/app/scheme_painter.h"
#include "frame/model/frame_model.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

class ResultsBrowser {
 public:
  ResultsBrowser(FrameModel& model, DisplaySettings& settings, ui::TextScreen& screen, ui::Prompts& prompts,
                 NodeBarPicker& picker, const SchemePainter& painter);

  std::function<void()> redraw = [] {};

  // The results menu until a key outside "1".."9"; returns that key.
  std::uint8_t Run();

  // The screens; each returns the key that closed it.
  std::uint8_t NodeScreen(int node);
  std::uint8_t BarScreen(int bar);
  // Row 0 and row 1 of a support's screen.
  std::array<std::string, 2> SupportRows(int support) const;

 private:
  void SetMenu();
  // The scale is set (and kept by later fits) only when a value was typed.
  void PromptScale(std::string_view title, float shown, const std::function<void(float)>& type);
  // The node or bar loop; Ctrl-Z when a screen was closed with it, to go on to the File menu.
  std::optional<std::uint8_t> NodeLoop();
  std::optional<std::uint8_t> BarLoop();
  void Supports();
  // XOR, colour 15, drawn twice 200 ms apart.
  void Flash(const std::function<void(int)>& draw, int item);

  FrameModel& model_;
  const AppVariant& app_;
  DisplaySettings& settings_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  NodeBarPicker& picker_;
  const SchemePainter& painter_;
  std::int16_t lastSupport_ = 0;
};

}  // namespace frame
