#pragma once
// NativeArray<T>: one fixed-length buffer of plain values outside the object system, which worker
// threads may read and write element by element (two threads never the same element). It owns
// its buffer; moving hands the buffer over, copying is not allowed. Dispose() frees it and may be
// called any number of times; a disposed or default array has length 0 and no buffer.
//
// T is a trivially copyable value (bool, int, enums, glm vectors, quaternions, matrices).

#include <cstddef>
#include <cstring>
#include <new>
#include <span>
#include <type_traits>
#include <utility>

namespace bones {

// Kept with each buffer so that a caller can tell what it asked for; every kind allocates from
// the general heap on this platform.
enum class Allocator { Temp, TempJob, Persistent };
enum class NativeArrayOptions { ClearMemory, UninitializedMemory };

template <class T>
class NativeArray {
  static_assert(std::is_trivially_copyable_v<T>, "native arrays hold plain values");
  static constexpr std::align_val_t kAlign{alignof(T) < 16 ? 16 : alignof(T)};

 public:
  NativeArray() = default;
  NativeArray(int length, Allocator allocator,
              NativeArrayOptions options = NativeArrayOptions::ClearMemory)
      : allocator_(allocator) {
    if (length < 0) length = 0;
    data_ =
        static_cast<T*>(::operator new(sizeof(T) * static_cast<std::size_t>(length) + 1, kAlign));
    length_ = length;
    if (options == NativeArrayOptions::ClearMemory)
      std::memset(static_cast<void*>(data_), 0, sizeof(T) * length_);
  }
  NativeArray(NativeArray&& o) noexcept
      : data_(std::exchange(o.data_, nullptr)),
        length_(std::exchange(o.length_, 0)),
        allocator_(o.allocator_) {}
  NativeArray& operator=(NativeArray&& o) noexcept {
    if (this != &o) {
      Dispose();
      data_ = std::exchange(o.data_, nullptr);
      length_ = std::exchange(o.length_, 0);
      allocator_ = o.allocator_;
    }
    return *this;
  }
  NativeArray(const NativeArray&) = delete;
  NativeArray& operator=(const NativeArray&) = delete;
  ~NativeArray() { Dispose(); }

  bool IsCreated() const { return data_ != nullptr; }
  int Length() const { return static_cast<int>(length_); }
  Allocator GetAllocator() const { return allocator_; }
  T* Data() { return data_; }
  const T* Data() const { return data_; }
  std::span<T> Span() { return {data_, length_}; }
  std::span<const T> Span() const { return {data_, length_}; }
  T& operator[](int i) { return data_[i]; }
  const T& operator[](int i) const { return data_[i]; }

  void Dispose() {
    if (data_) ::operator delete(data_, kAlign);
    data_ = nullptr;
    length_ = 0;
  }

 private:
  T* data_ = nullptr;
  std::size_t length_ = 0;
  Allocator allocator_ = Allocator::Persistent;
};

}  // namespace bones
