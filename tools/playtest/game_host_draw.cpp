// GameHost: the two steps that draw, the picture and the stats line.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "engine/render/image_io.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game_host.h"

namespace playtest {
namespace {

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// The resident set of this process, from /proc/self/status; 0 where there is none.
double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // given in kB
  return 0;
}

}  // namespace

bool GameHost::Shot(const std::string& file, std::string& error) {
  // The frame may not have been drawn: hand the renderer this moment's UI first.
  app_->Ui().Draw();
  const glm::ivec2 size = app_->Window().DrawableSize();
  const engine::Image image = app_->Renderer().RenderToImage(size);
  if (image.width != size.x || image.height != size.y) {
    error = fmt::format("no picture of {}x{} could be drawn", size.x, size.y);
    return false;
  }
  const std::filesystem::path path(file);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot make " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  return engine::SavePng(image, path, error);
}

// sim_ms and draw_ms are medians over the frames: the whole frame less the renderer's pass
// (which includes waiting for the GPU), and that pass. worst_ms is the slowest whole frame.
// triangles, draws and objects are the last frame's; the renderer counts the UI's batches and
// canvases among them.
std::string GameHost::Stats(double seconds) {
  using Clock = std::chrono::steady_clock;
  engine::Renderer& renderer = app_->Renderer();
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9)));
  std::vector<double> sim, draw;
  double worst = 0;
  renderer.finishForTiming = true;
  for (int i = 0; i < frames && app_->Running(); ++i) {
    const auto start = Clock::now();
    app_->Frame(kFrameSeconds, true);
    const double whole = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const double drawn = renderer.LastStats().drawMs;
    draw.push_back(drawn);
    sim.push_back(std::max(0.0, whole - drawn));
    worst = std::max(worst, whole);
  }
  renderer.finishForTiming = false;
  const engine::RenderStats& last = renderer.LastStats();
  return fmt::format(
      "{{\"sim_ms\":{:.3f},\"draw_ms\":{:.3f},\"worst_ms\":{:.3f},\"triangles\":{},\"draws\":{},\"objects\":{},"
      "\"rss_mb\":{:.1f}}}",
      Median(sim), Median(draw), worst, last.triangles, last.drawCalls, last.objects, ResidentMegabytes());
}

}  // namespace playtest
