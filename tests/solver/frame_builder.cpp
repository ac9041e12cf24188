/*
 * Fills a frame model item by item and gives a test a matrix store in a temporary directory of its
 * own. Each add raises the model's counter first, so items are numbered from 1, and returns that
 * number for later calls. Bars and panels take material 1, whose modulus the constructor sets.
 */
#include "frame_builder.h"

#include <unistd.h>

#include <cstdint>
#include <string>

namespace solver::testing {

FrameBuilder::FrameBuilder(const frame::Variant& variant, float modulus) : model_(variant) {
  model_.modulus(1) = modulus;
}

int FrameBuilder::Node(float x, float y, float z) {
  ++model_.nn;
  model_.node(model_.nn) = {x, y, z};
  return model_.nn;
}

int FrameBuilder::Bar(int start, int end, const Section& section) {
  ++model_.nb;
  frame::Bar& b = model_.bar(model_.nb);
  b.start = static_cast<std::int16_t>(start);
  b.end = static_cast<std::int16_t>(end);
  b.material = 1;
  b.angle = section.angle;
  b.f = section.f;
  b.jy = section.jy;
  b.jz = section.jz;
  b.jk = section.jk;
  return model_.nb;
}

int FrameBuilder::Panel(int n1, int n2, int n3, int n4, float thickness) {
  ++model_.np;
  frame::Panel& p = model_.panel(model_.np);
  const int nodes[4] = {n1, n2, n3, n4};
  // Corner numbers are narrowed to one byte, so panels can only join nodes up to 255.
  for (int c = 0; c < 4; ++c) p.nodes[c] = static_cast<std::uint8_t>(nodes[c]);
  p.material = 1;
  p.thickness = thickness;
  return model_.np;
}

int FrameBuilder::Support(int node, int direction, float displacement) {
  ++model_.ns;
  model_.support(model_.ns).equation = static_cast<std::int16_t>(Equation(node, direction));
  model_.loadCase(1).supportDisplacement[static_cast<std::size_t>(model_.ns - 1)] = displacement;
  return model_.ns;
}

void FrameBuilder::Fix(int node) {
  for (int d = 1; d <= model_.dof(); ++d) Support(node, d);
}

void FrameBuilder::Load(int node, int direction, float value) {
  // Loads accumulate in case 1: 5 and then 3 on one direction give 8.
  model_.load(1, Equation(node, direction)) += value;
}

TestStore::TestStore(const frame::Variant& variant, std::int64_t heapBudget) {
  // Tests run in parallel processes, and a test may hold more than one store.
  directory_ =
      std::filesystem::temp_directory_path() / ("solver_test_" + std::to_string(getpid()) + "_" +
                                                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(directory_);
  store_ = std::make_unique<storage::MatrixStore>(variant.store, heapBudget, directory_);
  store_->Allocate();
}

TestStore::~TestStore() {
  // The store goes before the directory that holds its overflow file; the error code keeps a
  // failed removal from throwing out of the destructor.
  store_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(directory_, ignored);
}

}  // namespace solver::testing
