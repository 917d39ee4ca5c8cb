/*
 * Plans the steps for a content folder, runs those whose inputs changed and records the outcome
 * for the next run. Steps and results are parallel arrays joined by index. Worker threads take the
 * non-icon steps from a shared counter and are joined before icons are considered, and icons that
 * need drawing go to DrawIcons in one batch. Outputs no longer planned are then removed, the
 * manifest is written, and the catalogue follows only if no error was reported.
 */
#include "bake.h"

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <ostream>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "files.h"
#include "hash.h"
#include "manifest.h"
#include "steps.h"

namespace bake {
namespace {

// Starts as not ok, so a step that is skipped or throws stays out of the manifest. A kept output
// has both flags set, a freshly baked one only ok.
struct Result {
  bool ok = false, upToDate = false;
  Baked baked;
};

std::string ThisToolVersion() {
  // Worked out once, on the first call. Hashing the program's own bytes means a rebuild that
  // changes them makes earlier outputs stale, even with kToolVersion unchanged.
  static const std::string version = [] {
    std::string self;
    try {
      self = ReadFile("/proc/self/exe");
    } catch (const std::runtime_error&) {
    }
    return fmt::format("{}-{}", kToolVersion, HexHash(Hash(self)));
  }();
  return version;
}

void WriteCatalogue(const std::filesystem::path& out, const std::vector<Step>& steps,
                    const std::vector<Result>& results) {
  std::vector<std::size_t> order(steps.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Sorts indices rather than the steps, because results is matched to steps by position. Keys b,
  // a give the order 1, 0.
  std::sort(order.begin(), order.end(), [&](auto a, auto b) { return steps[a].key < steps[b].key; });
  // One entry a line, so that a change reads well in a diff.
  std::string text = "{\"entries\": [";
  for (std::size_t n = 0; n < order.size(); ++n) {
    const Step& step = steps[order[n]];
    const std::string& type = results[order[n]].baked.type;
    const nlohmann::ordered_json entry = {{"key", step.key}, {"id", AssetId(step.key)}, {"file", step.output},
                                          {"type", type}, {"labels", LabelsOf(step.key, type)}};
    text += (n ? ",\n  " : "\n  ") + entry.dump();
  }
  WriteFileAtomic(out / "addresses.json", text + "\n]}\n");
}

}  // namespace

std::string AssetId(const std::string& key) { return HexHash(Hash(key)); }

Report Bake(const Options& options, std::ostream& progress, std::ostream& errors) {
  const auto started = std::chrono::steady_clock::now();
  Report report;
  std::mutex lines;  // guards the two streams and report.errors while workers run
  // Takes no lock itself: settle calls it while holding the mutex, which can't be locked twice,
  // and the other calls come when no worker is running.
  auto fail = [&](const std::string& message) {
    errors << "bake: error: " << message << std::endl;
    report.errors.push_back(message);
  };
  if (!std::filesystem::is_directory(options.content)) {
    fail(fmt::format("{}: no such content folder", options.content.string()));
    return report;
  }
  std::vector<std::string> planErrors;
  const std::vector<Step> steps = PlanSteps(options.content, planErrors);
  for (const auto& e : planErrors) fail(e);

  const std::string version = options.version.empty() ? ThisToolVersion() : options.version;
  const Manifest last = Manifest::Read(options.out);
  const StepContext context{options.content, options.out, options.rsvg,
                            options.icons.empty() ? DefaultIconProgram() : options.icons};
  // Sized before the threads start and never resized, so each worker can write its own element
  // without the lock.
  std::vector<Result> results(steps.size());
  std::atomic<std::size_t> next{0};
  std::size_t finished = 0;

  // Whether step i can keep its output; records its hash either way.
  auto upToDate = [&](std::size_t i) {
    const Step& step = steps[i];
    Result& result = results[i];
    result.baked.hash = InputHash(step, context);
    result.baked.output = step.output;
    auto old = last.steps.find(step.output);
    // An output is kept only if tool version, input hash and output name all match the last
    // manifest and the file is still there; deleting an output by hand therefore bakes it again.
    if (last.version == version && old != last.steps.end() && old->second.hash == result.baked.hash &&
        old->second.output == step.output && std::filesystem::exists(options.out / step.output)) {
      // RunStep won't run for a kept output, so the type the catalogue needs comes from the old
      // manifest.
      result.baked.type = old->second.type;
      result.upToDate = true;
    }
    return result.upToDate;
  };
  auto settle = [&](std::size_t i, const std::string& detail, const std::string& error, double seconds) {
    const Step& step = steps[i];
    std::lock_guard lock(lines);
    // Kept and failed steps count too, though they print no progress line: with 7 of 10 kept
    // first, the next baked step shows [8/10].
    ++finished;
    if (!results[i].ok) fail(error);
    else if (!results[i].upToDate)
      progress << fmt::format("bake [{}/{}] {} -> {}{} ({:.2f} s)", finished, steps.size(), step.input, step.output,
                              detail.empty() ? "" : ", " + detail, seconds)
               << std::endl;
  };
  // Icons are drawn from the models, so they wait for every other step.
  std::vector<std::size_t> firsts, icons;
  for (std::size_t i = 0; i < steps.size(); ++i) (steps[i].kind == StepKind::Icon ? icons : firsts).push_back(i);
  auto work = [&] {
    // The atomic increment hands each index to one thread. An exception leaving a thread would end
    // the program, so errors are caught per step and passed to settle.
    for (std::size_t n; (n = next++) < firsts.size();) {
      const std::size_t i = firsts[n];
      Result& result = results[i];
      const auto begun = std::chrono::steady_clock::now();
      std::string detail, error;
      try {
        if (!upToDate(i)) {
          StepOutcome outcome = RunStep(steps[i], context);
          result.baked.type = outcome.type;
          detail = outcome.detail;
        }
        result.ok = true;
      } catch (const std::exception& e) {
        error = e.what();
      }
      settle(i, detail, error, std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count());
    }
  };
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // Never more threads than steps, and at least one: 8 cores and 3 steps give 3 jobs, no steps
  // give 1. The calling thread is one of them, hence the loop below starts at 1.
  const std::size_t jobs = std::min<std::size_t>(options.jobs > 0 ? options.jobs : cores, std::max<std::size_t>(1, steps.size()));
  std::vector<std::thread> workers;
  for (std::size_t k = 1; k < jobs; ++k) workers.emplace_back(work);
  work();
  for (auto& w : workers) w.join();

  std::map<std::string, bool> modelBaked;  // by output
  for (std::size_t i : firsts) modelBaked[steps[i].output] = results[i].ok;
  std::vector<std::size_t> stale;
  for (std::size_t i : icons) {
    // Such an icon stays not ok without an error of its own, and a model that no step produces
    // reads as false here too.
    if (!modelBaked[steps[i].model]) continue;  // its model's error says it all; tried again next time
    try {
      if (!upToDate(i)) {
        stale.push_back(i);
        continue;
      }
      results[i].ok = true;
      settle(i, "", "", 0);
    } catch (const std::exception& e) {
      settle(i, "", e.what(), 0);
    }
  }
  const IconPhase drawn = DrawIcons(steps, stale, context, jobs, [&](std::size_t i, const std::string& error, double seconds) {
    // An empty error string means the icon was drawn.
    results[i].ok = error.empty();
    results[i].baked.type = "sprite";
    settle(i, "from " + steps[i].model, error, seconds);
  });
  if (drawn.starts)
    progress << fmt::format("bake: {} icons drawn in {} starts of {} ({:.2f} s)", drawn.drawn, drawn.starts, context.icons,
                            drawn.seconds)
             << std::endl;

  Manifest now{version, {}};
  std::set<std::string> outputs;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Recorded before the ok test, so a failed step's earlier output is not taken for a leftover
    // and deleted below.
    outputs.insert(steps[i].output);
    if (!results[i].ok) continue;
    now.steps[steps[i].output] = results[i].baked;
    ++(results[i].upToDate ? report.upToDate : report.baked);
  }
  for (const auto& [output, baked] : last.steps)
    if (!outputs.count(baked.output)) {
      std::error_code ignored;
      // With the error code, a file already gone or not removable throws nothing and isn't
      // counted.
      if (std::filesystem::remove(options.out / baked.output, ignored)) ++report.removed;
    }
  try {
    now.Write(options.out);
    if (report.Ok()) WriteCatalogue(options.out, steps, results);
  } catch (const std::exception& e) {
    fail(e.what());
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  progress << fmt::format("bake: {} baked, {} up to date, {} removed, {} failed ({:.2f} s, {} threads)", report.baked,
                          report.upToDate, report.removed, report.errors.size(), seconds, jobs)
           << std::endl;
  return report;
}

}  // namespace bake
