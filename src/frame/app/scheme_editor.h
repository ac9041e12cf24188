#pragma once
// The scheme editor: nodes, chains of bars with typed or computed sections, panels, supports,
// nodal and distributed loads, and the edit menu that moves, turns and copies nodes, clears
// the scheme or edits the materials. Every change goes into the model at once and is drawn.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "frame/app/app_variant.h"
#include "frame/app/edit_history.h"
#include "frame/app/editor_memory.h"
#include "frame/app/node_bar_picker.h"
#include "frame/app/scheme_edits.h"
#include "frame/app/scheme_painter.h"
#include "frame/model/frame_model.h"
#include "frame/model/section.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace frame {

class SchemeEditor {
 public:
  SchemeEditor(FrameModel& model, ui::TextScreen& screen, ui::Prompts& prompts, NodeBarPicker& picker,
               const SchemePainter& painter);

  // Redraws the whole picture (after a node was taken back).
  std::function<void()> redraw = [] {};

  // The scheme menu until a key outside "1".."9"; returns that key.
  std::uint8_t Run();

 private:
  std::uint8_t SchemeMenu();
  void Nodes();
  // The scheme menu's bar item: a chain of bars or panels, as the variant asks for them.
  void Bars();
  void ComputedBars(SectionKind kind);
  void Supports();
  // The loads menu; 0 to stay in the scheme menu, otherwise the key for the main menu.
  std::uint8_t Loads();
  void NodalLoads();
  void LineLoads();
  void EditMenu();
  void MoveNode();
  void MoveNodes(bool copy);
  void RotateNodes();
  void NewScheme();
  void Materials();
  void EditModulus();
  void BarMaterials();
  void PanelMaterials();
  // A material number of 1..last into the edit memory; false when cancelled.
  bool AskMaterial(int last);

  // The delete menu and its items, each repeated until Esc.
  void DeleteMenu();
  void DeleteNodes();
  void DeleteBars();
  void DeletePanels();
  void DeleteSupports();
  void ClearLoads();
  // Takes back the last change and redraws, or says why there is none.
  void Undo();

  void Chain(const SectionValues& section, bool hinge);
  void Panels();

  // The node a pick gives, a new one at a free point; nothing when it gave none (Esc, a bar)
  // or the node table is full.
  std::optional<int> NodeOf(const NodeOrBar& pick);
  // A pick that must name an existing node.
  std::optional<int> ExistingNode(text::Cp866View prompt);
  // A point: a free point or a node's position; nothing after Esc.
  std::optional<display::Vec3> PointOf(text::Cp866View prompt);
  int NewNode(const display::Vec3& at);
  // The support direction prompt of the variant; nothing after a cancel or a direction out of
  // range.
  std::optional<int> SupportDirection();
  // A refusal or a warning on row 0, until a key.
  void Tell(text::Cp866View message);
  // A prompt that must not be cancelled; false when it was.
  bool Ask(std::string_view title, float& value);
  // The same for a value that must be positive: others are refused and the prompt asked again.
  bool AskPositive(std::string_view title, float& value);

  FrameModel& model_;
  const AppVariant& app_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  NodeBarPicker& picker_;
  const SchemePainter& painter_;
  SchemeMemory memory_;
  EditMemory editMemory_;
  EditHistory history_;
};

}  // namespace frame
