/*
 * Words the load errors and works out where they happened. A Context holds only its own step and a
 * pointer to its parent, so the source and key path are gathered by walking up that chain when
 * asked for. ParseText reports syntax errors through the same Error type, with a line and column
 * in place of the key path.
 */
#include "engine/core/json_record.h"

namespace engine::json {
namespace {

std::string Compose(const std::string& source, const std::string& path, const std::string& reason) {
  std::string out;
  for (const std::string* part : {&source, &path}) {
    if (!part->empty()) out += *part + ": ";
  }
  return out + reason;
}

// Scalars as written (texts quoted and shortened), containers by kind.
std::string Describe(const Json& j) {
  if (j.is_object()) return "an object";
  if (j.is_array()) return "an array";
  // Invalid UTF-8 is replaced, since dump would otherwise throw while an error is being reported.
  std::string text = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  constexpr std::size_t kLimit = 40;
  if (text.size() > kLimit) {
    // The cut may fall inside a multi-byte character, so trailing non-ASCII bytes are dropped
    // before the dots go on.
    text.resize(kLimit - 3);
    while (!text.empty() && static_cast<unsigned char>(text.back()) >= 0x80) text.pop_back();
    text += "...";
  }
  return text;
}

}  // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
Error::Error(std::string source, std::string path, std::string reason)
    : std::runtime_error(Compose(source, path, reason)),
      source_(std::move(source)),
      path_(std::move(path)),
      reason_(std::move(reason)) {}

const std::string& Context::Source() const {
  const Context* root = this;
  while (root->parent_ != nullptr) root = root->parent_;
  return root->source_;
}

std::string Context::Path() const {
  std::vector<const Context*> steps;
  for (const Context* c = this; c != nullptr; c = c->parent_) {
    if (c->step_ == Step::Member || c->step_ == Step::Element) steps.push_back(c);
  }
  std::string out;
  // The steps were gathered from the leaf up, so they are read backwards: items, 3, price become
  // "items[3].price".
  for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
    if ((*it)->step_ == Step::Element) {
      out += fmt::format("[{}]", (*it)->index_);
    } else {
      if (!out.empty()) out += '.';
      out += (*it)->key_;
    }
  }
  return out;
}

void Context::Fail(std::string reason) const {
  throw Error(Source(), Path(), std::move(reason));
}

void Context::Expected(std::string_view what, const Json& got) const {
  Fail(fmt::format("expected {}, got {}", what, Describe(got)));
}

Json ParseText(std::string_view text, const Context& ctx) {
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    // The library's text reads "[json.exception.parse_error.N] parse error at line L, column C:
    // <reason>"; keep "line L, column C" as the path and the rest as the reason.
    const std::string message = e.what();
    constexpr std::string_view kAt = "parse error at ";
    const auto at = message.find(kAt);
    const auto colon = at == std::string::npos ? at : message.find(": ", at);
    // A message in another form is kept whole as the reason, with the byte offset as its path.
    if (colon == std::string::npos) {
      throw Error(ctx.Source(), fmt::format("byte {}", e.byte), message);
    }
    const auto start = at + kAt.size();
    throw Error(ctx.Source(), message.substr(start, colon - start), message.substr(colon + 2));
  }
}

}  // namespace engine::json
