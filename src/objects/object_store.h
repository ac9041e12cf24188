#pragma once
// The drawing objects: a display list of variable-length records in the paged array, their
// texts in the text store. The geometry that is drawn is produced on demand into the shape
// buffer by the procedure of the object's kind; kinds whose generation is costly keep it
// behind their record once it is made.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "objects/kind_table.h"
#include "objects/object_record.h"
#include "objects/shape_renderer.h"
#include "stack/value_stack.h"
#include "storage/paged_array.h"
#include "storage/paged_buffer.h"
#include "storage/text_store.h"
#include "ui/text_screen.h"

namespace objects {

// Counters of the whole store.
struct StoreCounters {
  std::int32_t end = 1;            // the first free cell
  std::int32_t last = 1;           // the most recently created record
  std::int32_t previousLast = 1;  // `last` before the most recent creation
  ObjectNumber highestNumber = 0;
  ObjectNumber count = 0;      // objects created, never decreased
  std::int16_t undoKind = 0;  // kind of the last committed object; 0: nothing to undo
  friend bool operator==(const StoreCounters&, const StoreCounters&) = default;
};

// A whole record as a drawing file gives it.
struct RecordContent {
  Attributes attributes;
  ObjectNumber number = 0;
  std::int16_t command = 0;
  std::vector<float> reals;
  std::vector<ObjectNumber> ints;
  std::vector<std::string> texts;
};

class ObjectStore {
 public:
  // The store starts empty, with the default kind table; RegisterKinds (kinds.h) fills it.
  // New objects take the screen's drawing colour and level.
  ObjectStore(storage::PagedArray& cells, storage::PagedBuffer& buffer, storage::TextStore& texts,
              stack::ValueStack& values, ShapeRenderer& renderer, ui::TextScreen& screen);
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  KindTable& Kinds() { return kinds_; }
  storage::PagedArray& Cells() { return cells_; }
  storage::PagedBuffer& Buffer() { return buffer_; }
  storage::TextStore& Texts() { return texts_; }
  stack::ValueStack& Values() { return values_; }
  ShapeRenderer& Renderer() { return renderer_; }
  ui::TextScreen& Screen() { return screen_; }

  const StoreCounters& Counters() const { return counters_; }
  std::int32_t End() const { return counters_.end; }
  std::int32_t LastObject() const { return counters_.last; }

  // --- Creation ---

  // Appends an empty record of R reals, P integers and T texts (each text a blank in the text
  // store) and makes it the current header; returns its address. A record that the numbers or
  // the cells cannot carry is refused with a message and gives 0, the store unchanged.
  std::int32_t NewObject(std::int32_t r, std::int16_t p, std::int16_t t);
  // The kind of the last object, which becomes the one to undo.
  void RegisterObject(std::int16_t kind);
  // RegisterObject, then StoreGeometry of the last object (which draws it).
  void CommitObject(std::int16_t kind);
  // Whether an object of that many cells can still be created (see NewObject).
  bool HasRoomFor(std::int32_t r, std::int16_t p, std::int16_t t) const;
  // Appends a record that the caller has checked against HasRoomFor and its kind; its
  // number must be unused. It becomes the last object; nothing is drawn or undone.
  std::int32_t AppendRecord(const RecordContent& record);
  // The counters as they were before an import that failed halfway; the cells behind the
  // end are free again.
  void RestoreCounters(const StoreCounters& counters);

  // A drawing file's own numbers: the next object is numbered above them.
  void RaiseHighestNumber(ObjectNumber number) {
    counters_.highestNumber = std::max(counters_.highestNumber, number);
  }
  // Shows why the next object cannot be created.
  void RefuseObject();

  // --- Headers and attributes ---

  const ObjectHeader& LoadHeader(std::int32_t address);
  void StoreHeader(const ObjectHeader& header);
  ObjectHeader& Current() { return current_; }
  Attributes ReadAttributes(std::int32_t address);
  // Keeps the kind; status modulo 16.
  void SetAttributes(std::int32_t address, std::int16_t status, std::int16_t colour, std::int16_t level);
  void SetKind(std::int32_t address, std::int16_t kind);

  // 0 when no record has that number.
  std::int32_t FindObject(ObjectNumber number);
  std::vector<ObjectNumber> GetIntParams(std::int32_t address);
  // The reals of a record, at most `count` of them: the kind procedures read through here so
  // that nothing beyond the record's R cells is read.
  std::vector<float> GetReals(std::int32_t address, std::int32_t count);
  // The same in a buffer of the store's, valid until the next call: nothing is allocated.
  std::span<const float> Reals(std::int32_t address, std::int32_t count);

  // --- Traversal ---

  void FirstObject();
  // The next record's address, its header current; false at the end.
  bool NextObject(std::int32_t& address);
  // The traversal cursor, for callers that load other headers inside a loop.
  std::int32_t Cursor() const { return cursor_; }
  void SetCursor(std::int32_t cursor) { cursor_ = cursor; }
  // Calls visit(address) for every record, the cursor kept around each call.
  template <class Visit>
  void ForEachObject(Visit visit) {
    const std::int32_t saved = cursor_;
    FirstObject();
    std::int32_t address = 0;
    while (NextObject(address)) {
      const std::int32_t next = cursor_;
      visit(address);
      cursor_ = next;
    }
    cursor_ = saved;
  }

  // --- Geometry and drawing ---

  // The record's geometry becomes the current shape: read back when stored, else generated.
  void LoadGeometry(std::int32_t address);
  // Generates and appends the geometry of kinds that store it, then draws the object.
  void StoreGeometry(std::int32_t address);
  // In the object's colour, or in colour 0 to erase it.
  void ShowObject(std::int32_t address, bool visible);
  void FlashObject(std::int32_t address);
  // Every displayed object; on the screen a waiting key stops the drawing.
  void RedrawObjects();

  // --- Undo and maintenance ---

  // Takes back the most recently created object (one level).
  void DeleteLastObject();
  // Drops all stored geometry; records of every status keep their numbers.
  void CompactStore();
  // CompactStore, then stores and draws every object's geometry anew.
  void RebuildStore();

 private:
  void WriteEnd();
  bool ValidRecord(std::int32_t address);
  // Whether the header at the address is decoded and no cell was written since.
  bool Decoded(std::int32_t address) const {
    return decoded_.address == address && decodedWrites_ == cells_.WriteCount();
  }
  // The header without making it current; valid until another is decoded.
  const ObjectHeader& Header(std::int32_t address);
  void DecodeHeader(std::int32_t address, bool makeCurrent);
  // The geometry block at cell g into the shape buffer; false when it does not fit the store.
  bool ReadStoredGeometry(std::int32_t g);
  void DrawObject(std::int32_t address);

  storage::PagedArray& cells_;
  storage::PagedBuffer& buffer_;
  storage::TextStore& texts_;
  stack::ValueStack& values_;
  ShapeRenderer& renderer_;
  ui::TextScreen& screen_;
  KindTable kinds_;
  StoreCounters counters_;
  ObjectHeader current_;
  // The last header decoded, so that one visit of a record decodes it once.
  ObjectHeader decoded_;
  std::uint64_t decodedWrites_ = ~std::uint64_t{0};
  std::int32_t cursor_ = 0;
  // Reused by every read, so that a redraw allocates nothing per object.
  std::vector<float> reals_, geometry_;
  std::vector<std::int32_t> segmentFirsts_;
};

}  // namespace objects
