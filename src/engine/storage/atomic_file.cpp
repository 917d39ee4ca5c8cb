/*
 * Replaces a file through a temporary one, using POSIX calls, and reads files whole.
 * WriteFileAtomic runs its steps in a fixed order, asking the fault hook before each, and ends a
 * failed step through one lambda that undoes the earlier ones. That lambda goes by fd, tempExists
 * and previousMoved, so each of these must change as soon as its step has succeeded. WriteAll,
 * CloseFd and SyncFolder return 0 or an errno value.
 */
#include "engine/storage/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "engine/storage/write_fault.h"

namespace engine::storage {
namespace {

constexpr std::size_t kVerifyChunk = 64 * 1024;

std::string SystemError(int error) { return std::system_category().message(error); }

std::filesystem::path TempPathFor(const std::filesystem::path& target) {
  static std::atomic<unsigned long long> sequence{0};
  // A target "save.dat" gives a name such as "save.dat.tmp-1234-0": the process id keeps processes
  // apart, the counter keeps threads apart. Staying in the target's folder matters because rename
  // cannot cross file systems.
  return target.string() + std::string(TempSuffix()) +
         fmt::format("{}-{}", ::getpid(), sequence.fetch_add(1, std::memory_order_relaxed));
}

// Closes a descriptor, retrying nothing: on Linux a close interrupted by a signal is still done.
int CloseFd(int& fd) {
  int result = ::close(fd);
  // Keeps fail from closing the number again, when another thread may already have it for a new
  // file.
  fd = -1;
  return result == 0 ? 0 : errno;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;  // a short write that makes no progress
    // A write may take only part: of 100 bytes 60 may go out, and the next turn offers the other
    // 40.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Empty when the file behind `fd` holds exactly `bytes`; otherwise what differs.
std::string CompareContents(int fd, std::string_view bytes) {
  std::array<char, kVerifyChunk> chunk;
  off_t offset = 0;
  for (;;) {
    // pread takes its own offset; WriteAll has left the file position at the end, where a plain
    // read would return 0 at once.
    ssize_t got = ::pread(fd, chunk.data(), chunk.size(), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return SystemError(errno);
    auto at = static_cast<std::size_t>(offset);
    if (got == 0) {
      return at == bytes.size() ? "" : fmt::format("read back {} of {} bytes", at, bytes.size());
    }
    auto count = static_cast<std::size_t>(got);
    if (at + count > bytes.size()) return "read back more bytes than were written";
    if (bytes.substr(at, count) != std::string_view(chunk.data(), count)) {
      return fmt::format("read back different bytes near offset {}", at);
    }
    offset += got;
  }
}

int SyncFolder(const std::filesystem::path& folder) {
  // The file's own fsync does not cover its name in the folder, so a rename may be lost without
  // this. A target such as "save.dat" has an empty parent path, hence ".".
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  int closeError = CloseFd(fd);
  return error != 0 ? error : closeError;
}

}  // namespace

WriteResult WriteFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                            const WriteOptions& options) {
  const std::filesystem::path temp = TempPathFor(target);
  const bool keepPrevious = !options.keepPreviousAs.empty();
  int fd = -1;
  bool tempExists = false;
  bool previousMoved = false;

  // Undoes what was done so far, leaving the target as it was before the write.
  auto fail = [&](WriteStep step, const std::string& why) {
    if (fd >= 0) CloseFd(fd);
    if (tempExists) ::unlink(temp.c_str());
    if (previousMoved) ::rename(options.keepPreviousAs.c_str(), target.c_str());
    return WriteResult::Failed(fmt::format("{} {}: {}", StepName(step), target.string(), why));
  };
  // Consults the fault hook; returns a result when the step must not run.
  auto fault = [&](WriteStep step) -> std::optional<WriteResult> {
    switch (ConsultWriteFault(step, temp, target)) {
      case WriteFault::kNone: return std::nullopt;
      case WriteFault::kFail: return fail(step, "injected failure");
      case WriteFault::kCrash:
        if (fd >= 0) CloseFd(fd);  // as the kernel would; every file stays as it is
        return WriteResult::Failed(fmt::format("stopped before {} (simulated crash)", StepName(step)));
    }
    return std::nullopt;
  };

  if (auto stop = fault(WriteStep::kCreate)) return *stop;
  // O_EXCL refuses a name that exists, and tempExists is set only after success, so a failed
  // create never unlinks someone else's file. The descriptor is readable because CompareContents
  // uses it too.
  fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail(WriteStep::kCreate, SystemError(errno));
  tempExists = true;

  if (auto stop = fault(WriteStep::kWrite)) return *stop;
  if (int error = WriteAll(fd, bytes)) return fail(WriteStep::kWrite, SystemError(error));

  if (auto stop = fault(WriteStep::kSync)) return *stop;
  // Must come before the rename, or a power cut could leave the target's name on data that never
  // reached the disk.
  if (::fsync(fd) != 0) return fail(WriteStep::kSync, SystemError(errno));

  if (auto stop = fault(WriteStep::kVerify)) return *stop;
  if (std::string differs = CompareContents(fd, bytes); !differs.empty()) {
    return fail(WriteStep::kVerify, differs);
  }
  if (int error = CloseFd(fd)) return fail(WriteStep::kVerify, SystemError(error));

  if (keepPrevious) {
    if (auto stop = fault(WriteStep::kKeepPrevious)) return *stop;
    // On a first write there is no target: rename gives ENOENT, previousMoved stays false and the
    // write goes on.
    if (::rename(target.c_str(), options.keepPreviousAs.c_str()) == 0) {
      previousMoved = true;
    } else if (errno != ENOENT) {
      return fail(WriteStep::kKeepPrevious, SystemError(errno));
    }
  }

  if (auto stop = fault(WriteStep::kReplace)) return *stop;
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(WriteStep::kReplace, SystemError(errno));
  tempExists = false;
  previousMoved = false;  // the new file is in place: nothing is to be undone from here on

  if (auto stop = fault(WriteStep::kSyncFolder)) return *stop;
  if (int error = SyncFolder(target.parent_path())) {
    return fail(WriteStep::kSyncFolder, SystemError(error) + " (the new file is in place)");
  }
  return WriteResult::Ok();
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string contents;
  std::array<char, kVerifyChunk> chunk;
  for (;;) {
    ssize_t got = ::read(fd, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    // An error midway drops what was read, so the caller never takes part of a file for the whole.
    // An empty file gives an empty string, not nullopt.
    if (got < 0) {
      CloseFd(fd);
      return std::nullopt;
    }
    if (got == 0) break;
    contents.append(chunk.data(), static_cast<std::size_t>(got));
  }
  CloseFd(fd);
  return contents;
}

}  // namespace engine::storage
