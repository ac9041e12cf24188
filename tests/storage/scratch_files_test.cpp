// The scratch files of the paged stores: gone when their stores go away; created where they
// cannot be or written to a full disk, each gives base::IoError naming the file, and what the
// store already held stays readable.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "base/io_error.h"
#include "paged_fixture.h"
#include "storage/paged_array.h"
#include "storage/paged_buffer.h"
#include "storage/scratch_file.h"
#include "storage/text_store.h"

namespace {

// Bundles three stores over one folder, so a test can drive them together and end them together.
// Members are built in declaration order and destroyed in reverse, so values has to stay above
// paged, whose constructor is handed it.
struct Stores {
  Stores(storage::StoreHost& host, const std::filesystem::path& dir)
      : paged(values, host, storage::kPageBytes, dir),
        buf(
            host, [] { return 3; }, dir),
        txt(dir) {}
  stack::ValueStack values;
  storage::PagedArray paged;
  storage::PagedBuffer buf;
  storage::TextStore txt;
};

// One scratch file and the steps that provoke it. keepInMemory fills the last place that needs no
// file, overflow writes the place after it, and checkMemory reads the first value back, so it is
// only meaningful once keepInMemory has run.
struct ScratchCase {
  const char* file;
  std::function<void(Stores&)> keepInMemory;
  std::function<void(Stores&)> overflow;
  std::function<void(Stores&)> checkMemory;
};

// Each pair straddles a boundary: cells 5399 and 5400, points 1400 and 1401, segments 200 and 201.
// The text case starts at position 1 and jumps straight to byte 8000. Points and segments share
// one buffer but overflow into separate files.
const ScratchCase kCases[] = {
    {"MAS.TMP", [](Stores& s) { s.paged.PutCell(5399, 4); }, [](Stores& s) { s.paged.PutCell(5400, 1); },
     [](Stores& s) { EXPECT_EQ(s.paged.GetCell(5399), 4.0f); }},
    {"BUF.TMP", [](Stores& s) { s.buf.PutPoint(1400, 4, 5, 6); },
     [](Stores& s) { s.buf.PutPoint(1401, 1, 1, 1); },
     [](Stores& s) {
       stack::Triple p;
       EXPECT_TRUE(s.buf.GetPoint(1400, p));
       EXPECT_EQ(p, (stack::Triple{4, 5, 6}));
     }},
    {"BUFN.TMP", [](Stores& s) { s.buf.PutSegment(200, 4, 1, 2); },
     [](Stores& s) { s.buf.PutSegment(201, 1, 1, 1); },
     [](Stores& s) {
       storage::Segment seg;
       EXPECT_TRUE(s.buf.GetSegment(200, seg));
       EXPECT_EQ(seg, (storage::Segment{4, 1, 2}));
     }},
    {"TXT.TMP", [](Stores& s) { s.txt.AppendText("abc"); }, [](Stores& s) { s.txt.PutByte(8000, 1); },
     [](Stores& s) { EXPECT_EQ(s.txt.GetText(1), "abc"); }},
};

class ScratchFiles : public paged_test::ScratchDir {};

TEST_F(ScratchFiles, AreDeletedWhenTheirStoresGoAway) {
  {
    // The inner block ends the stores before the folder is checked, while the fixture still keeps
    // the folder itself.
    Stores stores(host, dir);
    for (const ScratchCase& c : kCases) c.overflow(stores);
    for (const ScratchCase& c : kCases) EXPECT_TRUE(std::filesystem::exists(dir / c.file)) << c.file;
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir));
}

// Another program working in the same folder holds every name: each store writes a file of its
// own, reads back its own values, and leaves the other program's files as they were.
TEST_F(ScratchFiles, LeaveTheNamesThatAnotherRunHoldsToIt) {
  // Declared outside the inner block so that the names stay held for the stores' whole life and
  // the files can still be measured afterwards.
  std::vector<std::unique_ptr<storage::ScratchFile>> held;
  for (const ScratchCase& c : kCases) {
    held.push_back(std::make_unique<storage::ScratchFile>());
    ASSERT_TRUE(held.back()->Open(dir, c.file)) << c.file;
    std::fputs("another run's", held.back()->get());
    // Flushed so that the 13 bytes are on disk when the size is compared at the end.
    std::fflush(held.back()->get());
  }
  {
    Stores stores(host, dir);
    for (const ScratchCase& c : kCases) c.keepInMemory(stores);
    // All memory values go in before the first overflow, so checkMemory also shows that one
    // store's overflow leaves the others' values alone.
    for (const ScratchCase& c : kCases) c.overflow(stores);
    for (const ScratchCase& c : kCases) c.checkMemory(stores);
    // Four held files plus four of the stores' own under other names make 8; once the stores are
    // gone, 4 remain.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2 * std::size(kCases));
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), std::size(kCases));
  for (const auto& file : held) EXPECT_EQ(std::filesystem::file_size(file->Path()), 13u) << file->Path();
}

class ScratchFailure : public paged_test::ScratchDir, public ::testing::WithParamInterface<ScratchCase> {
 protected:
  // Building the stores and keepInMemory run outside the try block, so an unusable folder must not
  // matter until overflow needs the file. The error has to come from that very call, and
  // checkMemory then reads from the same store after its failure.
  void ExpectIoError(const std::filesystem::path& storeDir, const std::string& cause) {
    const ScratchCase& c = GetParam();
    Stores stores(host, storeDir);
    c.keepInMemory(stores);
    try {
      c.overflow(stores);
      ADD_FAILURE() << "no error for " << c.file;
    } catch (const base::IoError& e) {
      EXPECT_EQ(e.place(), c.file);
      EXPECT_NE(e.code(), 0);
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(": " + cause), std::string::npos) << e.what();
    }
    c.checkMemory(stores);
  }
};

// A missing folder is reported rather than replaced by the temporary folder.
TEST_P(ScratchFailure, ADirectoryThatDoesNotExist) { ExpectIoError(dir / "missing", "файл не найден"); }

TEST_P(ScratchFailure, AFullDisk) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  // The link bears the store's own file name, so opening succeeds and the writes fail for lack of
  // space. Removing the test's folder deletes the link, not the device.
  std::filesystem::create_symlink("/dev/full", dir / GetParam().file);
  ExpectIoError(dir, "диск полон");
}

INSTANTIATE_TEST_SUITE_P(Files, ScratchFailure, ::testing::ValuesIn(kCases), [](const auto& info) {
  // Test names may not contain a dot, so "MAS.TMP" becomes "MAS".
  std::string name = info.param.file;
  return name.substr(0, name.find('.'));
});

}  // namespace
