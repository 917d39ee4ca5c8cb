#pragma once
// A seam for tests: a hook that WriteFileAtomic consults before each of its steps, to make that
// step fail as a full disk would, or to stop there as if the process had been killed.
//
// The hook runs on whichever thread writes (often the background writer), so it must be safe to
// call from there. Set and cleared from any thread; each step consults the hook installed at that
// moment.

#include <filesystem>
#include <functional>

namespace engine::storage {

enum class WriteStep {
  kCreate,        // open the temporary file beside the target
  kWrite,         // write the bytes
  kSync,          // fsync the temporary file
  kVerify,        // read it back and compare
  kKeepPrevious,  // rename the target to the backup name (only when a backup is asked for)
  kReplace,       // rename the temporary file over the target
  kSyncFolder,    // fsync the folder
};

enum class WriteFault {
  kNone,
  kFail,   // the step fails: the write cleans up and reports the failure
  kCrash,  // the write stops here and leaves every file as it is, as a killed process would
};

// `temp` is the temporary file, `target` the file being replaced.
using WriteFaultHook = std::function<WriteFault(WriteStep step, const std::filesystem::path& temp,
                                                const std::filesystem::path& target)>;

// Installs `hook` (nullptr: none) for every later write in the process.
void SetWriteFaultHook(WriteFaultHook hook);

// What the installed hook says about `step`; kNone without a hook.
WriteFault ConsultWriteFault(WriteStep step, const std::filesystem::path& temp,
                             const std::filesystem::path& target);

const char* StepName(WriteStep step);

}  // namespace engine::storage
