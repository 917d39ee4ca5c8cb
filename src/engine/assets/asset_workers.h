#pragma once
// Load jobs and the worker threads that read (and, when the loader allows it, decode) them.
//
// Threads: the owner (the store, on the main thread) fills a job, submits it, and reads its
// outcome only after IsDone() said so; the thread that runs a job is the only one to write its
// outcome meanwhile. Phases move Queued -> Running -> Done under the pool's mutex, which is what
// hands the outcome over. Workers start at the first Submit; Stop() joins them and leaves jobs
// that had not begun as they are.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// What a loader is given. A loader may move the bytes out.
struct AssetSource {
  std::string key;        // as asked: an address key or an asset id
  std::string subObject;  // the part of the file asked for; empty for the whole
  std::string file;       // relative to the content root
  std::string bytes;
};

namespace detail {

using Decode = std::function<std::shared_ptr<void>(AssetSource&)>;

struct AssetJob {
  enum class Phase { Queued, Running, Done };

  // Set by the owner before Submit, read-only afterwards.
  std::uint64_t id = 0;
  std::uint64_t frame = 0;  // the store's frame when it was started
  std::filesystem::path root;
  Decode decode;
  bool decodeOnWorker = true;

  // The outcome: written by the thread that runs the job, read by the owner once done.
  AssetSource source;
  std::shared_ptr<void> result;
  std::string error;  // the reason alone; the store adds the key and file

  Phase phase = Phase::Queued;  // guarded by the pool's mutex once submitted
};

// Resolves, reads and (when decodeOnWorker) decodes `job` on the calling thread; failures go
// to job.error.
void RunAssetJob(AssetJob& job);
// Decodes the bytes already read; failures go to job.error.
void DecodeAssetJob(AssetJob& job);

class AssetWorkers {
 public:
  static constexpr int kThreads = 2;

  AssetWorkers() = default;
  ~AssetWorkers() { Stop(); }
  AssetWorkers(const AssetWorkers&) = delete;
  AssetWorkers& operator=(const AssetWorkers&) = delete;

  void Submit(std::shared_ptr<AssetJob> job);
  bool IsDone(const AssetJob& job);
  // Runs `job` here when no worker has begun it, else waits for its worker. Returns once done.
  void Finish(AssetJob& job);
  void Stop();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;                 // workers wait here for a job or the stop
  std::condition_variable finished_;             // Finish waits here for a worker's job
  std::deque<std::shared_ptr<AssetJob>> queue_;  // guarded by mutex_
  bool stopping_ = false;                        // guarded by mutex_
  std::vector<std::thread> threads_;             // owner only
};

}  // namespace detail
}  // namespace engine
