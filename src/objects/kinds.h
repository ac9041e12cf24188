#pragma once
// The object kinds: each registers its procedures in the kind table from its own file, and
// offers the creation operations through which importers and editors add objects. Creation
// takes the defining values from the value stack in push order; the caller then commits the
// object with its kind (ObjectStore::CommitObject). A refused object (see
// ObjectStore::NewObject) still takes its values off the stack and gives address 0.

#include <cstdint>
#include <span>

#include "objects/kind_table.h"
#include "objects/object_store.h"
#include "objects/spline_record.h"
#include "stack/value_stack.h"
#include "ui/prompts.h"

namespace objects {

// Every kind of this system, in one table.
void RegisterKinds(KindTable& kinds);

// A check that takes exactly r reals: "R = <r> for <what>".
KindCheck ExactReals(std::int32_t r, const char* what);

// One registration per kind file.
void RegisterPointKinds(KindTable& kinds);  // POINT, LINE, MLIN
void RegisterArcKind(KindTable& kinds);
void RegisterSplineKind(KindTable& kinds);  // SPL: splines and conics
void RegisterPlaneKind(KindTable& kinds);  // PLS: plane or hatching
void RegisterTextKind(KindTable& kinds);

// A record of r reals popped from the stack, r values deep at least.
std::int32_t NewFromStack(ObjectStore& store, std::int16_t r);
// x, y, z.
std::int32_t NewPoint(ObjectStore& store);
// Start point, then end point.
std::int32_t NewLine(ObjectStore& store);
// The 13 values of an arc in cell order (as ArcPointCount leaves them).
std::int32_t NewArc(ObjectStore& store);
// m nodes (m <= 0: separate pieces between nodes 1-2, 3-4, ...), abs(m) of each coordinate;
// more nodes than a shape holds are refused with a message.
std::int32_t NewPolyline(ObjectStore& store, std::int16_t m, std::span<const float> x,
                         std::span<const float> y, std::span<const float> z);

// A spline record of the curve's cells (see spline_record.h), P = T = 0.
std::int32_t NewSpline(ObjectStore& store, const SplineCurve& curve);

// The geometric tolerance of the views at start-up.
inline constexpr float kStartTolerance = 0.02f;
// Arcs get at most this many points by default.
inline constexpr std::int16_t kMaxDefaultArcPoints = 300;

// With rho, alpha0, alpha1 on top of the stack: an arc that does not run forward becomes a
// full turn less, and its point count follows from the tolerance (asked for when prompts are
// given, with the count as the default). Leaves rho, alpha0, alpha1 and the count.
void ArcPointCount(stack::ValueStack& values, float tolerance, ui::Prompts* prompts);
// The default point count of an arc of radius rho over `sweep` radians.
std::int16_t DefaultArcPoints(double rho, double sweep, double tolerance);

}  // namespace objects
