/*
 * Holds one table of functions for the space frame and one for the plane frame, and picks between
 * them by the variant's kind of bar. Callers go through the table's pointers, so shared code needs
 * no test of its own for the kind of frame. The scheme drawing is the exception in form: its
 * entries are small factories here, which give both drawing classes one signature.
 */
#include "frame/app/app_variant.h"

#include "frame/app/plane_scheme.h"
#include "frame/app/space_scheme.h"

namespace frame {
namespace {

// The working plane is left unnamed because the space drawing takes none; it stays in the
// signature so that the function fits the table's pointer type.
std::unique_ptr<SchemeDrawing> MakeSpaceScheme(const FrameModel& model, DisplaySettings& settings,
                                               storage::PagedBuffer& buffer, display::GraphicsDevice& device,
                                               std::function<void()> render, const display::WorkingPlane&) {
  return std::make_unique<SpaceScheme>(model, settings, buffer, device, std::move(render));
}

std::unique_ptr<SchemeDrawing> MakePlaneScheme(const FrameModel& model, DisplaySettings& settings,
                                               storage::PagedBuffer& buffer, display::GraphicsDevice& device,
                                               std::function<void()> render, const display::WorkingPlane& plane) {
  return std::make_unique<PlaneScheme>(model, settings, buffer, device, std::move(render), plane);
}

// barScreenItems must agree with the items barItems fills, since BarScreen uses it both to run the
// menu and to tell a correction from a key that leaves.
constexpr AppVariant kSpaceApp{
    .nodePoint = SpaceNodePoint,
    .placeNode = PlaceSpaceNode,
    .askBars = AskBarOrPanel,
    .askSupportDirection = AskSpaceSupportDirection,
    .askRotationAxis = AskSpaceRotationAxis,
    .resultsItems = SpaceResultsItems,
    .switchDiagrams = SwitchSpaceDiagrams,
    .nodeItems = SpaceNodeItems,
    .correctNode = CorrectSpaceNode,
    .barItems = SpaceBarItems,
    .barScreenItems = 9,
    .correctBar = CorrectSpaceBar,
    .supportRow = SpaceSupportRow,
    .schemeDrawing = MakeSpaceScheme,
};

// The plane frame lies in the X-Y plane: no Z to show or correct, a hinge instead of panels,
// a rotation about the axis normal to the screen, and the forces N, Q and M only.
constexpr AppVariant kPlaneApp{
    .nodePoint = PlaneNodePoint,
    .placeNode = PlacePlaneNode,
    .askBars = AskPlaneBars,
    .askSupportDirection = AskPlaneSupportDirection,
    .askRotationAxis = AskPlaneRotationAxis,
    .resultsItems = PlaneResultsItems,
    .switchDiagrams = SwitchPlaneDiagrams,
    .nodeItems = PlaneNodeItems,
    .correctNode = CorrectPlaneNode,
    .barItems = PlaneBarItems,
    .barScreenItems = 6,
    .correctBar = CorrectPlaneBar,
    .supportRow = PlaneSupportRow,
    .schemeDrawing = MakePlaneScheme,
};

}  // namespace

// Every kind of bar other than PlaneWithHinges gets the space table. Both tables last as long as
// the program, so the reference may be kept.
const AppVariant& AppVariantOf(const Variant& variant) {
  return variant.bar == BarKind::PlaneWithHinges ? kPlaneApp : kSpaceApp;
}

}  // namespace frame
