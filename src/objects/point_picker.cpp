/*
 * Turns one cursor pick into a point or an object, depending on the key that ended it. Pick gets
 * the cursor position and key from the view's pointer, then takes the position as it is, rounds it
 * to the grid, asks for coordinates, or searches the displayed objects through the `objects`
 * callback. Both searches compare squared distances in the view plane, so depth along the line of
 * sight does not count. Each pick with a result of 0 or more becomes the base for the next
 * relative entry, and typed values are remembered between calls.
 */
#include "objects/point_picker.h"

#include <cmath>

#include "base/code_page.h"
#include "display/geometry/plane_lines.h"
#include "ui/key_codes.h"

namespace objects {
namespace {

using display::Vec3;

// Indexed by kind - 1, so the order must match the numbers KindOfKey returns.
constexpr text::Cp866View kKindPrompts[] = {
    "P-точка"_cp, "L-прямая"_cp, "A-окружность"_cp, "M-линия"_cp, "S-сплайн"_cp,
    "N-плоскость/штриховка"_cp, "T-текст"_cp, "Q-размер"_cp, "I-блок"_cp, "W-поверхность"_cp,
};

// Folds Latin letters only; other codes pass through unchanged.
std::uint8_t Upper(std::uint8_t key) { return key >= 'a' && key <= 'z' ? static_cast<std::uint8_t>(key - 32) : key; }

double RoundTo(double value, double step) { return step > 0 ? std::round(value / step) * step : value; }

}  // namespace

int KindOfKey(std::uint8_t key) {
  if (ui::key::Finishes(key)) return -1;
  if (ui::key::Cancels(key)) return -2;
  switch (Upper(key)) {
    case 'P': return 1;
    case 'L': return 2;
    case 'A': return 3;
    case 'M': return 4;
    case 'S': return 5;
    case 'N': return 6;
    case 'T': return 7;
    case 'Q': return 8;
    case 'I': return 9;
    case 'W': return 10;
    default: return 0;
  }
}

void PickPrompt(ui::TextScreen& screen, int kind) {
  if (kind == kNoPrompt) return;
  if (kind == kAnyKind) {
    screen.ShowMessage(1, "Пробел-позиция, P-точка, L-прямая, A-окружность"_cp);
    screen.ShowMessage(2, "M-линия, N-штриховка, T-текст, C-любой объект"_cp);
  } else if (kind >= 1 && kind <= 10) {
    screen.ShowMessage(1, kKindPrompts[kind - 1]);
  } else {
    screen.ShowMessage(1, "C - объект"_cp);
  }
}

PointPicker::PointPicker(display::Views& views, ui::TextScreen& screen, ui::Prompts& prompts)
    : views_(views), screen_(screen), prompts_(prompts) {}

// Drops the third view coordinate, leaving the position on the view plane.
display::PlanarPoint PointPicker::Planar(const Vec3& world) const {
  const Vec3 uvw = views_.Current().ViewCoordinates(world);
  return {uvw.x, uvw.y};
}

ObjectPick PointPicker::Pick(int wanted, const Vec3& start, std::uint8_t alsoEnds) {
  PickPrompt(screen_, wanted);
  // From here on a negative request behaves as any kind; only the prompt tells them apart.
  const int a = wanted < 0 ? kAnyKind : wanted;
  ObjectPick pick;
  const display::PickResult picked = views_.Pointer().PickPoint(start, alsoEnds);
  pick.at = picked.point;
  pick.key = picked.key;
  const display::PlanarPoint uv = views_.Pointer().ViewPosition();
  int k = KindOfKey(pick.key);
  if (a >= 1) {
    // A letter for another kind ends the pick with no search. The result stays kPickFinished and
    // the key is returned, so the caller can tell this from a real finish by looking at the key.
    // previous_ is not touched.
    if (k >= 1 && k != a) return pick;
    k = a;
  }
  const std::uint8_t key = Upper(pick.key);
  if (ui::key::Cancels(key)) {
    pick.result = kPickCancelled;
  } else if (ui::key::Finishes(key)) {
    // Cancel and finish are tested before the searches, because with a fixed kind nearly any other
    // key starts one.
    pick.result = kPickFinished;
  } else if (a >= 1 && key != 'U') {
    // When a kind is wanted, Space, E and the coordinate keys lose their own meaning and search
    // for the nearest section too; U alone still goes to the vertex search.
    SectionSearch(k, uv, pick);
  } else {
    switch (key) {
      case ui::key::kSpace: pick.result = kFreePoint; break;
      case 'E': {
        const double g = views_.Pointer().GridStep();
        pick.at = {RoundTo(pick.at.x, g), RoundTo(pick.at.y, g), RoundTo(pick.at.z, g)};
        pick.result = kFreePoint;
        break;
      }
      case 'K':
      case 'G':
      case 'D':
      case 'O': {
        // K and G type absolute coordinates, D and O offsets from the previous point; G and O ask
        // for the third coordinate as well.
        const bool typed = key == 'K' || key == 'G';
        const bool withZ = key == 'G' || key == 'O';
        if (typed ? TypedPoint(withZ, pick.at) : Offset(withZ, pick.at)) {
          pick.result = kFreePoint;
        } else {
          // A cancelled coordinate answers as an Esc at the pick: no point at all.
          pick.result = kPickCancelled;
          pick.key = ui::key::kEscape;
        }
        break;
      }
      case 'U': VertexSearch(a, uv, pick); break;
      default:
        // C names no kind, so k is 0 and the search covers all of them. A key with no meaning
        // leaves the result at kPickFinished.
        if (k >= 1 || key == 'C') SectionSearch(k, uv, pick);
        break;
    }
  }
  // An object's snapped point counts as well as a free one; a cancelled or empty pick keeps the
  // old base.
  if (pick.result >= 0) previous_ = pick.at;
  return pick;
}

bool PointPicker::AskAll(std::span<const std::string_view> titles, std::array<float, 3>& values) {
  // Works on a copy, so cancelling at the second prompt does not leave the first answer behind.
  // There may be at most three titles, one for each value.
  std::array<float, 3> asked = values;
  for (std::size_t i = 0; i < titles.size(); ++i)
    if (prompts_.PromptNumber(titles[i], asked[i]) == ui::PromptStatus::kCancelled) return false;
  values = asked;
  return true;
}

bool PointPicker::TypedPoint(bool withZ, Vec3& p) {
  static constexpr std::string_view kTitles[] = {"X="_cp, "Y="_cp, "Z="_cp};
  if (!AskAll(std::span(kTitles, withZ ? 3 : 2), typed_)) return false;
  // Without Z the point keeps the depth it came with, that of the cursor.
  p = {typed_[0], typed_[1], withZ ? typed_[2] : p.z};
  return true;
}

bool PointPicker::Offset(bool withZ, Vec3& p) {
  static constexpr std::string_view kTitles[] = {"DX="_cp, "DY="_cp, "DZ="_cp};
  std::array<float, 3> offset = offset_;
  // A DZ left from an earlier three-coordinate entry must not shift a two-coordinate one. The zero
  // is also what gets remembered if the entry succeeds.
  if (!withZ) offset[2] = 0;
  if (!AskAll(std::span(kTitles, withZ ? 3 : 2), offset)) return false;
  offset_ = offset;
  p = previous_ + Vec3{offset_[0], offset_[1], offset_[2]};
  return true;
}

// Polled after each object so that a long search can be stopped. Keys other than Esc replace
// pick.key and the search goes on; after Esc, whatever was found so far stays in the pick.
bool PointPicker::KeepSearching(ObjectPick& pick) {
  display::GraphicsDevice& device = screen_.Device();
  if (!device.KeyWaiting()) return true;
  pick.key = device.ReadKey();
  return pick.key != ui::key::kEscape;
}

void PointPicker::VertexSearch(int kind, const display::PlanarPoint& uv, ObjectPick& pick) {
  const double width = views_.Current().WindowWorldWidth();
  // Nothing farther from the cursor than one window width is accepted.
  double best = width * width;
  objects(kind, [&](std::int32_t address, const SnapGeometry& g) {
    for (std::size_t s = 0; s < g.sections.size(); ++s)
      for (std::size_t i = 0; i < g.sections[s].size(); ++i) {
        const display::PlanarPoint q = Planar(g.sections[s][i]);
        const double d2 = (q.u - uv.u) * (q.u - uv.u) + (q.v - uv.v) * (q.v - uv.v);
        // Equal distances pass, so of coinciding vertices the one visited last wins.
        if (d2 > best) continue;
        best = d2;
        pick.result = address;
        // Sections and points are numbered from 1 in the result; 0 is left to mean none.
        pick.section = static_cast<int>(s) + 1;
        pick.point = static_cast<int>(i) + 1;
        pick.at = g.sections[s][i];
      }
    return KeepSearching(pick);
  });
}

// Finds the object with the nearest line or label edge, flashes it and snaps to an end of the
// section found, not to the closest spot on it.
void PointPicker::SectionSearch(int kind, const display::PlanarPoint& uv, ObjectPick& pick) {
  const double width = views_.Current().WindowWorldWidth();
  double best = width * width;
  const auto segment = [&uv, this](const Vec3& a, const Vec3& b) {
    const display::PlanarPoint p = Planar(a), q = Planar(b);
    return static_cast<double>(display::SegmentDistance2(
        static_cast<float>(uv.u), static_cast<float>(uv.v), static_cast<float>(p.u), static_cast<float>(p.v),
        static_cast<float>(q.u), static_cast<float>(q.v)));
  };
  Vec3 first, last;
  objects(kind, [&](std::int32_t address, const SnapGeometry& g) {
    for (std::size_t s = 0; s < g.sections.size(); ++s) {
      const std::vector<Vec3>& points = g.sections[s];
      if (points.empty()) continue;
      // A section of one point is measured as a segment from the point to itself.
      double d2 = segment(points[0], points[points.size() > 1 ? 1 : 0]);
      for (std::size_t i = 2; i < points.size(); ++i) d2 = std::min(d2, segment(points[i - 1], points[i]));
      if (d2 > best) continue;
      best = d2;
      pick.result = address;
      pick.section = static_cast<int>(s) + 1;
      pick.point = 0;
      first = points.front();
      last = points.back();
    }
    for (std::size_t l = 0; l < g.labels.size(); ++l) {
      const auto& [p1, p2, p3] = g.labels[l];
      // Only the bottom and top edges of the label's box are measured. With P1 (0,0), P2 (4,0) and
      // P3 (0,1) the top edge runs from (4,1) to (0,1).
      const double d2 = std::min(segment(p1, p2), segment(p2 + p3 - p1, p3));
      if (d2 > best) continue;
      best = d2;
      pick.result = address;
      // Section 0 marks a label, and `point` then holds its number.
      pick.section = 0;
      pick.point = static_cast<int>(l) + 1;
      first = last = p1;
    }
    return KeepSearching(pick);
  });
  // With nothing found, pick.at stays at the cursor.
  if (pick.result <= 0) return;
  flash(pick.result);
  const display::PlanarPoint f = Planar(first), e = Planar(last);
  const double df = (f.u - uv.u) * (f.u - uv.u) + (f.v - uv.v) * (f.v - uv.v);
  const double de = (e.u - uv.u) * (e.u - uv.u) + (e.v - uv.v) * (e.v - uv.v);
  // On a tie the start wins; for a label both ends are P1.
  pick.at = de < df ? last : first;
}

}  // namespace objects
