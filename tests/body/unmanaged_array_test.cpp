// The native containers of the bone jobs: carving one buffer into depth pieces, and the cases a
// caller can get wrong.
#include <gtest/gtest.h>

#include "body/bones/unmanaged_array_2d.h"
#include "body/bones/unmanaged_array_plus.h"

using bones::Allocator;
using bones::UnmanagedArrayPlus;

TEST(UnmanagedArrayPlus, CarvesConsecutivePiecesAndRefusesOverflowWithoutChange) {
  UnmanagedArrayPlus<int> a(10, Allocator::Persistent);
  // Pieces are laid end to end and numbered in the order they are added: lengths 4 and 6 start at
  // 0 and 4 and fill the capacity of 10 exactly.
  EXPECT_EQ(a.AddSubArray(4), 0);
  EXPECT_EQ(a.AddSubArray(6), 1);
  EXPECT_EQ(a.StartAndLength(0).start, 0);
  EXPECT_EQ(a.StartAndLength(1).start, 4);
  for (int v : a.GetTotalUnmanagedArray()) EXPECT_EQ(v, 0) << "zero-filled";

  a[1][0] = 7;  // a view of the shared buffer, not a copy
  EXPECT_EQ(a.GetTotalUnmanagedArray()[4], 7);
  EXPECT_EQ(a.GetSubArray(1).data(), a.GetTotalUnmanagedArray().data() + 4);

  // All 10 elements are taken, so even a piece of length 1 must throw. The count and used capacity
  // checked next show that the refused call changed no bookkeeping.
  EXPECT_THROW(a.AddSubArray(1), std::out_of_range);
  EXPECT_EQ(a.SubArrayCount(), 2);
  EXPECT_EQ(a.UsedCapacity(), 10);
  // A negative length needs its own refusal, because 10 - 1 = 9 would pass a plain comparison with
  // the capacity.
  EXPECT_THROW(a.AddSubArray(-1), std::out_of_range);
}

TEST(UnmanagedArrayPlus, EmptyPiecesAndIndicesOutOfRange) {
  UnmanagedArrayPlus<float> a(3, Allocator::TempJob);
  EXPECT_EQ(a.AddSubArray(0), 0);
  EXPECT_TRUE(a.GetSubArray(0).empty());
  EXPECT_EQ(a.AddSubArray(3), 1);
  EXPECT_EQ(a.AddSubArray(0), 2) << "a zero-length piece still fits when full";
  // Three pieces exist, two of them empty, so the valid indices are 0 to 2 and 3 is the first one
  // past the end.
  for (int bad : {-1, 3}) EXPECT_THROW(a.GetSubArray(bad), std::out_of_range) << bad;
  EXPECT_THROW(a[3], std::out_of_range);
}

TEST(UnmanagedArrayPlus, DisposeIsSafeTwiceAndOnANeverCreatedContainer) {
  UnmanagedArrayPlus<int> never;
  never.Dispose();
  never.Dispose();
  EXPECT_FALSE(never.IsCreated());

  UnmanagedArrayPlus<int> a(4, Allocator::Persistent);
  a.AddSubArray(2);
  a.Dispose();
  a.Dispose();
  EXPECT_FALSE(a.IsCreated());
  // The piece count falls to 0 with the buffer, which is why index 0, valid a moment ago, is out
  // of range below.
  EXPECT_EQ(a.SubArrayCount(), 0);
  EXPECT_THROW(a.GetSubArray(0), std::out_of_range) << "views are gone with the buffer";
  EXPECT_THROW(a.AddSubArray(1), std::out_of_range) << "a disposed container has no room";
}

TEST(UnmanagedArray2D, SeparatePiecesKeepTheirEntriesAfterDispose) {
  bones::UnmanagedArray2D<int> a(2, Allocator::Persistent);
  a.AddSubArray(3);
  a.AddSubArray(0);
  EXPECT_EQ(a[0].Length(), 3);
  EXPECT_EQ(a[0][2], 0);
  EXPECT_THROW(a.GetSubArray(2), std::out_of_range);
  EXPECT_THROW(a.GetSubArray(-1), std::out_of_range);
  a.Dispose();
  a.Dispose();
  // Here the two entries outlive Dispose, unlike the piece count of UnmanagedArrayPlus. Only the
  // storage of each entry is released, so a[0] can still be asked whether it is created.
  EXPECT_EQ(a.GetTotalUnmanagedArray().size(), 2u);
  EXPECT_FALSE(a[0].IsCreated());
}
