#pragma once
// Flat-shaded triangles and quadrilaterals on the shading ramps of the palette: the shade
// follows the angle between the surface and the viewing direction.

#include <array>

#include "display/device/graphics_device.h"
#include "display/view/view.h"

namespace display {

// The palette index for a surface of unit normal `normal` in the device's current ramp.
int ShadeColour(const View& view, const ShadingParameters& shading, const Vec3& normal);

// Fills the projected triangle row by row in its shade; the device's colour is left at it.
void ShadedTriangle(GraphicsDevice& device, const View& view, const Vec3& p1, const Vec3& p2,
                    const Vec3& p3);

using Triangle = std::array<Vec3, 3>;

// The two triangles of the quadrilateral, split along its shorter diagonal (p2-p4 when the
// diagonals are equal).
std::array<Triangle, 2> SplitQuad(const Vec3& p1, const Vec3& p2, const Vec3& p3, const Vec3& p4);
void ShadedQuad(GraphicsDevice& device, const View& view, const Vec3& p1, const Vec3& p2,
                const Vec3& p3, const Vec3& p4);

}  // namespace display
