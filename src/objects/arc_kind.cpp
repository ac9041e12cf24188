// Arcs: a circle's part in the plane of two unit axes, generated once and stored.

#include <cmath>
#include <numbers>

#include "base/code_page.h"
#include "objects/kinds.h"

namespace objects {
namespace {

// The record holds the centre (0-2), the two axes (3-5 and 6-8), the radius (9), the start and end
// angles (10, 11) and the point count (12).
constexpr std::int32_t kArcReals = 13;
// The constant tolerance of the interior step when the record gives no point count.
constexpr long double kInteriorTolerance = 0.5L;

void GenerateArc(ObjectStore& store, std::int32_t address) {
  const std::vector<float> c = store.GetReals(address, kArcReals);
  // The size is tested before c[12] is touched, and the count before lround, which needs a value
  // that fits. A negative count passes and gets the default below.
  if (c.size() < kArcReals || !std::isfinite(c[12]) || std::fabs(c[12]) > storage::kMaxShapePoints - 1) return;
  const long double cx = c[0], cy = c[1], cz = c[2];
  const long double ux = c[3], uy = c[4], uz = c[5];
  const long double vx = c[6], vy = c[7], vz = c[8];
  const long double rho = c[9], a0 = c[10], a1 = c[11];
  const long n = std::lround(c[12]);
  storage::PagedBuffer& buffer = store.Buffer();
  auto add = [&](long double p, long double q) {
    buffer.AddPoint(static_cast<float>(cx + p * ux + q * vx), static_cast<float>(cy + p * uy + q * vy),
                    static_cast<float>(cz + p * uz + q * vz));
  };
  // k counts steps, not points: 5 points make 4 steps, with three points between the ends.
  long k = n - 1;
  if (n <= 1) {
    // This is the arc length over 8. A radius of 10 and a sweep of pi give 3.9, cut to 3, plus 4:
    // 7 steps, unless the cap is lower. NaN must not reach the cast.
    const long double steps = std::fabs((a1 - a0) * rho) / (16 * kInteriorTolerance);
    k = std::isfinite(steps) && steps < kMaxDefaultArcPoints - 4 ? static_cast<long>(steps) + 4
                                                                  : kMaxDefaultArcPoints;
  }
  buffer.StartPolyline();
  add(rho * std::cos(a0), rho * std::sin(a0));
  const long double delta = (a1 - a0) / static_cast<long double>(k);
  const long double cd = std::cos(delta), sd = std::sin(delta);
  long double p = rho * std::cos(a0), q = rho * std::sin(a0);
  // Turns the previous point by delta, which saves a sine and cosine for each point. The new p
  // waits in p2 because q still needs the old one.
  for (long i = 2; i <= k; ++i) {
    const long double p2 = p * cd - q * sd;
    q = p * sd + q * cd;
    p = p2;
    add(p, q);
  }
  // Reckoned from a1 itself, so the rounding gathered in the loop does not shift the end point.
  add(rho * std::cos(a1), rho * std::sin(a1));
  buffer.EndShape();
}

std::string CheckArc(std::span<const float> reals, std::int16_t p, std::int16_t t) {
  if (std::string wrong = ExactReals(kArcReals, "дуги")(reals, p, t); !wrong.empty()) return wrong;
  // The negated range refuses NaN as well; 0 is allowed, as it asks GenerateArc for its own step
  // count.
  if (!(reals[12] >= 0 && reals[12] <= storage::kMaxShapePoints))
    return "число точек дуги от 0 до " + std::to_string(storage::kMaxShapePoints);
  return {};
}

}  // namespace

void RegisterArcKind(KindTable& kinds) { kinds.Register(kArcKind, {"ARC", true, GenerateArc, {}, CheckArc}); }

std::int32_t NewArc(ObjectStore& store) { return NewFromStack(store, kArcReals); }

std::int16_t DefaultArcPoints(double rho, double sweep, double tolerance) {
  // A chord over angle s leaves its arc by about rho * s * s / 8, so x is the sweep divided by the
  // step that reaches the tolerance. Radius 100, tolerance 0.5 and sweep pi give 5 * 3.14 = 15.7,
  // hence 16.
  const long double x = std::sqrt(std::fabs(static_cast<long double>(rho)) / tolerance / 8) *
                        std::fabs(static_cast<long double>(sweep));
  // NaN and the infinities fail the comparison too.
  if (!(x < kMaxDefaultArcPoints - 1)) return kMaxDefaultArcPoints;
  return static_cast<std::int16_t>(static_cast<int>(x) + 1);
}

void ArcPointCount(stack::ValueStack& values, float tolerance, ui::Prompts* prompts) {
  values.RequireDepth(3);
  const float a1 = values.PopReal();
  float a0 = values.PopReal();
  const float rho = values.PopReal();
  // Makes the arc run upwards: 3 to 1 becomes -3.28 to 1, and equal angles become a full circle.
  // The shifted angle is what goes back on the stack.
  if (a0 >= a1) a0 = static_cast<float>(a0 - 2 * std::numbers::pi);
  std::int16_t n = DefaultArcPoints(rho, static_cast<double>(a1) - a0, tolerance);
  if (prompts) prompts->PromptInteger("Число точек="_cp, n);
  // Also bounds a typed number; at least 2 keeps GenerateArc from choosing its own count.
  n = std::clamp<std::int16_t>(n, 2, storage::kMaxShapePoints);
  values.PushReal(rho);
  values.PushReal(a0);
  values.PushReal(a1);
  values.PushReal(n);
}

}  // namespace objects
