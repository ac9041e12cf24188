#include "storage/matrix_store.h"

#include <cerrno>
#include <cmath>
#include <string>

#include "base/io_error.h"

namespace storage {
namespace {

constexpr const char* kOverflowName = "MAT.TMP";

std::int16_t CapacityFromEntries(std::int32_t entries, const MatrixStoreVariant& v) {
  const auto root = static_cast<std::int32_t>(std::sqrt(static_cast<double>(entries)));
  const std::int32_t nodes = root / v.dofPerNode;
  return static_cast<std::int16_t>(nodes > v.maxNodeCapacity ? v.maxNodeCapacity : nodes);
}

}  // namespace

MatrixStore::MatrixStore(const MatrixStoreVariant& variant, std::int64_t heapBudget,
                         std::filesystem::path overflowDir)
    : variant_(variant), heapBudget_(heapBudget), overflowPath_(std::move(overflowDir) / kOverflowName) {}

MatrixStore::~MatrixStore() {
  if (overflow_) std::fclose(overflow_);
}

void MatrixStore::ReleaseBlocks() {
  entries_.reset();
  blocks_ = 0;
  inMemory_ = 0;
}

void MatrixStore::Allocate() {
  ReleaseBlocks();
  const std::int64_t blockBytes = 6 * variant_.blockEntries;
  // The free-memory figure is read once; the loop only counts it down.
  std::int64_t running = heapBudget_;
  while (running > blockBytes + kHeapReserve && blocks_ < kMaxBlocks) {
    ++blocks_;
    running -= blockBytes;
  }
  inMemory_ = blocks_ * variant_.blockEntries;
  entries_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(blocks_ * blockBytes));
  nodeCapacity_ = CapacityFromEntries(inMemory_, variant_);

  if (variant_.overflowFile) {
    if (overflow_) std::fclose(overflow_);
    overflow_ = std::fopen(overflowPath_.c_str(), "w+b");
    if (!overflow_)
      throw base::IoError(kOverflowName, errno, "cannot create " + overflowPath_.string());
  }
}

bool MatrixStore::Fits(std::int32_t rows) const {
  if (variant_.overflowFile) return true;
  return static_cast<std::int64_t>(n_) * rows < inMemory_;
}

Float48 MatrixStore::ReadOverflow(std::int32_t item) {
  if (!overflow_) throw base::IoError(kOverflowName, 0, "matrix entry beyond the allocated blocks");
  std::array<std::uint8_t, 6> b{};
  if (std::fseek(overflow_, 6L * item, SEEK_SET) != 0 || std::fread(b.data(), 1, 6, overflow_) != 6)
    throw base::IoError(kOverflowName, errno, "cannot read " + overflowPath_.string());
  return Float48::FromBytes(b);
}

void MatrixStore::WriteOverflow(std::int32_t item, const Float48& v) {
  if (!overflow_) throw base::IoError(kOverflowName, 0, "matrix entry beyond the allocated blocks");
  if (std::fseek(overflow_, 6L * item, SEEK_SET) != 0 ||
      std::fwrite(v.bytes().data(), 1, 6, overflow_) != 6)
    throw base::IoError(kOverflowName, errno, "cannot write " + overflowPath_.string());
}

}  // namespace storage
