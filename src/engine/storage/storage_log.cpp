/*
 * Sends each line to the installed hook or to stderr, under one mutex that also guards swapping
 * the hook.
 */
#include "engine/storage/storage_log.h"

#include <cstdio>
#include <mutex>

namespace engine::storage {
namespace {

std::mutex logMutex;
StorageLogHook logHook;  // guarded by logMutex; empty means stderr

}  // namespace

StorageLogHook SetStorageLogHook(StorageLogHook hook) {
  std::lock_guard lock(logMutex);
  std::swap(logHook, hook);
  return hook;
}

void StorageLog(std::string_view line) {
  // Held while the hook runs and not recursive, so a hook must not call StorageLog.
  std::lock_guard lock(logMutex);
  if (logHook) {
    logHook(line);
  } else {
    std::fprintf(stderr, "storage: %.*s\n", static_cast<int>(line.size()), line.data());
  }
}

}  // namespace engine::storage
