#pragma once
// UnmanagedArrayPlus<T>: one native buffer of a fixed capacity, carved front to back into
// consecutive sub-arrays (the bone jobs keep one sub-array per hierarchy depth, so a depth's
// job walks contiguous memory). One allocation however many pieces.
//
// Invariant: sub-array k starts where k-1 ended, the first at 0; their lengths add up to
// m_usedCapacity <= m_capcity. The views handed out own nothing and die with Dispose().
//
// Failures, all std::out_of_range and all leaving the container as it was:
//   AddSubArray(length) past the capacity (or a negative length);
//   GetSubArray(index) / operator[] with index < 0 or >= SubArrayCount().
// Dispose() frees the buffer and the list when they exist; twice, or on a container never
// created, it does nothing. A disposed container has capacity 0 and no sub-arrays.

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "body/bones/native_array.h"

namespace bones {

struct SubArrayStartAndLength {
  int start = 0;
  int length = 0;
};

template <class T>
class UnmanagedArrayPlus {
 public:
  UnmanagedArrayPlus() = default;
  UnmanagedArrayPlus(int capacity, Allocator allocator)
      : UnmanagedArrayPlus(capacity, allocator, NativeArrayOptions::ClearMemory) {}
  UnmanagedArrayPlus(int capacity, Allocator allocator, NativeArrayOptions options)
      : nativeArray(capacity, allocator, options),
        subArrayStartAndLengths(std::vector<SubArrayStartAndLength>{}),
        m_capcity(capacity < 0 ? 0 : capacity) {}
  UnmanagedArrayPlus(UnmanagedArrayPlus&&) noexcept = default;
  UnmanagedArrayPlus& operator=(UnmanagedArrayPlus&&) noexcept = default;

  // The new sub-array's index.
  int AddSubArray(int length) {
    if (length < 0 || static_cast<long long>(m_usedCapacity) + length > m_capcity) {
      throw std::out_of_range("UnmanagedArrayPlus: a sub-array of " + std::to_string(length) +
                              " does not fit (" + std::to_string(m_usedCapacity) + " of " +
                              std::to_string(m_capcity) + " used)");
    }
    subArrayStartAndLengths.push_back({m_usedCapacity, length});
    m_usedCapacity += length;
    return static_cast<int>(subArrayStartAndLengths.size()) - 1;
  }

  std::span<T> GetSubArray(int index) {
    const SubArrayStartAndLength& s = Piece(index);
    return nativeArray.Span().subspan(static_cast<std::size_t>(s.start),
                                      static_cast<std::size_t>(s.length));
  }
  std::span<T> operator[](int index) { return GetSubArray(index); }
  const SubArrayStartAndLength& StartAndLength(int index) const { return Piece(index); }

  std::span<T> GetTotalUnmanagedArray() { return nativeArray.Span(); }
  std::span<const T> GetTotalUnmanagedArray() const { return nativeArray.Span(); }
  int SubArrayCount() const { return static_cast<int>(subArrayStartAndLengths.size()); }
  int Capacity() const { return m_capcity; }
  int UsedCapacity() const { return m_usedCapacity; }
  bool IsCreated() const { return nativeArray.IsCreated(); }

  void Dispose() {
    if (nativeArray.IsCreated()) nativeArray.Dispose();
    subArrayStartAndLengths.clear();
    subArrayStartAndLengths.shrink_to_fit();
    m_capcity = 0;
    m_usedCapacity = 0;
  }

 private:
  const SubArrayStartAndLength& Piece(int index) const {
    if (index < 0 || index >= SubArrayCount()) {
      throw std::out_of_range("UnmanagedArrayPlus: no sub-array " + std::to_string(index) +
                              " (there are " + std::to_string(SubArrayCount()) + ")");
    }
    return subArrayStartAndLengths[static_cast<std::size_t>(index)];
  }

  NativeArray<T> nativeArray;
  std::vector<SubArrayStartAndLength> subArrayStartAndLengths;
  int m_capcity = 0;
  int m_usedCapacity = 0;
};

}  // namespace bones
