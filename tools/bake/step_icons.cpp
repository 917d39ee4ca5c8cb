// Item icons through the icon program, many to a start: each start pays for a GL context and
// its shaders, which cost more than drawing a few dozen icons. Every path handed to it is
// absolute, so no file name can be read as an option.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <span>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>

#include "files.h"
#include "hash.h"
#include "run_process.h"
#include "steps.h"

namespace bake {
namespace {

// Icons per start at most: enough to make the start cheap beside them, few enough that the
// batches spread over the cores and that one slow batch does not hold up the end.
constexpr std::size_t kMostPerStart = 32;

// The program's own bytes, so that a changed icon program redraws every icon.
std::string ProgramIdentity(const std::string& program) {
  static std::mutex guard;
  static std::map<std::string, std::string> known;
  std::lock_guard lock(guard);
  if (auto it = known.find(program); it != known.end()) return it->second;
  std::filesystem::path file = program;
  if (program.find('/') == std::string::npos)
    if (const char* path = std::getenv("PATH")) {
      std::istringstream folders(path);
      for (std::string folder; std::getline(folders, folder, ':');)
        if (!folder.empty() &&
            ::access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) {
          file = std::filesystem::path(folder) / program;
          break;
        }
    }
  std::string identity = program;
  try {
    identity = HexHash(Hash(ReadFile(file)));
  } catch (const std::runtime_error&) {
    // Not readable: the program cannot start either, and the draw says so.
  }
  return known[program] = identity;
}

// The reason the program gave for `glb`: the rest of its line "item_icons: GLB: reason".
std::string ReasonFor(const std::string& output, const std::string& glb) {
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (auto at = line.find(glb + ": "); at != std::string::npos)
      return line.substr(at + glb.size() + 2);
  return "";
}

std::string Tail(const std::string& output) {
  std::string out = output.size() > 300 ? output.substr(output.size() - 300) : output;
  std::replace(out.begin(), out.end(), '\n', ' ');
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out.empty() ? "no message" : out;
}

void DrawBatch(const std::vector<Step>& steps, std::span<const std::size_t> batch,
               const StepContext& context,
               const std::function<void(std::size_t, const std::string&, double)>& done) {
  static std::atomic<unsigned> counter{0};
  const auto begun = std::chrono::steady_clock::now();
  const std::filesystem::path out = std::filesystem::absolute(context.out);
  std::vector<std::string> argv = {context.icons, out.string()};
  std::vector<std::filesystem::path> drawn, targets;
  for (std::size_t i : batch) {
    targets.push_back(out / steps[i].output);
    drawn.push_back(targets.back());
    drawn.back() += fmt::format(".tmp-{}-{}.png", ::getpid(), counter++);
    argv.push_back((out / steps[i].model).string());
    argv.push_back(drawn.back().string());
  }
  const ProcessResult run = RunProcess(argv);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() /
      double(batch.size());
  for (std::size_t n = 0; n < batch.size(); ++n) {
    const Step& step = steps[batch[n]];
    std::error_code error;
    std::string why;
    if (!run.started)
      why = fmt::format("cannot start {}: {}", context.icons, run.output);
    else if (std::filesystem::exists(drawn[n], error)) {
      std::filesystem::rename(drawn[n], targets[n], error);
      if (error) why = fmt::format("{}: cannot be written", targets[n].string());
    } else if (why = ReasonFor(run.output, argv[2 + 2 * n]); why.empty()) {
      why = fmt::format("{} stopped before drawing it: {}", context.icons, Tail(run.output));
    }
    if (!why.empty()) {
      std::filesystem::remove(drawn[n], error);
      why = fmt::format("{}: no icon from {}: {}", (context.content / step.input).string(),
                        step.model, why);
    }
    done(batch[n], why, seconds);
  }
}

}  // namespace

std::string DefaultIconProgram() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const auto beside = self.parent_path() / "item_icons";
    if (::access(beside.c_str(), X_OK) == 0) return beside.string();
  }
  return "item_icons";
}

std::string IconHash(const Step& step, const StepContext& context) {
  std::uint64_t h = Hash(std::to_string(static_cast<int>(step.kind)));
  h = Hash(ReadFile(context.out / step.model), h);
  return HexHash(Hash(ProgramIdentity(context.icons), Hash("+", h)));
}

IconPhase DrawIcons(const std::vector<Step>& steps, const std::vector<std::size_t>& which,
                    const StepContext& context, std::size_t jobs,
                    const std::function<void(std::size_t, const std::string&, double)>& done) {
  const auto begun = std::chrono::steady_clock::now();
  IconPhase phase;
  if (which.empty()) return phase;
  // Batches of at most kMostPerStart, as many as a whole number of rounds of `jobs` programs
  // needs, dealt out in turn so that each holds a mix of kinds, large and small.
  jobs = std::max<std::size_t>(1, jobs);
  const std::size_t rounds = (which.size() + jobs * kMostPerStart - 1) / (jobs * kMostPerStart);
  const std::size_t count = std::min(which.size(), rounds * jobs);
  std::vector<std::vector<std::size_t>> batches(count);
  for (std::size_t n = 0; n < which.size(); ++n) batches[n % count].push_back(which[n]);
  std::atomic<std::size_t> next{0};
  std::atomic<int> drawn{0};
  auto work = [&] {
    for (std::size_t b; (b = next++) < batches.size();)
      DrawBatch(steps, batches[b], context,
                [&](std::size_t i, const std::string& error, double seconds) {
                  if (error.empty()) ++drawn;
                  done(i, error, seconds);
                });
  };
  std::vector<std::thread> workers;
  for (std::size_t k = 1; k < std::min(jobs, batches.size()); ++k) workers.emplace_back(work);
  work();
  for (auto& w : workers) w.join();
  phase.drawn = drawn;
  phase.starts = int(batches.size());
  phase.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  return phase;
}

StepOutcome BakeIcon(const Step& step, const StepContext& context) {
  std::string failure;
  DrawIcons({step}, {0}, context, 1,
            [&](std::size_t, const std::string& error, double) { failure = error; });
  if (!failure.empty()) throw std::runtime_error(failure);
  return {"sprite", ""};
}

}  // namespace bake
