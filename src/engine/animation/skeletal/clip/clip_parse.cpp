// The clip text parser: lines into keys, with every error naming its file and line.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/animation/skeletal/clip/clip_text.h"

namespace engine {
namespace {

// The words are views into the clip text, so they are valid only while it lives. Trailing blanks
// would give an empty last word, which the test against `start` drops.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

class Parser {
 public:
  // file_ is a reference, so the name passed in must outlive the parser.
  Parser(const std::string& file) : file_(file) {}

  [[noreturn]] void Fail(const std::string& reason) const {
    throw std::runtime_error(fmt::format("{}:{}: {}", file_, line_, reason));
  }
  float Number(std::string_view word) const {
    float v = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), v);
    // from_chars stops at the first character it cannot use, so comparing `end` rejects "1.5s". It
    // also accepts "inf" and "nan", which isfinite turns away.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(v))
      Fail(fmt::format("\"{}\" is not a number", word));
    return v;
  }
  glm::vec3 Three(const std::vector<std::string_view>& w, std::size_t at, std::string_view what) const {
    if (at + 3 > w.size()) Fail(fmt::format("\"{}\" needs three numbers", what));
    return {Number(w[at]), Number(w[at + 1]), Number(w[at + 2])};
  }
  // Both counts include the leading word, hence want - 1 in the message: "event" wants 3 and is
  // said to take 2 words.
  void Count(std::size_t got, std::size_t want, std::string_view what) const {
    if (got != want) Fail(fmt::format("\"{}\" takes {} word{}", what, want - 1, want == 2 ? "" : "s"));
  }

  void Directive(const std::vector<std::string_view>& w);
  void Body(const std::vector<std::string_view>& w);

  const std::string& file_;
  int line_ = 0;
  ClipKeys keys_;
  bool named_ = false, inKey_ = false;
  float keyTime_ = -1;
  std::vector<std::string> mentioned_;  // what this key has mentioned
};

void Parser::Directive(const std::vector<std::string_view>& w) {
  const std::string_view d = w[0];
  const bool header = d == "clip" || d == "length" || d == "loop";
  // Key times are checked against the length, and joint lines against `loop`, as they are read, so
  // both must be settled before the first key.
  if (header && inKey_) Fail(fmt::format("\"{}\" must come before the first key", d));
  if (d == "clip") {
    Count(w.size(), 2, d);
    if (named_) Fail("the clip is named twice");
    keys_.name = std::string(w[1]);
    named_ = true;
  } else if (d == "length") {
    Count(w.size(), 2, d);
    // A length above 0 doubles as the mark that one was given, which is why 0 is refused below.
    if (keys_.length > 0) Fail("the length is given twice");
    keys_.length = Number(w[1]);
    if (keys_.length <= 0) Fail("the length must be above 0");
  } else if (d == "loop") {
    Count(w.size(), 1, d);
    keys_.loop = true;
  } else if (d == "key") {
    Count(w.size(), 2, d);
    if (keys_.length <= 0) Fail("\"length\" must come before the first key");
    const float t = Number(w[1]);
    if (t < 0 || t > keys_.length) Fail(fmt::format("key time {} is outside 0 to {}", t, keys_.length));
    // Strictly rising times keep EvaluateCurve from dividing by a zero time between two keys.
    if (inKey_ && t <= keyTime_) Fail(fmt::format("key time {} is not after the key before ({})", t, keyTime_));
    inKey_ = true;
    keyTime_ = t;
    mentioned_.clear();
  } else if (d == "event") {
    Count(w.size(), 3, d);
    if (keys_.length <= 0) Fail("\"length\" must come before the first event");
    const float t = Number(w[1]);
    const bool inside = keys_.loop ? t < keys_.length : t <= keys_.length;
    if (t < 0 || !inside)
      Fail(fmt::format("event time {} is outside 0 to {}{}", t, keys_.length, keys_.loop ? " (a looping clip's end is its start)" : ""));
    keys_.events.push_back({t, std::string(w[2])});
  } else {
    Fail(fmt::format("unknown line \"{}\" (joint lines are indented under a key)", d));
  }
}

// Adds one joint's values, or the root's, at keyTime_. A name may appear once per key, so each
// channel's key times rise strictly as well.
void Parser::Body(const std::vector<std::string_view>& w) {
  if (!inKey_) Fail(fmt::format("\"{}\" comes before any key", w[0]));
  const std::string joint(w[0]);
  if (std::find(mentioned_.begin(), mentioned_.end(), joint) != mentioned_.end())
    Fail(fmt::format("\"{}\" is given twice in this key", joint));
  mentioned_.push_back(joint);
  if (joint == "root") {
    keys_.root.push_back({keyTime_, Three(w, 1, "root")});
    // Three has already refused fewer than four words, so this catches extra ones.
    if (w.size() != 4) Fail("\"root\" takes three numbers");
    return;
  }
  // A looping channel repeats its first key one length later. With a length of 2, keys at 0 and 2
  // would meet at the same time and leave a segment of no duration.
  if (keys_.loop && keyTime_ >= keys_.length)
    Fail(fmt::format("\"{}\": a looping clip's pose at its length is its pose at 0; a key there holds only root", joint));
  if (w.size() == 1) Fail(fmt::format("\"{}\" needs \"move\" or \"turn\"", joint));
  auto channel = std::find_if(keys_.joints.begin(), keys_.joints.end(), [&](auto& c) { return c.joint == joint; });
  // The insertion may reallocate, so the iterator is taken afresh from its result.
  if (channel == keys_.joints.end()) channel = keys_.joints.insert(keys_.joints.end(), {joint, {}, {}});
  bool turned = false, moved = false;
  // Each group is a keyword and three numbers: "hip turn 0 90 0 move 0 1 0" has groups at words 1
  // and 5. A stray word after them is read as a keyword and fails.
  for (std::size_t i = 1; i < w.size(); i += 4) {
    const bool turn = w[i] == "turn";
    if (!turn && w[i] != "move") Fail(fmt::format("\"{}\": expected \"move\" or \"turn\", got \"{}\"", joint, w[i]));
    bool& seen = turn ? turned : moved;
    if (seen) Fail(fmt::format("\"{}\": \"{}\" is given twice", joint, w[i]));
    seen = true;
    (turn ? channel->turn : channel->move).push_back({keyTime_, Three(w, i + 1, w[i])});
  }
}

}  // namespace

// The first error throws, so a caller gets either all the keys or none.
ClipKeys ParseClipKeys(std::string_view text, const std::string& file) {
  Parser p(file);
  std::size_t at = 0;
  // What follows the last newline, even nothing, counts as one more line; `at` then becomes size +
  // 1, which ends the loop.
  while (at <= text.size()) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++p.line_;
    // The comment is cut first, then a carriage return left at the end, which Words would
    // otherwise take as part of the last word.
    line = line.substr(0, std::min(line.find('#'), line.size()));
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string_view> words = Words(line);
    if (words.empty()) continue;
    // Indentation alone decides, so an indented "key" is a joint's name and not a directive.
    if (line[0] == ' ' || line[0] == '\t') p.Body(words);
    else p.Directive(words);
  }
  if (p.keys_.length <= 0) throw std::runtime_error(fmt::format("{}: no \"length\" line", file));
  if (!p.named_) p.keys_.name = std::filesystem::path(file).stem().string();
  // Events may be written in any order; the stable sort keeps those that share a time in file
  // order.
  std::stable_sort(p.keys_.events.begin(), p.keys_.events.end(),
                   [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  return std::move(p.keys_);
}

}  // namespace engine
