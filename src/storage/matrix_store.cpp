/*
 * Sizes the memory of a dense matrix from a heap budget and moves single entries to and from the
 * overflow file. Allocate counts the blocks, takes them in one allocation and derives the node
 * capacity; AllocateForCalculation also opens a new overflow file when the variant has one. Get
 * and Set serve indices below inMemory_ themselves and send the rest to ReadOverflow and
 * WriteOverflow, which throw while no file is open.
 */
#include "storage/matrix_store.h"

#include <cerrno>
#include <cmath>
#include <string>

#include "base/io_cause.h"
#include "base/io_error.h"

namespace storage {
namespace {

constexpr const char* kOverflowName = "MAT.TMP";

// The largest square matrix that fits, in whole nodes: 380 blocks of 1024 give 389120 entries,
// root 623, 623 / 6 = 103, capped at 83.
std::int16_t CapacityFromEntries(std::int32_t entries, const MatrixStoreVariant& v) {
  const auto root = static_cast<std::int32_t>(std::sqrt(static_cast<double>(entries)));
  const std::int32_t nodes = root / v.dofPerNode;
  return static_cast<std::int16_t>(nodes > v.maxNodeCapacity ? v.maxNodeCapacity : nodes);
}

}  // namespace

MatrixStore::MatrixStore(const MatrixStoreVariant& variant, std::int64_t heapBudget,
                         std::filesystem::path overflowDir)
    : variant_(variant), heapBudget_(heapBudget), overflowPath_(std::move(overflowDir) / kOverflowName) {}

MatrixStore::~MatrixStore() { ReleaseOverflow(); }

// "MAT.TMP" stays on disk; a name taken instead is nobody else's to look at and goes.
void MatrixStore::ReleaseOverflow() {
  if (overflow_.Path() != overflowPath_)
    overflow_.Remove();
  else
    overflow_.Close();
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
  // A budget of 20000 with blocks of 3072 bytes runs down to 7712 and stops at 4 blocks, as
  // another needs more than 9072.
  while (running > blockBytes + kHeapReserve && blocks_ < kMaxBlocks) {
    ++blocks_;
    running -= blockBytes;
  }
  inMemory_ = blocks_ * variant_.blockEntries;
  entries_ = std::make_unique<std::uint8_t[]>(static_cast<std::size_t>(blocks_ * blockBytes));
  nodeCapacity_ = CapacityFromEntries(inMemory_, variant_);
}

void MatrixStore::AllocateForCalculation() {
  Allocate();
  if (!variant_.overflowFile) return;
  ReleaseOverflow();
  if (!overflow_.Open(overflowPath_.parent_path(), kOverflowName))
    throw base::IoError(kOverflowName, errno, OverflowPath().string() + ": не создается: " + base::IoCause(errno));
}

bool MatrixStore::Fits(std::int32_t rows) const {
  if (variant_.overflowFile) return true;
  // Indices start at 1, so the last entry has index n * rows itself and must stay below inMemory_.
  // The product is taken in 64 bits.
  return static_cast<std::int64_t>(n_) * rows < inMemory_;
}

// item counts from 0 after the blocks, so item 2 starts at byte 12. An entry past the end of the
// file throws.
Float48 MatrixStore::ReadOverflow(std::int32_t item) {
  std::FILE* file = overflow_.get();
  if (!file) throw base::IoError(kOverflowName, 0, "элемент матрицы за пределами выделенных блоков");
  std::array<std::uint8_t, 6> b{};
  if (std::fseek(file, 6L * item, SEEK_SET) != 0 || std::fread(b.data(), 1, 6, file) != 6)
    throw base::IoError(kOverflowName, errno, OverflowPath().string() + ": ошибка чтения: " + base::IoCause(errno));
  return Float48::FromBytes(b);
}

void MatrixStore::WriteOverflow(std::int32_t item, const Float48& v) {
  std::FILE* file = overflow_.get();
  if (!file) throw base::IoError(kOverflowName, 0, "элемент матрицы за пределами выделенных блоков");
  if (std::fseek(file, 6L * item, SEEK_SET) != 0 || std::fwrite(v.bytes().data(), 1, 6, file) != 6)
    throw base::IoError(kOverflowName, errno, OverflowPath().string() + ": ошибка записи: " + base::IoCause(errno));
}

}  // namespace storage
