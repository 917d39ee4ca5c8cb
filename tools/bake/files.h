#pragma once
// File helpers of the bake. Any thread.

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

// The whole file; throws std::runtime_error naming it when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
// Writes the file whole under a temporary name beside it, then renames it into place, so a
// reader (or a bake stopped half way) never sees part of it. Makes the folders. Throws
// std::runtime_error naming the file.
void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace bake
