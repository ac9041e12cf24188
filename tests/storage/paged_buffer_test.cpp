/*
 * Exercises the buffer that holds one shape's points, segments and labels. A shape is built by
 * BeginShape, then points, polylines or pieces and labels, and EndShape closes it with a marker
 * segment after the last counted one. Points up to 1400 and segments up to 200 stay in memory;
 * later ones go to BUF.TMP and BUFN.TMP, opened at the first such write. The tests read back
 * through the Get calls or straight from the files, and the host's event list shows which notices
 * appeared.
 */
#include "storage/paged_buffer.h"

#include <gtest/gtest.h>

#include "base/io_error.h"
#include "paged_fixture.h"

namespace {

using paged_test::ItemOnDisk;
using storage::PagedBuffer;
using storage::Segment;

class PagedBufferTest : public paged_test::ScratchDir {
 protected:
  int drawingColour = 5;
  // The buffer asks for the colour through this callback, so a test changes it by assigning
  // drawingColour. A shape picks up the new value only at its BeginShape.
  PagedBuffer buf{host, [this] { return drawingColour; }, dir};
};

TEST_F(PagedBufferTest, Point1401IsTheFirstInTheFileAtItemsFourToSix) {
  buf.BeginShape();
  // Quarters and halves are exact in a float at this size, so the comparisons below can demand
  // equality.
  for (int k = 1; k <= 1402; ++k) buf.AddPoint(static_cast<float>(k), k + 0.25f, k + 0.5f);
  EXPECT_EQ(buf.PointCount(), 1402);
  EXPECT_EQ(host.events, (std::vector<std::string>{"show 0 BUF_PUT-Открытие файла", "pause 500"}));
  const auto file = dir / "BUF.TMP";
  buf.Flush();
  // Point k starts at item 3 * (k - 1400) + 1: point 1401 fills items 4 to 6 and point 1402 items
  // 7 to 9.
  EXPECT_EQ(ItemOnDisk<float>(file, 4), 1401.0f);
  EXPECT_EQ(ItemOnDisk<float>(file, 5), 1401.25f);
  EXPECT_EQ(ItemOnDisk<float>(file, 6), 1401.5f);
  EXPECT_EQ(ItemOnDisk<float>(file, 9), 1402.5f);

  stack::Triple p;
  for (std::int16_t k : {1, 1400, 1401, 1402}) {
    ASSERT_TRUE(buf.GetPoint(k, p)) << k;
    EXPECT_EQ(p, (stack::Triple{static_cast<float>(k), k + 0.25f, k + 0.5f})) << k;
  }
}

TEST_F(PagedBufferTest, Segment201IsTheFirstInTheFileAtItemsThreeToFive) {
  buf.BeginShape();
  // The point comes before the polyline in each round, so segment k starts at point k + 1.
  for (int k = 1; k <= 201; ++k) {
    buf.AddPoint(0, 0, 0);
    buf.StartPolyline();
  }
  EXPECT_EQ(host.events, (std::vector<std::string>{"show 0 BUF_PUTNA-Открытие файла", "pause 500"}));
  const auto file = dir / "BUFN.TMP";
  // Segment k starts at item 3 * (k - 200), with first point, kind and colour in that order.
  // Unlike the point test, this one reads the disk without a Flush.
  EXPECT_EQ(ItemOnDisk<std::int16_t>(file, 3), 202);  // first point: after 201 points
  EXPECT_EQ(ItemOnDisk<std::int16_t>(file, 4), 1);
  EXPECT_EQ(ItemOnDisk<std::int16_t>(file, 5), 5);

  Segment s;
  ASSERT_TRUE(buf.GetSegment(200, s));
  EXPECT_EQ(s, (Segment{201, 1, 5}));
  ASSERT_TRUE(buf.GetSegment(201, s));
  EXPECT_EQ(s, (Segment{202, 1, 5}));
}

TEST_F(PagedBufferTest, AShapeWithNoPointsIsOneEmptySegment) {
  buf.BeginShape();
  buf.StartPolyline();
  buf.EndShape();
  EXPECT_EQ(buf.SegmentCount(), 1);
  Segment first, marker;
  ASSERT_TRUE(buf.GetSegment(1, first));
  ASSERT_TRUE(buf.GetSegment(2, marker));
  EXPECT_EQ(first, (Segment{1, 1, 5}));
  // The marker's first point is the point count plus one, here 0 + 1, which makes it equal to the
  // empty segment before it. It is not included in SegmentCount.
  EXPECT_EQ(marker, (Segment{1, 1, 5}));
}

TEST_F(PagedBufferTest, PiecesAfterThreePointsStoreMinusFourAndTheMarkerCopiesTheLastSegment) {
  buf.BeginShape();
  drawingColour = 9;  // the shape keeps the colour it began with
  for (int k = 0; k < 3; ++k) buf.AddPoint(0, 0, 0);
  buf.StartPieces();
  buf.AddPoint(1, 1, 1);
  buf.AddPoint(2, 2, 2);
  buf.EndShape();
  Segment pieces, marker;
  ASSERT_TRUE(buf.GetSegment(1, pieces));
  ASSERT_TRUE(buf.GetSegment(2, marker));
  // Pieces store their first point negated: three points precede them, so they start at point 4
  // and hold -4. The marker takes over kind and colour but keeps a positive number, 5 + 1 = 6.
  EXPECT_EQ(pieces, (Segment{-4, 2, 5}));
  EXPECT_EQ(marker, (Segment{6, 2, 5}));
  EXPECT_EQ(buf.SegmentCount(), 1);
}

TEST_F(PagedBufferTest, BeginShapeRestartsTheCountsAndTakesTheCurrentColour) {
  buf.BeginShape();
  buf.StartPolyline();
  buf.AddPoint(1, 2, 3);
  buf.AddLabel("A", {}, 1);
  drawingColour = 12;
  buf.BeginShape();
  EXPECT_EQ(buf.PointCount(), 0);
  EXPECT_EQ(buf.SegmentCount(), 0);
  EXPECT_EQ(buf.LabelCount(), 0);
  EXPECT_EQ(buf.ShapeColour(), 12);
}

struct SegmentCase {
  std::int16_t k;
  Segment written;
  Segment read;
};

class SegmentWidth : public PagedBufferTest, public ::testing::WithParamInterface<SegmentCase> {};

// In memory kind and colour are bytes; in the file they keep all 16 bits.
TEST_P(SegmentWidth, KindAndColourAreBytesInMemoryOnly) {
  const auto& c = GetParam();
  buf.PutSegment(c.k, c.written.first, c.written.kind, c.written.colour);
  Segment s;
  ASSERT_TRUE(buf.GetSegment(c.k, s));
  EXPECT_EQ(s, c.read);
}

// Segment 200 is the last in memory, where 300 becomes 300 - 256 = 44 and -1 becomes 255, while
// the first point keeps its sign. Segment 5000 shows that the file may be written far ahead of its
// end.
INSTANTIATE_TEST_SUITE_P(Places, SegmentWidth,
                         ::testing::Values(SegmentCase{200, {-7, 300, -1}, {-7, 44, 255}},
                                           SegmentCase{201, {-7, 300, -1}, {-7, 300, -1}},
                                           SegmentCase{5000, {32767, 4, 15}, {32767, 4, 15}}));

TEST_F(PagedBufferTest, ReadsBeyondWhatWasWrittenLeaveTheOutputs) {
  stack::Triple p{7, 8, 9};
  Segment s{3, 4, 5};
  EXPECT_FALSE(buf.GetPoint(1401, p));
  EXPECT_FALSE(buf.GetSegment(201, s));
  // A point read before its file exists only shows a notice; the segment read adds a pause.
  EXPECT_EQ(host.events, (std::vector<std::string>{"show 0 BUF_GET-Файл не открыт",
                                                   "show 0 BUF_GETNA-Файл не открыт", "pause 500"}));
  // Now both files exist, and reading one entry past their end must still return false without
  // touching p and s.
  buf.PutPoint(1401, 1, 1, 1);
  buf.PutSegment(201, 1, 1, 1);
  EXPECT_FALSE(buf.GetPoint(1402, p));
  EXPECT_FALSE(buf.GetSegment(202, s));
  EXPECT_EQ(p, (stack::Triple{7, 8, 9}));
  EXPECT_EQ(s, (Segment{3, 4, 5}));
}

TEST_F(PagedBufferTest, TheThirtyThirdLabelIsIgnored) {
  buf.BeginShape();
  for (int k = 1; k <= 33; ++k) {
    std::array<float, 9> at{};
    at[0] = static_cast<float>(k);
    // Label 32 gets 100 characters, of which 80 are kept. The 33rd is dropped without an error,
    // and the labels in place stay as they are.
    buf.AddLabel(std::string(k == 32 ? 100 : 1, 'a'), at, static_cast<std::int16_t>(k));
  }
  EXPECT_EQ(buf.LabelCount(), 32);
  const auto last = buf.GetLabel(32);
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->text, std::string(80, 'a'));
  EXPECT_EQ(last->values[0], 32.0f);
  EXPECT_EQ(last->number, 32);
  EXPECT_EQ(last->colour, 5);
  EXPECT_FALSE(buf.GetLabel(33).has_value());
  EXPECT_FALSE(buf.GetLabel(0).has_value());
}

// The end marker must still hold point count + 1 in 16 bits.
TEST_F(PagedBufferTest, AFullShapeRefusesMorePointsAndKeepsItsEndMarker) {
  buf.BeginShape();
  buf.StartPolyline();
  // The limit leaves room for the marker: it must hold point count + 1 = 32767, the largest signed
  // 16-bit value. The refused point must not raise the count, or that sum would no longer fit.
  for (int k = 0; k < storage::kMaxShapePoints; ++k) buf.AddPoint(0, 0, 0);
  EXPECT_THROW(buf.AddPoint(0, 0, 0), base::IoError);
  EXPECT_EQ(buf.PointCount(), storage::kMaxShapePoints);
  buf.EndShape();
  Segment marker;
  ASSERT_TRUE(buf.GetSegment(2, marker));
  EXPECT_EQ(marker.first, 32767);
}

TEST_F(PagedBufferTest, NegativeNumbersThrow) {
  stack::Triple p;
  Segment s;
  EXPECT_THROW(buf.PutPoint(-1, 0, 0, 0), base::IoError);
  EXPECT_THROW(buf.GetPoint(-1, p), base::IoError);
  EXPECT_THROW(buf.PutSegment(-1, 0, 0, 0), base::IoError);
  EXPECT_THROW(buf.GetSegment(-1, s), base::IoError);
}

}  // namespace
