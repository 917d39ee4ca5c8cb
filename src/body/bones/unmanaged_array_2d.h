#pragma once
// UnmanagedArray2D<T>: the same interface as UnmanagedArrayPlus, with one separate zero-filled
// allocation per piece. Nothing uses it at run time; it stays for comparison.
//
// GetSubArray(index) outside 0 .. count - 1 throws std::out_of_range. Dispose() frees every
// piece that exists and keeps the (now empty) entries, so indices stay valid and read as empty.

#include <stdexcept>
#include <string>
#include <vector>

#include "body/bones/native_array.h"

namespace bones {

template <class T>
class UnmanagedArray2D {
 public:
  UnmanagedArray2D(int depth, Allocator allocator) : m_depth(depth), m_allocator(allocator) {
    if (depth > 0) nativeArrays.reserve(static_cast<std::size_t>(depth));
  }

  void AddSubArray(int length) {
    nativeArrays.emplace_back(length, m_allocator, NativeArrayOptions::ClearMemory);
  }

  NativeArray<T>& GetSubArray(int index) {
    if (index < 0 || index >= static_cast<int>(nativeArrays.size())) {
      throw std::out_of_range("UnmanagedArray2D: no sub-array " + std::to_string(index));
    }
    return nativeArrays[static_cast<std::size_t>(index)];
  }
  NativeArray<T>& operator[](int index) { return GetSubArray(index); }
  std::vector<NativeArray<T>>& GetTotalUnmanagedArray() { return nativeArrays; }

  void Dispose() {
    for (auto& a : nativeArrays)
      if (a.IsCreated()) a.Dispose();
  }

 private:
  std::vector<NativeArray<T>> nativeArrays;
  int m_depth;
  Allocator m_allocator;
};

}  // namespace bones
