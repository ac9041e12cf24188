// Taking back the last object, dropping the stored geometry, and rebuilding it.

#include "base/code_page.h"
#include "base/message_host.h"
#include "objects/object_store.h"

namespace objects {

void ObjectStore::DeleteLastObject() {
  if (counters_.undoKind == 0) {
    base::Alert(screen_, "Последний объект уже удален"_cp);
    return;
  }
  const std::int32_t p = counters_.previousLast;
  const std::int32_t length = cells_.GetInt32Cell(p);
  // The very first record has no record before it: it goes itself.
  const bool first = counters_.last == p;
  const std::int32_t from = first ? p : p + length;
  if (first || (length > 0 && p + length <= counters_.end)) {
    for (std::int32_t a = from; a > 0 && a < counters_.end;) {
      if (!ValidRecord(a)) break;
      const std::int32_t next = current_.next;
      ShowObject(a, false);
      const Attributes attr = ReadAttributes(a);
      SetAttributes(a, kDeleted, attr.colour, attr.level);
      a = next;
    }
    counters_.end = from;
    WriteEnd();
  }
  counters_.last = p;
  counters_.undoKind = 0;
}

void ObjectStore::CompactStore() {
  if (cells_.GetCell(0) <= 0) return;
  const std::int32_t oldEnd = counters_.end;
  std::int32_t w = 1;
  std::int32_t last = 1;
  std::int32_t previous = 1;
  for (std::int32_t r = 1; r > 0 && r < oldEnd;) {
    if (!ValidRecord(r)) break;
    const std::int32_t next = current_.next;
    const std::int32_t f = current_.OwnLength();
    for (std::int32_t i = 2; i < f; ++i) cells_.PutCell(w + i, cells_.GetCell(r + i));
    cells_.PutCell(w, static_cast<float>(f));
    cells_.PutCell(w + 1, 0);
    previous = last;
    last = w;
    w += f;
    r = next;
  }
  counters_.previousLast = previous;
  counters_.last = last;
  counters_.end = w;
  // Addresses moved: what was the last object is no longer one to take back.
  counters_.undoKind = 0;
  WriteEnd();
}

void ObjectStore::RebuildStore() {
  CompactStore();
  const std::int32_t end = counters_.end;
  for (std::int32_t a = 1; a > 0 && a < end;) {
    const std::int32_t next = a + LoadHeader(a).OwnLength();
    StoreGeometry(a);
    a = next;
  }
}

}  // namespace objects
