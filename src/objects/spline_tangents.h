#pragma once
// Tangents of the cubic interpolating spline through a row of nodes, for the spline records the
// drawing importers create.

#include <span>

#include "stack/value_stack.h"

namespace objects {

// The C2 cubic spline in chord-length parametrisation: tangents[i] becomes the derivative at
// node i with respect to the length along the chords. A given end keeps its tangent; a free end
// is natural (no curvature there). Nodes that coincide with their neighbours get tangent 0.
// tangents must be as long as nodes.
void SplineTangents(std::span<const stack::Triple> nodes, bool startGiven, bool endGiven,
                    std::span<stack::Triple> tangents);

}  // namespace objects
