/*
 * Keeps one process-wide hook and asks it for a verdict on a write step. The mutex covers only the
 * exchange or copy of the pointer, not the hook's own run.
 */
#include "engine/storage/write_fault.h"

#include <memory>
#include <mutex>

namespace engine::storage {
namespace {

std::mutex hookMutex;
std::shared_ptr<const WriteFaultHook> installedHook;  // guarded by hookMutex

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) {
  // An empty function becomes a null pointer, so ConsultWriteFault has one thing to test.
  auto next = hook ? std::make_shared<const WriteFaultHook>(std::move(hook)) : nullptr;
  std::lock_guard lock(hookMutex);
  installedHook = std::move(next);
}

WriteFault ConsultWriteFault(WriteStep step, const std::filesystem::path& temp,
                             const std::filesystem::path& target) {
  std::shared_ptr<const WriteFaultHook> hook;
  {
    std::lock_guard lock(hookMutex);
    // The copy shares ownership: the hook outlives its call even if another thread replaces it
    // meanwhile.
    hook = installedHook;
  }
  // Called outside the lock: a test hook may block to hold a write in place.
  return hook ? (*hook)(step, temp, target) : WriteFault::kNone;
}

const char* StepName(WriteStep step) {
  switch (step) {
    case WriteStep::kCreate: return "create";
    case WriteStep::kWrite: return "write";
    case WriteStep::kSync: return "sync";
    case WriteStep::kVerify: return "verify";
    case WriteStep::kKeepPrevious: return "keep previous";
    case WriteStep::kReplace: return "replace";
    case WriteStep::kSyncFolder: return "sync folder";
  }
  // Reached only by a value outside the enum.
  return "?";
}

}  // namespace engine::storage
