#pragma once
// Taking single items out of the model. The numbers behind the removed item close up, and
// everything that refers to them (bar and panel corners, support equations, the per-case
// vectors) follows, so the model stays valid. Tables keep their sizes; only counts fall.

#include "frame/model/frame_model.h"

namespace frame {

// What stands on a node and goes with it.
struct NodeDependents {
  int bars = 0, panels = 0, supports = 0;
  int loads = 0;  // load values other than 0 on the node's equations, over every load case
};
NodeDependents DependentsOf(const FrameModel& model, int node);

// The node with its bars, panels, supports, loads and displacements; later nodes move down by
// one (the plane frame's hinge signs stay with their bar ends).
void DeleteNode(FrameModel& model, int node);
// The bar and its results in every load case.
void DeleteBar(FrameModel& model, int bar);
void DeletePanel(FrameModel& model, int panel);
// The support with its prescribed displacements and reactions.
void DeleteSupport(FrameModel& model, int support);
// The node's loads of one load case become 0.
void ClearNodeLoads(FrameModel& model, int loadCase, int node);

}  // namespace frame
