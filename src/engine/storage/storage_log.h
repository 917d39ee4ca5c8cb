#pragma once
// Where the storage layer reports what it cannot hand back to a caller: a background write that
// failed, a damaged file set aside. The engine points this at its log; by default lines go to
// stderr.
//
// Thread-safe. The hook is called from the main thread and from background writers, one call at a
// time (calls are serialised), so a hook needs no locking of its own; it must not call
// SetStorageLogHook.

#include <functional>
#include <string_view>

namespace engine::storage {

using StorageLogHook = std::function<void(std::string_view line)>;

// Installs `hook`; nullptr restores the stderr default. Returns the hook it replaced (nullptr for
// the default), so a test can put it back.
StorageLogHook SetStorageLogHook(StorageLogHook hook);

void StorageLog(std::string_view line);

}  // namespace engine::storage
