/*
 * Reads and writes whole files for the bake, turning failures into exceptions that name the path.
 * Writing goes through a temporary file, which is removed if the write or the rename fails.
 */
#include "files.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "hash.h"

namespace bake {

std::string HexHash(std::uint64_t h) { return fmt::format("{:016x}", h); }

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  std::ostringstream bytes;
  // An empty file sets the fail state on bytes, not on in, and comes back as an empty string.
  bytes << in.rdbuf();
  if (in.bad()) throw std::runtime_error(fmt::format("{}: cannot be read", path.string()));
  return std::move(bytes).str();
}

void WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
  static std::atomic<unsigned> counter{0};
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // An error is ignored if the folder exists after all.
  if (error && !std::filesystem::is_directory(path.parent_path()))
    throw std::runtime_error(fmt::format("{}: cannot make its folder: {}", path.string(), error.message()));
  std::filesystem::path temporary = path;
  // Process id and counter keep concurrent writers off each other's temporary file.
  temporary += fmt::format(".tmp-{}-{}", ::getpid(), counter++);
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes buffered bytes out so that a late write error shows in the check below, before the
    // rename.
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw std::runtime_error(fmt::format("{}: cannot be written", path.string()));
  }
}

}  // namespace bake
