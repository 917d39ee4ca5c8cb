#pragma once
// The storage of tween records: chunks of a fixed size that never move, so a record stays put
// while callbacks make more, and a lookup is two loads.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/animation/tween_record.h"

namespace engine::detail {

class TweenSlots {
 public:
  static constexpr std::uint32_t kChunkBits = 6;
  static constexpr std::uint32_t kChunk = 1u << kChunkBits;

  std::uint32_t Size() const { return size_; }
  TweenRecord& operator[](std::uint32_t i) { return chunks_[i >> kChunkBits][i & (kChunk - 1)]; }
  const TweenRecord& operator[](std::uint32_t i) const {
    return chunks_[i >> kChunkBits][i & (kChunk - 1)];
  }
  // A new slot at the end; allocates a chunk every kChunk slots.
  std::uint32_t Add() {
    if ((size_ & (kChunk - 1)) == 0) chunks_.push_back(std::make_unique<TweenRecord[]>(kChunk));
    return size_++;
  }

 private:
  std::vector<std::unique_ptr<TweenRecord[]>> chunks_;
  std::uint32_t size_ = 0;
};

}  // namespace engine::detail
