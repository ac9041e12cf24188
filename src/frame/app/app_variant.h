#pragma once
// What the frame application does differently for the space frame and the plane frame: where a
// node lies, the editor's questions, the results screens and the scheme drawing. One table is
// picked from the variant; everything else in this layer is shared by the two programs.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "display/view/view_math.h"
#include "frame/app/display_settings.h"
#include "frame/app/editor_memory.h"
#include "frame/app/scheme_drawing.h"
#include "frame/model/frame_model.h"
#include "frame/model/section.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

// A point asked for on row 0: a free point or a node's position; nothing after Esc.
using PointPrompt = std::function<std::optional<display::Vec3>(text::Cp866View prompt)>;
// A value asked for again until it is positive; false when cancelled.
using PositivePrompt = std::function<bool(std::string_view title, float& value)>;

// What the scheme menu's bar item was answered with: panels, or a chain of bars of a section,
// hinged at its first node or not.
struct BarsAnswer {
  bool panels = false;
  SectionValues section{};
  bool hinge = false;
};

struct AppVariant {
  // Where a node lies in the picture's space, and moving it to a point.
  display::Vec3 (*nodePoint)(const Node& node);
  void (*placeNode)(Node& node, const display::Vec3& at);

  // The scheme editor's bar item, the support direction and the axis of a rotation; nothing
  // after a cancel (or a support direction out of range).
  std::optional<BarsAnswer> (*askBars)(ui::TextScreen& screen, ui::Prompts& prompts, SchemeMemory& memory,
                                       const Variant& variant);
  std::optional<int> (*askSupportDirection)(ui::Prompts& prompts, SchemeMemory& memory);
  std::optional<std::array<display::Vec3, 2>> (*askRotationAxis)(const PointPrompt& pointOf);

  // The results menu's items 1..9, and what its diagram items 1 and 2 switch.
  void (*resultsItems)(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings);
  void (*switchDiagrams)(DisplaySettings& settings, int item);
  // A node's screen, and a correction from it past the X and Y the two share; false for a key
  // that closes the screen.
  void (*nodeItems)(ui::TextScreen& screen, const FrameModel& model, const LoadCase& shown, int node);
  bool (*correctNode)(ui::Prompts& prompts, FrameModel& model, int node, std::uint8_t key);
  // A bar's screen (its length unknown when an end lies outside the model), the items that
  // can be chosen on it, and a correction of its section.
  void (*barItems)(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings, int bar,
                   std::optional<double> length);
  int barScreenItems;
  void (*correctBar)(const PositivePrompt& positive, Bar& bar, std::uint8_t key);
  // Row 1 of a support's screen for the direction of its equation.
  std::string (*supportRow)(int direction, float prescribed, const std::string& reaction);

  std::unique_ptr<SchemeDrawing> (*schemeDrawing)(const FrameModel& model, DisplaySettings& settings,
                                                  storage::PagedBuffer& buffer, display::GraphicsDevice& device,
                                                  std::function<void()> render,
                                                  const display::WorkingPlane& plane);
};

const AppVariant& AppVariantOf(const Variant& variant);

// The entries of the two tables, beside the code they share in their own files.
display::Vec3 SpaceNodePoint(const Node& node);
void PlaceSpaceNode(Node& node, const display::Vec3& at);
display::Vec3 PlaneNodePoint(const Node& node);
void PlacePlaneNode(Node& node, const display::Vec3& at);

std::optional<BarsAnswer> AskBarOrPanel(ui::TextScreen& screen, ui::Prompts& prompts, SchemeMemory& memory,
                                        const Variant& variant);
std::optional<BarsAnswer> AskPlaneBars(ui::TextScreen& screen, ui::Prompts& prompts, SchemeMemory& memory,
                                       const Variant& variant);
std::optional<int> AskSpaceSupportDirection(ui::Prompts& prompts, SchemeMemory& memory);
std::optional<int> AskPlaneSupportDirection(ui::Prompts& prompts, SchemeMemory& memory);
std::optional<std::array<display::Vec3, 2>> AskSpaceRotationAxis(const PointPrompt& pointOf);
std::optional<std::array<display::Vec3, 2>> AskPlaneRotationAxis(const PointPrompt& pointOf);

void SpaceResultsItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings);
void PlaneResultsItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings);
void SwitchSpaceDiagrams(DisplaySettings& settings, int item);
void SwitchPlaneDiagrams(DisplaySettings& settings, int item);
void SpaceNodeItems(ui::TextScreen& screen, const FrameModel& model, const LoadCase& shown, int node);
void PlaneNodeItems(ui::TextScreen& screen, const FrameModel& model, const LoadCase& shown, int node);
bool CorrectSpaceNode(ui::Prompts& prompts, FrameModel& model, int node, std::uint8_t key);
bool CorrectPlaneNode(ui::Prompts& prompts, FrameModel& model, int node, std::uint8_t key);
void SpaceBarItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings, int bar,
                   std::optional<double> length);
void PlaneBarItems(ui::TextScreen& screen, const FrameModel& model, const DisplaySettings& settings, int bar,
                   std::optional<double> length);
void CorrectSpaceBar(const PositivePrompt& positive, Bar& bar, std::uint8_t key);
void CorrectPlaneBar(const PositivePrompt& positive, Bar& bar, std::uint8_t key);
std::string SpaceSupportRow(int direction, float prescribed, const std::string& reaction);
std::string PlaneSupportRow(int direction, float prescribed, const std::string& reaction);

}  // namespace frame
