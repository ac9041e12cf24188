/*
 * Reckons a bar's area, moments of inertia and torsion value from the dimensions of its
 * cross-section. Both public functions check the number of dimensions, run Compute in long double
 * and pass the result through Rounded to single precision. ComputeSection then refuses what cannot
 * be stored, whereas FaultOf names the first value that is not above zero.
 */
#include "frame/model/section.h"

#include <cmath>
#include <numbers>

namespace frame {
namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

struct Exact {
  long double f = 0, jy = 0, jz = 0, jk = 0;
};

std::size_t DimensionCount(const Variant& variant, SectionKind kind) {
  switch (kind) {
    case SectionKind::Explicit:
      return static_cast<std::size_t>(variant.sectionValues);
    case SectionKind::Pipe:
    case SectionKind::RectangularBar:
      return 2;
    case SectionKind::IBeam:
    case SectionKind::Box:
      return 4;
  }
  return 0;
}

// Space-frame values; the plane frame keeps F and JZ of them. An I-beam or a box whose area is
// not positive has that area alone, as nothing else of it can be reckoned.
Exact Compute(const Variant& variant, SectionKind kind,
                             std::span<const long double> d) {
  switch (kind) {
    case SectionKind::Explicit:
      if (variant.sectionValues == 2) return Exact{d[0], 0, d[1], 0};
      // The dimensions arrive as area, Jz, Jy, torsion, but Exact holds jy before jz, so d[1] and
      // d[2] change places.
      return Exact{d[0], d[2], d[1], d[3]};
    case SectionKind::Pipe: {
      const long double outer = d[0] * d[0], inner = d[1] * d[1];
      const long double j = kPi * std::fabs(outer * outer - inner * inner) / 32;
      return Exact{kPi * std::fabs(outer - inner) / 4, j, j, 2 * j};
    }
    case SectionKind::RectangularBar: {
      const long double h = d[0], w = d[1];
      return Exact{h * w, h * w * w * w / 12, w * h * h * h / 12, h * h * w * w / 12};
    }
    case SectionKind::IBeam: {
      const long double h = d[0], t = d[1], top = d[2], bottom = d[3];
      const long double a = bottom + top + h * t;
      if (a <= 0) return Exact{a, 0, 0, 0};
      const long double c = h * (h * t / 2 + top) / a;  // centroid above the bottom flange
      const long double jy = h * t * t * t / 12;
      // The flanges count as areas at the two ends of h, and a * c * c moves the inertia to the
      // centroid. With h 10, t 1 and both flanges 20, a is 50, c is 5 and jz is 2333.3 - 1250 =
      // 1083.3.
      return Exact{a, jy, h * h * (h * t / 3 + top) - a * c * c, 4 * jy};
    }
    case SectionKind::Box: {
      const long double h = d[0], w = d[1], tv = d[2], th = d[3];
      const long double a = 2 * (tv * h + th * w);
      if (a <= 0) return Exact{a, 0, 0, 0};
      return Exact{a, w * w * (th * w / 6 + tv * h / 2), h * h * (th * w / 2 + tv * h / 6),
                   a * w * h};
    }
  }
  return {};
}

SectionValues Rounded(const Variant& variant, const Exact& exact) {
  SectionValues values{static_cast<float>(exact.f), static_cast<float>(exact.jy),
                       static_cast<float>(exact.jz), static_cast<float>(exact.jk)};
  // Cleared before ComputeSection tests for finite values, so an overflow in jy or jk cannot
  // refuse a plane bar.
  if (variant.sectionValues == 2) values.jy = values.jk = 0;
  return values;
}

std::optional<SectionFault> FirstNonPositive(const Variant& variant, const SectionValues& values) {
  const bool plane = variant.sectionValues == 2;
  const SectionFault used[] = {{"F", values.f}, {plane ? "J" : "Jz", values.jz}, {"Jy", values.jy}, {"Jk", values.jk}};
  // The plane frame stops after F and J, the first two entries. The negated comparison makes NaN a
  // fault too.
  for (std::size_t i = 0; i < (plane ? 2u : 4u); ++i)
    if (!(used[i].value > 0)) return used[i];
  return std::nullopt;
}

}  // namespace

std::optional<SectionValues> ComputeSection(const Variant& variant, SectionKind kind,
                                            std::span<const long double> dims) {
  if (dims.size() < DimensionCount(variant, kind)) return std::nullopt;
  const Exact exact = Compute(variant, kind, dims);
  // The unrounded area decides here, so a tiny positive one that becomes 0 in single precision
  // still passes.
  if ((kind == SectionKind::IBeam || kind == SectionKind::Box) && exact.f <= 0) return std::nullopt;
  const SectionValues values = Rounded(variant, exact);
  // A value beyond single precision would make a bar that no model file can hold.
  for (float v : {values.f, values.jy, values.jz, values.jk})
    if (!std::isfinite(v)) return std::nullopt;
  return values;
}

// An infinite value counts as positive, so an empty answer does not mean that ComputeSection gives
// a section.
std::optional<SectionFault> FaultOf(const Variant& variant, SectionKind kind, std::span<const long double> dims) {
  if (dims.size() < DimensionCount(variant, kind)) return std::nullopt;
  return FirstNonPositive(variant, Rounded(variant, Compute(variant, kind, dims)));
}

}  // namespace frame
