/*
 * Carries out one planned step, and separately computes the hash of what a step reads. RunStep
 * picks the baker by the step's kind. The three bakers defined here read the whole input, check or
 * render it where needed, and write the output as their last action, so a failed check throws
 * before anything is written. InputHash reads the input again on its own and does not run the
 * step.
 */
#include "steps.h"

#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "files.h"
#include "hash.h"
#include "synth/mixer.h"
#include "synth/score_parser.h"
#include "wav_file.h"

namespace bake {
namespace {

// "line:column" of byte `offset` (counted from 1).
std::string Position(std::string_view text, std::size_t offset) {
  // Columns count bytes, not characters, and an offset past the end stops at the end. In "{\n x",
  // offset 3 gives 2:2.
  int line = 1, column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') ++line, column = 1;
    else ++column;
  }
  return fmt::format("{}:{}", line, column);
}

StepOutcome BakeTable(const Step& step, const StepContext& context) {
  const auto source = context.content / step.input;
  const std::string bytes = ReadFile(source);
  try {
    // Parsing is only a check: the bytes go out exactly as read, with their own spacing and key
    // order.
    [[maybe_unused]] const auto parsed = nlohmann::json::parse(bytes);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's own text repeats the position; keep only its reason.
    std::string why = e.what();
    if (auto colon = why.find(": ", why.find("parse error")); colon != std::string::npos) why = why.substr(colon + 2);
    // The library counts bytes from 1 while Position takes an offset from 0; a byte of 0 becomes
    // the start of the file.
    const std::size_t offset = e.byte > 0 ? e.byte - 1 : 0;
    throw std::runtime_error(fmt::format("{}:{}: not valid JSON: {}", source.string(), Position(bytes, offset), why));
  }
  WriteFileAtomic(context.out / step.output, bytes);
  return {"table", ""};
}

StepOutcome BakeSound(const Step& step, const StepContext& context) {
  const auto source = context.content / step.input;
  const std::string text = ReadFile(source);
  const synth::Score score = synth::ParseScore(text, source.string());
  synth::Rendered sound;
  try {
    sound = synth::Render(score);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", source.string(), e.what()));
  }
  WriteFileAtomic(context.out / step.output, EncodeWav(sound.samples, 2, synth::kRate));
  int peak = 0;
  for (std::int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return {score.music ? "music" : "sound",
          fmt::format("{:.2f} s{}, peak {:.3f}", sound.Seconds(), score.loop ? " loop" : "", peak / 32768.0)};
}

StepOutcome BakeCopy(const Step& step, const StepContext& context) {
  WriteFileAtomic(context.out / step.output, ReadFile(context.content / step.input));
  return {step.type, ""};
}

}  // namespace

std::string InputHash(const Step& step, const StepContext& context) {
  if (step.kind == StepKind::Icon) return IconHash(step, context);
  // The kind goes in first and each later hash is seeded with the one before, so the order of
  // these calls is part of the result.
  std::uint64_t h = Hash(std::to_string(static_cast<int>(step.kind)));
  h = Hash(ReadFile(context.content / step.input), h);
  if (!step.sidecar.empty()) h = Hash(ReadFile(context.content / step.sidecar), Hash("+", h));
  if (step.kind == StepKind::Model)
    for (const std::string& file : ModelReads(step, context)) {
      // The name is hashed as well as the bytes, and an absent file still adds a marker, so
      // creating it later changes the hash.
      h = Hash(file, Hash("+", h));
      h = std::filesystem::exists(context.content / file) ? Hash(ReadFile(context.content / file), h) : Hash("(none)", h);
    }
  return HexHash(h);
}

StepOutcome RunStep(const Step& step, const StepContext& context) {
  switch (step.kind) {
    case StepKind::Table: return BakeTable(step, context);
    case StepKind::Sprite: return BakeSprite(step, context);
    case StepKind::Sound: return BakeSound(step, context);
    case StepKind::Model: return BakeModel(step, context);
    case StepKind::Copy: return BakeCopy(step, context);
    case StepKind::Icon: return BakeIcon(step, context);
  }
  throw std::logic_error("unknown step kind");
}

}  // namespace bake
