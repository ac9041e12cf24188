/*
 * Keeps drawing records one after another in float cells and packs each header into a few of them.
 * Cell 0 holds the first free cell, records start at cell 1, and a header stores the distance to
 * the next record, so a walk steps from header to header. Creation writes the record at the end,
 * then moves the counters and the end mark. Two headers stay in memory: the current one, which
 * loading and walking replace, and the last decoded one, which serves repeated reads until a cell
 * is written.
 */
#include "objects/object_store.h"

#include <algorithm>

#include "base/code_page.h"
#include "base/message_host.h"

namespace objects {
// Level takes 8 bits, colour 6, kind 6 and status 4, so the word stays below 2^24 and a float cell
// holds it exactly. Status 1, kind 2, colour 3 and level 4 give 4 + 256 * (3 + 64 * (2 + 64 * 1))
// = 1082116.
std::int32_t PackAttributes(const Attributes& a) {
  return (a.level & 255) + 256 * ((a.colour & 63) + 64 * ((a.kind & 63) + 64 * (a.status & 15)));
}

Attributes UnpackAttributes(std::int32_t word) {
  // A word out of range is brought to the nearest end, so no field can come out negative.
  word = std::clamp(word, 0, kExactCells - 1);
  return {static_cast<std::int16_t>(word / 1048576 % 16), static_cast<std::int16_t>(word / 16384 % 64),
          static_cast<std::int16_t>(word / 256 % 64), static_cast<std::int16_t>(word % 256)};
}

ObjectStore::ObjectStore(storage::PagedArray& cells, storage::PagedBuffer& buffer, storage::TextStore& texts,
                         stack::ValueStack& values, ShapeRenderer& renderer, ui::TextScreen& screen)
    : cells_(cells), buffer_(buffer), texts_(texts), values_(values), renderer_(renderer), screen_(screen) {}

bool ObjectStore::HasRoomFor(std::int32_t r, std::int16_t p, std::int16_t t) const {
  // The separate bound on r keeps a huge count out of the sum. The sum must stay below the limit
  // because WriteEnd also writes a cell at the new end.
  return r >= 0 && p >= 0 && p <= kMaxIntParams && t >= 0 && t <= storage::kMaxTexts - texts_.TextCount() &&
         counters_.highestNumber < kMaxObjectNumber && counters_.count < kMaxObjectNumber &&
         r < kExactCells && counters_.end + kHeaderCells + r + p + t < kExactCells;
}

void ObjectStore::RefuseObject() {
  base::Alert(screen_, "Нет места для нового объекта"_cp);
}

std::int32_t ObjectStore::NewObject(std::int32_t r, std::int16_t p, std::int16_t t) {
  if (!HasRoomFor(r, p, t)) {
    RefuseObject();
    return 0;
  }
  ObjectHeader h;
  h.address = counters_.end;
  h.attributes = {kDisplayed, kNoKind, screen_.DrawingColour(), screen_.Level()};
  h.number = counters_.highestNumber + 1;
  h.r = r;
  h.p = p;
  h.t = t;
  h.next = h.address + h.OwnLength();
  StoreHeader(h);
  // Only the header and the text cells are written here; the cells for reals and integers stay as
  // they were.
  for (std::int16_t i = 0; i < t; ++i) cells_.PutCell(h.Texts() + i, texts_.AppendText(" "));
  // The counters change only once every cell is written.
  counters_.previousLast = counters_.last;
  counters_.last = h.address;
  ++counters_.count;
  counters_.highestNumber = h.number;
  counters_.end = h.next;
  current_ = h;
  WriteEnd();
  return h.address;
}

std::int32_t ObjectStore::AppendRecord(const RecordContent& record) {
  ObjectHeader h;
  h.address = counters_.end;
  h.attributes = record.attributes;
  h.number = record.number;
  h.command = record.command;
  h.r = static_cast<std::int32_t>(record.reals.size());
  h.p = static_cast<std::int16_t>(record.ints.size());
  h.t = static_cast<std::int16_t>(record.texts.size());
  h.next = h.address + h.OwnLength();
  StoreHeader(h);
  // One running cell takes reals, integers and texts in this order, the layout that the readers of
  // a record expect.
  std::int32_t cell = h.Reals();
  for (const float r : record.reals) cells_.PutCell(cell++, r);
  for (const ObjectNumber i : record.ints) cells_.PutCell(cell++, static_cast<float>(i));
  for (const std::string& text : record.texts) cells_.PutCell(cell++, texts_.AppendText(text));
  counters_.previousLast = counters_.last;
  counters_.last = h.address;
  ++counters_.count;
  // A record may carry a number below the highest so far, which must not fall, or NewObject would
  // give a number twice.
  counters_.highestNumber = std::max(counters_.highestNumber, h.number);
  counters_.end = h.next;
  current_ = h;
  WriteEnd();
  return h.address;
}

void ObjectStore::RestoreCounters(const StoreCounters& counters) {
  counters_ = counters;
  WriteEnd();
}

void ObjectStore::WriteEnd() {
  cells_.PutCell(0, static_cast<float>(counters_.end));
  // After RestoreCounters this cell may still hold part of a dropped record, so it is cleared.
  cells_.PutCell(counters_.end, 0);
}

void ObjectStore::RegisterObject(std::int16_t kind) {
  SetKind(counters_.last, kind);
  counters_.undoKind = kind;
}

void ObjectStore::CommitObject(std::int16_t kind) {
  // The kind must be in the record first, because it decides how the geometry is generated.
  RegisterObject(kind);
  StoreGeometry(counters_.last);
}

// The reference is to current_, so the next load changes what it shows; a caller that goes on to
// load other headers must take a copy.
const ObjectHeader& ObjectStore::LoadHeader(std::int32_t a) {
  if (Decoded(a))
    current_ = decoded_;
  else
    DecodeHeader(a, true);
  return current_;
}

// Leaves current_ alone, so reading reals inside a walk does not change the header the walk has
// just loaded.
const ObjectHeader& ObjectStore::Header(std::int32_t a) {
  if (!Decoded(a)) DecodeHeader(a, false);
  return decoded_;
}

void ObjectStore::DecodeHeader(std::int32_t a, bool makeCurrent) {
  using storage::RoundedCell;
  float c[kHeaderCells];
  cells_.GetCells(a, kHeaderCells, c);
  const std::int32_t next = a + RoundedCell<std::int32_t>(c[kLengthCell]);
  const std::int32_t geometryOffset = RoundedCell<std::int32_t>(c[kGeometryCell]);
  const Attributes attributes = UnpackAttributes(RoundedCell<std::int32_t>(c[kAttributeCell]));
  const auto reserved = RoundedCell<std::int16_t>(c[kReservedCell]);
  const ObjectNumber number = RoundedCell<std::int32_t>(c[kNumberCell]);
  const auto command = RoundedCell<std::int32_t>(c[kCommandCell]);
  const std::int32_t r = RoundedCell<std::int32_t>(c[kRealCountCell]);
  const auto counts = RoundedCell<std::int32_t>(c[kCountsCell]);
  // Each copy field by field: one read back whole while its fields are being stored stalls.
  const auto fill = [&](ObjectHeader& h) {
    h.address = a;
    h.next = next;
    h.geometryOffset = geometryOffset;
    h.attributes = attributes;
    h.reservedA = static_cast<std::int16_t>(reserved % 10);
    h.reservedB = static_cast<std::int16_t>(reserved / 10);
    h.number = number;
    h.command = static_cast<std::int16_t>(command % 256);
    h.commandHigh = static_cast<std::int16_t>(command / 256);
    h.r = r;
    // Two counts share a cell: 515 gives p = 3 and t = 2, so p must stay below 256 to be read
    // back.
    h.p = static_cast<std::int16_t>(counts % 256);
    h.t = static_cast<std::int16_t>(counts / 256);
  };
  fill(decoded_);
  if (makeCurrent) fill(current_);
  // The write count marks the age of the copy: a later cell write makes Decoded refuse it, even
  // one to another record.
  decodedWrites_ = cells_.WriteCount();
}

void ObjectStore::StoreHeader(const ObjectHeader& h) {
  const std::int32_t a = h.address;
  cells_.PutCell(a + kLengthCell, static_cast<float>(h.next - a));
  cells_.PutCell(a + kGeometryCell, static_cast<float>(h.geometryOffset));
  cells_.PutCell(a + kAttributeCell, static_cast<float>(PackAttributes(h.attributes)));
  cells_.PutCell(a + kReservedCell, static_cast<float>(10 * h.reservedB + h.reservedA));
  cells_.PutCell(a + kNumberCell, static_cast<float>(h.number));
  cells_.PutCell(a + kCommandCell, static_cast<float>(256 * h.commandHigh + h.command));
  cells_.PutCell(a + kRealCountCell, static_cast<float>(h.r));
  cells_.PutCell(a + kCountsCell, static_cast<float>(256 * h.t + h.p));
}

Attributes ObjectStore::ReadAttributes(std::int32_t address) {
  if (Decoded(address)) return decoded_.attributes;
  return UnpackAttributes(cells_.GetInt32Cell(address + kAttributeCell));
}

void ObjectStore::SetAttributes(std::int32_t address, std::int16_t status, std::int16_t colour,
                                std::int16_t level) {
  const Attributes old = ReadAttributes(address);
  // The kind comes from the record. current_ is not altered here and keeps the old attributes
  // until the record is loaded again.
  cells_.PutCell(address + kAttributeCell,
                 static_cast<float>(PackAttributes({static_cast<std::int16_t>(status & 15), old.kind, colour, level})));
}

void ObjectStore::SetKind(std::int32_t address, std::int16_t kind) {
  Attributes a = ReadAttributes(address);
  a.kind = kind;
  cells_.PutCell(address + kAttributeCell, static_cast<float>(PackAttributes(a)));
}

// A record may be longer than its own cells, since stored geometry can follow them, but not
// shorter. Loading makes its header current, which NextObject relies on for the step to the next
// record.
bool ObjectStore::ValidRecord(std::int32_t address) {
  const ObjectHeader& h = LoadHeader(address);
  return h.next > address && h.next <= counters_.end && h.r >= 0 && h.OwnLength() <= h.next - address;
}

void ObjectStore::FirstObject() { cursor_ = cells_.GetCell(0) > 0 ? 1 : 0; }

bool ObjectStore::NextObject(std::int32_t& address) {
  if (cursor_ >= counters_.end || cursor_ < 1) return false;
  address = cursor_;
  // A record that does not lead forward inside the store ends the walk.
  if (!ValidRecord(address)) {
    cursor_ = counters_.end;
    return false;
  }
  // The cursor moves on before the caller sees the record, so loading another header inside the
  // loop does not disturb the walk.
  cursor_ = current_.next;
  return true;
}

std::int32_t ObjectStore::FindObject(ObjectNumber number) {
  std::int32_t found = 0;
  // The search starts at the first record, so its cost grows with the store and the first match
  // wins. The cursor is put back for a caller in the middle of a walk, but current_ stays at the
  // last record looked at.
  const std::int32_t saved = cursor_;
  FirstObject();
  std::int32_t address = 0;
  while (NextObject(address))
    if (current_.number == number) {
      found = address;
      break;
    }
  cursor_ = saved;
  return found;
}

std::vector<ObjectNumber> ObjectStore::GetIntParams(std::int32_t address) {
  const ObjectHeader h = LoadHeader(address);
  std::vector<float> cells(static_cast<std::size_t>(std::max<std::int16_t>(h.p, 0)));
  cells_.GetCells(h.Ints(), static_cast<std::int32_t>(cells.size()), cells.data());
  std::vector<ObjectNumber> numbers(cells.size());
  std::transform(cells.begin(), cells.end(), numbers.begin(), storage::RoundedCell<ObjectNumber>);
  return numbers;
}

std::vector<float> ObjectStore::GetReals(std::int32_t address, std::int32_t count) {
  const std::span<const float> reals = Reals(address, count);
  return {reals.begin(), reals.end()};
}

std::span<const float> ObjectStore::Reals(std::int32_t address, std::int32_t count) {
  const ObjectHeader& h = Header(address);
  // A negative r would give std::clamp an upper bound below the lower one. With count 13 and r =
  // 9, nine reals are read.
  const std::int32_t n = std::clamp(count, 0, std::max(h.r, 0));
  if (reals_.size() < static_cast<std::size_t>(n)) reals_.resize(static_cast<std::size_t>(n));
  cells_.GetCells(h.Reals(), n, reals_.data());
  return {reals_.data(), static_cast<std::size_t>(n)};
}

}  // namespace objects
