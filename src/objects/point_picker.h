#pragma once
// Asking the user for a point: the cursor's position, a grid node, typed absolute or relative
// coordinates, or a point of a displayed drawing object (the nearest vertex, or the nearer end
// of the nearest section of an object of a chosen kind).

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "display/view/views.h"
#include "ui/prompts.h"
#include "ui/text_screen.h"

namespace objects {

// Wanted kinds: 0 any, 1..10 the object kinds; -1 shows no prompt and then means any.
inline constexpr int kAnyKind = 0;
inline constexpr int kNoPrompt = -1;

// The kind a key names: 1..10 for the kind letters, -1 for "]" and Enter, -2 for "[" and Esc,
// 0 for every other key.
int KindOfKey(std::uint8_t key);

// The letters that may end the pick, on the message rows.
void PickPrompt(ui::TextScreen& screen, int kind);

// One object's geometry, world coordinates: its polyline sections and its text labels, each
// label as its baseline start P1, baseline end P2 and the top of its start P3.
struct SnapGeometry {
  std::vector<std::vector<display::Vec3>> sections;
  std::vector<std::array<display::Vec3, 3>> labels;
};

// Hands each displayed object (status 1, reserve 0) of the kind (0: any) with its address to
// `visit` until `visit` returns false.
using SnapVisitor = std::function<bool(std::int32_t address, const SnapGeometry&)>;
using SnapObjects = std::function<void(int kind, const SnapVisitor& visit)>;

// Result codes.
inline constexpr std::int32_t kPickCancelled = -2;
inline constexpr std::int32_t kPickFinished = -1;
inline constexpr std::int32_t kFreePoint = 0;

struct ObjectPick {
  std::int32_t result = kPickFinished;  // or the address of the object snapped to
  int section = 0;
  int point = 0;
  display::Vec3 at;
  std::uint8_t key = 0;
};

class PointPicker {
 public:
  PointPicker(display::Views& views, ui::TextScreen& screen, ui::Prompts& prompts);

  // The object store's displayed objects; none until a store is installed.
  SnapObjects objects = [](int, const SnapVisitor&) {};
  // Flashes the object found by a section search.
  std::function<void(std::int32_t address)> flash = [](std::int32_t) {};

  // From the cursor at `start`. `alsoEnds` (0: none) is a view command that ends this pick
  // instead, for a caller that gives it a meaning of its own.
  ObjectPick Pick(int wanted, const display::Vec3& start, std::uint8_t alsoEnds = 0);

  // The base of relative entry: the last point given with a result of 0 or more.
  const display::Vec3& PreviousPoint() const { return previous_; }

 private:
  // False, with nothing changed, when a coordinate prompt was cancelled.
  bool TypedPoint(bool withZ, display::Vec3& p);
  bool Offset(bool withZ, display::Vec3& p);
  // Each title's prompt in turn; the values change only when none was cancelled.
  bool AskAll(std::span<const std::string_view> titles, std::array<float, 3>& values);
  // The searches over the objects of `kind`; the result stays -1 when nothing was found.
  void VertexSearch(int kind, const display::PlanarPoint& uv, ObjectPick& pick);
  void SectionSearch(int kind, const display::PlanarPoint& uv, ObjectPick& pick);
  // Reads a key waiting between two objects into the pick; false after Esc.
  bool KeepSearching(ObjectPick& pick);
  display::PlanarPoint Planar(const display::Vec3& world) const;

  display::Views& views_;
  ui::TextScreen& screen_;
  ui::Prompts& prompts_;
  display::Vec3 previous_;
  std::array<float, 3> typed_{};
  std::array<float, 3> offset_{};
};

}  // namespace objects
