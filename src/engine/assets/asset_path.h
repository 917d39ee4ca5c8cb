#pragma once
// The rule that keeps every address key, asset id and file name inside the content root.
//
// A content path is relative and made of plain segments split by '/': not empty, not absolute,
// no backslash, no NUL or other control character, no empty, "." or ".." segment. The lexical
// rule alone cannot see links, so a file is also resolved (ResolveUnder) and must stay below the
// root once links are followed. Every function here is safe on any thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Why `text` is not a content path ("has a \"..\" segment"), or nothing when it is one.
std::optional<std::string> ContentPathProblem(std::string_view text);

// `text` in double quotes, each control byte written as \xNN so that a message prints safely.
std::string QuotedText(std::string_view text);

// The content root as stored: absolute and resolved through links. Throws AssetError when it
// cannot be resolved.
std::filesystem::path CanonicalRoot(const std::filesystem::path& root);

// `root` / `relative` resolved through links. `root` must come from CanonicalRoot. Throws
// AssetError when `relative` is not a content path or the resolved path leaves the root.
std::filesystem::path ResolveUnder(const std::filesystem::path& root, std::string_view relative);

}  // namespace engine
