/*
 * Keeps whole copies of the model in a queue, oldest at the front, with a running count of their
 * bytes that decides how many may stay. A change is bracketed by Remember before it and, when it
 * is refused, Discard after it; Undo moves the newest copy back into the model. Leave and Return
 * compare a hash of the input tables, and the copies survive only when it is the same.
 */
#include "frame/app/edit_history.h"

#include <span>

namespace frame {
namespace {

template <class T>
std::size_t TableBytes(const std::vector<T>& table) {
  return table.size() * sizeof(T);
}

// FNV-1a over the parts of the tables in use that the user gives (not the results), so that a
// calculation between two edits keeps the history.
class Fingerprint {
 public:
  template <class T>
  void Add(const std::vector<T>& table, std::int32_t count) {
    // Entries past the count in use are left out and a negative count is taken as 0: a table of 10
    // with a count of 4 is hashed as 4 entries.
    const std::size_t n = std::min(table.size(), static_cast<std::size_t>(std::max(count, 0)));
    Bytes(std::as_bytes(std::span(table.data(), n)));
  }
  template <class T>
  void Add(const T& value) {
    Bytes(std::as_bytes(std::span(&value, 1)));
  }
  std::uint64_t value() const { return hash_; }

 private:
  void Bytes(std::span<const std::byte> bytes) {
    for (const std::byte b : bytes) hash_ = (hash_ ^ static_cast<std::uint64_t>(b)) * 1099511628211ull;
  }
  std::uint64_t hash_ = 14695981039346656037ull;
};

std::uint64_t InputFingerprint(const FrameModel& m) {
  Fingerprint f;
  for (const std::int32_t count : {m.nn, m.nb, m.np, m.ns, m.nlc, m.nm}) f.Add(count);
  f.Add(m.nodes, m.nn);
  f.Add(m.bars, m.nb);
  f.Add(m.panels, m.np);
  f.Add(m.supports, m.ns);
  f.Add(m.moduli, m.nm);
  for (const LoadCase& c : m.cases) {
    f.Add(c.load, m.Equations());
    f.Add(c.supportDisplacement, m.ns);
  }
  return f.value();
}

}  // namespace

std::size_t ModelBytes(const FrameModel& m) {
  std::size_t bytes = sizeof(FrameModel) + m.title.capacity() + TableBytes(m.nodes) + TableBytes(m.bars) +
                      TableBytes(m.panels) + TableBytes(m.supports) + TableBytes(m.moduli) + TableBytes(m.cases);
  for (const LoadCase& c : m.cases)
    bytes += TableBytes(c.load) + TableBytes(c.displacement) + TableBytes(c.barResults) +
             TableBytes(c.supportDisplacement) + TableBytes(c.reaction);
  return bytes;
}

void EditHistory::Remember() {
  const std::size_t size = ModelBytes(model_);
  tooLarge_ = size > budget_;
  if (tooLarge_) {
    // The older copies must go too: an Undo to one of them would take back this change and an
    // earlier one together.
    copies_.clear();
    bytes_ = 0;
    return;
  }
  // Room is made before the copy, from the oldest end: with a budget of 64 MiB and three copies of
  // 20 MiB, a fourth drops one, and 40 + 20 fits.
  while (!copies_.empty() && (copies_.size() >= kLevels || bytes_ + size > budget_)) {
    bytes_ -= ModelBytes(copies_.front());
    copies_.pop_front();
  }
  copies_.push_back(model_);
  bytes_ += size;
}

void EditHistory::Discard() {
  // A model too large to copy left no copy to drop.
  if (tooLarge_ || copies_.empty()) return;
  bytes_ -= ModelBytes(copies_.back());
  copies_.pop_back();
}

bool EditHistory::Undo() {
  if (copies_.empty()) return false;
  std::string title = std::move(model_.title);
  // Counted before the move, which takes the tables out of the copy.
  bytes_ -= ModelBytes(copies_.back());
  model_ = std::move(copies_.back());
  copies_.pop_back();
  model_.title = std::move(title);
  return true;
}

void EditHistory::Leave() { leftAs_ = InputFingerprint(model_); }

void EditHistory::Return() {
  if (InputFingerprint(model_) == leftAs_) return;
  copies_.clear();
  bytes_ = 0;
  tooLarge_ = false;
}

}  // namespace frame
