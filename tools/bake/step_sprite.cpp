// SVG to PNG through the drawing program, started with an argument list. Every path handed to
// it is absolute, so no file name (one starting with '-', say) can be read as an option.
#include <atomic>
#include <stdexcept>

#include <fmt/format.h>
#include <unistd.h>

#include "files.h"
#include "run_process.h"
#include "sprite_size.h"
#include "steps.h"

namespace bake {
namespace {

// Width and height from a PNG's header; nothing when it is not a PNG.
std::optional<PixelSize> PngSize(std::string_view png) {
  static constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
  // 24 bytes reach just past the two sizes: 8 of signature, 4 of chunk length, 4 of chunk name,
  // then 4 each for width and height, at offsets 16 and 20.
  if (png.size() < 24 || png.substr(0, 8) != kSignature || png.substr(12, 4) != "IHDR") return std::nullopt;
  auto word = [&](std::size_t at) {
    std::uint32_t v = 0;
    // Big-endian: bytes 00 00 01 00 give 256. The cast keeps bytes of 0x80 and up from turning
    // negative.
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(png[at + i]);
    return static_cast<int>(v);
  };
  return PixelSize{word(16), word(20)};
}

// Keeps at most 400 bytes of the program's output, folded onto one line for an error message.
std::string FirstLines(const std::string& text) {
  std::string out = text.substr(0, 400);
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out.empty() ? "no message" : out;
}

}  // namespace

// Settles the size, has the program draw to a temporary file, checks the picture's header against
// that size and only then renames it to the target, so a failed draw leaves an earlier target in
// place.
StepOutcome BakeSprite(const Step& step, const StepContext& context) {
  const auto source = std::filesystem::absolute(context.content / step.input);
  const auto target = std::filesystem::absolute(context.out / step.output);
  auto fail = [&](const std::string& why) -> std::runtime_error {
    return std::runtime_error(fmt::format("{}: {}", (context.content / step.input).string(), why));
  };
  PixelSize size;
  try {
    const std::string svg = ReadFile(source);
    std::optional<std::string> sizeFile;
    if (!step.sidecar.empty()) sizeFile = ReadFile(context.content / step.sidecar);
    size = SpriteSize(svg, sizeFile);
  } catch (const std::runtime_error& e) {
    // SpriteSize gives the reason alone, so the drawing's path is added here.
    throw fail(e.what());
  }
  static std::atomic<unsigned> counter{0};
  std::filesystem::path drawn = target;
  // Process id and counter keep concurrent draws apart. The file sits beside its target, since a
  // rename cannot cross file systems.
  drawn += fmt::format(".tmp-{}-{}.png", ::getpid(), counter++);
  std::error_code error;
  std::filesystem::create_directories(target.parent_path(), error);
  const ProcessResult run = RunProcess({context.rsvg, "--width", std::to_string(size.width), "--height",
                                        std::to_string(size.height), "--format", "png", "--output",
                                        drawn.string(), source.string()});
  auto cleanUp = [&] { std::filesystem::remove(drawn, error); };
  // Nothing has been drawn if the program never started, so there is no temporary file to remove.
  if (!run.started) throw fail(fmt::format("cannot start {}: {} (it comes with librsvg2-bin)", context.rsvg, run.output));
  if (run.exitCode != 0) {
    cleanUp();
    throw fail(fmt::format("{} could not draw it: {}", context.rsvg, FirstLines(run.output)));
  }
  std::string png;
  try {
    png = ReadFile(drawn);
  } catch (const std::runtime_error&) {
    throw fail(fmt::format("{} wrote no picture", context.rsvg));
  }
  const auto got = PngSize(png);
  // An exit status of 0 alone does not prove the size: the header has to match too.
  if (!got || got->width != size.width || got->height != size.height) {
    cleanUp();
    if (!got) throw fail(fmt::format("{} wrote something that is not a PNG", context.rsvg));
    throw fail(fmt::format("drawn at {}x{} instead of {}x{}", got->width, got->height, size.width, size.height));
  }
  std::filesystem::rename(drawn, target, error);
  if (error) {
    cleanUp();
    throw fail(fmt::format("{}: cannot be written", target.string()));
  }
  return {"sprite", fmt::format("{}x{}", size.width, size.height)};
}

}  // namespace bake
