/*
 * Runs load jobs on a small pool, or on the owner's thread when the owner needs one that no worker
 * has begun. A submitted job waits in the queue until a worker or Finish moves it from Queued to
 * Running under the mutex; whichever does so runs it unlocked, then locks again to mark it Done.
 * Failures in reading or decoding end as text in the job.
 */
#include "engine/assets/asset_workers.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/assets/asset_entry.h"
#include "engine/assets/asset_path.h"

namespace engine::detail {
namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) throw AssetError("file not found");
  if (!std::filesystem::is_regular_file(status)) throw AssetError("not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetError("file cannot be opened");
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) throw AssetError("file cannot be read");
  return bytes;
}

}  // namespace

void DecodeAssetJob(AssetJob& job) {
  try {
    job.result = job.decode(job.source);
    if (!job.result) job.error = "the loader returned nothing";
  } catch (const std::exception& e) {
    job.error = e.what();
  } catch (...) {
    job.error = "the loader threw an unknown exception";
  }
  job.source.bytes = {};
}

void RunAssetJob(AssetJob& job) {
  try {
    job.source.bytes = ReadWhole(ResolveUnder(job.root, job.source.file));
  } catch (const std::exception& e) {
    job.error = e.what();
    return;
  }
  // Without decodeOnWorker the job ends with its bytes still held and neither result nor error,
  // and the owner has to call DecodeAssetJob itself.
  if (job.decodeOnWorker) DecodeAssetJob(job);
}

void AssetWorkers::Submit(std::shared_ptr<AssetJob> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
  }
  // The job is already queued when the first threads start, so a new worker finds it through its
  // wait condition even if it misses the notify.
  if (threads_.empty()) {
    for (int i = 0; i < kThreads; ++i) threads_.emplace_back([this] { Run(); });
  }
  wake_.notify_one();
}

bool AssetWorkers::IsDone(const AssetJob& job) {
  std::lock_guard lock(mutex_);
  return job.phase == AssetJob::Phase::Done;
}

void AssetWorkers::Finish(AssetJob& job) {
  std::unique_lock lock(mutex_);
  if (job.phase == AssetJob::Phase::Queued) {
    job.phase = AssetJob::Phase::Running;  // a worker that pops it later skips it
    lock.unlock();
    RunAssetJob(job);
    lock.lock();
    job.phase = AssetJob::Phase::Done;
    return;
  }
  // The condition is checked again on each wake, because finished_ is notified for whichever job
  // ends, not just this one.
  finished_.wait(lock, [&] { return job.phase == AssetJob::Phase::Done; });
}

void AssetWorkers::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // Joined without holding the mutex, which a worker in the middle of a job needs to mark it Done
  // before it can see stopping_.
  for (auto& thread : threads_) thread.join();
  threads_.clear();
  std::lock_guard lock(mutex_);
  queue_.clear();
  // Cleared so that a later Submit, finding threads_ empty, can start new workers that do not quit
  // at once.
  stopping_ = false;
}

void AssetWorkers::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::shared_ptr<AssetJob> job = std::move(queue_.front());
    queue_.pop_front();
    if (job->phase != AssetJob::Phase::Queued) continue;
    job->phase = AssetJob::Phase::Running;
    lock.unlock();
    RunAssetJob(*job);
    lock.lock();
    job->phase = AssetJob::Phase::Done;
    job.reset();  // the owner still holds it: it is never freed here
    finished_.notify_all();
  }
}

}  // namespace engine::detail
