#pragma once
// Small frames for the solver tests, built item by item, and a matrix store of the frame's
// variant whose overflow file lives in a directory of its own.

#include <filesystem>
#include <memory>

#include "frame/model/frame_model.h"
#include "storage/matrix_store.h"

namespace solver::testing {

struct Section {
  float f = 0.01f, jy = 2e-5f, jz = 1e-5f, jk = 3e-5f;
  float angle = 0;
};

class FrameBuilder {
 public:
  explicit FrameBuilder(const frame::Variant& variant, float modulus = 2e5f);

  int Node(float x, float y, float z = 0);
  // A negative node number marks a hinge at that end (plane frame).
  int Bar(int start, int end, const Section& section = {});
  int Panel(int n1, int n2, int n3, int n4, float thickness);
  int Support(int node, int direction, float displacement = 0);
  // Supports every direction of the node.
  void Fix(int node);
  void Load(int node, int direction, float value);

  frame::FrameModel& model() { return model_; }
  int Equation(int node, int direction) const { return frame::EquationNumber(model_.dof(), node, direction); }

 private:
  frame::FrameModel model_;
};

// Allocated once here; the plane frame's calculation allocates it again itself.
class TestStore {
 public:
  explicit TestStore(const frame::Variant& variant, std::int64_t heapBudget = storage::kDefaultHeapBudget);
  ~TestStore();
  storage::MatrixStore& get() { return *store_; }
  const std::filesystem::path& directory() const { return directory_; }

 private:
  std::filesystem::path directory_;
  std::unique_ptr<storage::MatrixStore> store_;
};

}  // namespace solver::testing
