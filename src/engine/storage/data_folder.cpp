/*
 * Turns a plain file name into a path inside one root folder and hands that path to the
 * atomic-file functions. Write and Read both go through PathOf, which checks the name before it
 * touches the disk and then tries to create the root. The root comes from the caller or, through
 * Default, from the environment.
 */
#include "engine/storage/data_folder.h"

#include <cstdlib>
#include <system_error>

#include <fmt/format.h>

namespace engine::storage {
namespace {

constexpr std::string_view kFolderName = "strut";

// The name in quotes, each control byte written as \xNN so that the message prints safely.
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the < 0x20 test, so
    // without the cast UTF-8 text would be escaped.
    auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\x{:02x}", byte);
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// An environment variable that holds an absolute path, or nothing.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* variable) {
  const char* value = std::getenv(variable);
  // An empty variable counts as unset. A relative one is dropped too, so XDG_DATA_HOME=data sends
  // Default on to HOME.
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

}  // namespace

BadName::BadName(std::string_view name, std::string_view why)
    : std::invalid_argument(fmt::format("bad data file name {}: {}", Quoted(name), why)),
      name_(name) {}

void CheckFileName(std::string_view fileName) {
  if (fileName.empty()) throw BadName(fileName, "empty");
  if (fileName == "." || fileName == "..") throw BadName(fileName, "names a folder");
  for (char c : fileName) {
    auto byte = static_cast<unsigned char>(c);
    // With no separator the name adds exactly one component to root_; an absolute name would make
    // operator/ discard root_ altogether.
    if (c == '/' || c == '\\') throw BadName(fileName, "holds a path separator");
    if (byte < 0x20 || byte == 0x7f) throw BadName(fileName, "holds a control character");
  }
}

DataFolder DataFolder::Default() {
  if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return DataFolder(*xdg / kFolderName);
  if (auto home = AbsoluteFromEnv("HOME")) {
    return DataFolder(*home / ".local" / "share" / kFolderName);
  }
  throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is an absolute path");
}

DataFolder::DataFolder(std::filesystem::path root) : root_(std::filesystem::absolute(root)) {}

std::filesystem::path DataFolder::PathOf(std::string_view fileName) const {
  // Must come before the folder is created, so a bad name leaves the disk untouched.
  CheckFileName(fileName);
  std::error_code ignored;  // a folder that cannot be made shows up as the write's own failure
  std::filesystem::create_directories(root_, ignored);
  return root_ / fileName;
}

WriteResult DataFolder::Write(std::string_view fileName, std::string_view bytes) const {
  return WriteFileAtomic(PathOf(fileName), bytes);
}

std::optional<std::string> DataFolder::Read(std::string_view fileName) const {
  return ReadFile(PathOf(fileName));
}

}  // namespace engine::storage
