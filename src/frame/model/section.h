#pragma once
// Section values of a bar from the dimensions of its cross-section, and the line load that the
// editor spreads over a chain of nodes.

#include <optional>
#include <span>
#include <string_view>

#include "frame/model/frame_model.h"

namespace frame {

enum class SectionKind { Explicit, Pipe, RectangularBar, IBeam, Box };

struct SectionValues {
  float f = 0, jy = 0, jz = 0, jk = 0;  // plane frame: F = f, J = jz
};

// Dimensions in prompt order:
//   Explicit: space frame area, Jz, Jy, torsion; plane frame area, inertia
//   Pipe: outer D, inner d;  RectangularBar: height h, width w
//   IBeam: height h, web t, top flange area, bottom flange area
//   Box: height h, width w, vertical wall tv, horizontal wall th
// Empty when the I-beam's or box's area is not positive (no bar is made), or when too few
// dimensions are given.
std::optional<SectionValues> ComputeSection(const Variant& variant, SectionKind kind,
                                            std::span<const long double> dims);

// A section value the variant uses that is not positive: its name ("F", "Jz", "Jy", "Jk"; the
// plane frame's "F", "J") and the value.
struct SectionFault {
  std::string_view name;
  float value = 0;
};

// The first of the values the variant uses of the section the dimensions give, in the order F,
// Jz, Jy, Jk, that is not positive (an I-beam or box without area: its F); nothing when all are
// or when too few dimensions are given.
std::optional<SectionFault> FaultOf(const Variant& variant, SectionKind kind, std::span<const long double> dims);

// Adds half the resultant of a line load q from node a to node b to each of the two nodes,
// perpendicular to the segment in X-Y, to the left of a->b for q > 0.
void AddLineLoad(FrameModel& model, int loadCase, int a, int b, long double q);

}  // namespace frame
