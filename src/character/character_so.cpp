/*
 * Fills the table's name, emotion and hair lists from their draft texts. The name loader keeps the
 * split lines as they are, while the id loaders also parse each line as an integer. A load
 * replaces the whole list, so repeating it adds no duplicates.
 */
#include "character/character_so.h"

#include <charconv>

#include "engine/core/log.h"

namespace {

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (;;) {
    const auto at = text.find("\r\n", from);
    // A text without a line break is one piece, and one ending in a break gives an empty last
    // piece: "1\r\n" splits into "1" and "".
    pieces.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return pieces;
    from = at + 2;
  }
}

void LoadIds(const std::string& draft, std::vector<int>& out) {
  out.clear();
  for (const auto& piece : SplitLines(draft)) {
    int value = 0;
    const auto* end = piece.data() + piece.size();
    auto [ptr, ec] = std::from_chars(piece.data(), end, value);
    // Parsing stops at the first character that doesn't fit, so reaching the end is what rejects
    // "12a"; a number too large for int fails through ec. Rejected lines are skipped, which can
    // leave the list shorter than its text.
    if (ec == std::errc() && ptr == end && !piece.empty()) {
      out.push_back(value);
    } else {
      engine::log::Warn("Invalid integer value: {}", piece);
    }
  }
}

}  // namespace

void CharacterSO::LoadFakeName() { fakeName = SplitLines(fakeNameDraft1); }
void CharacterSO::LoadEmoId() { LoadIds(emoIdDraft2, emoIds); }
void CharacterSO::LoadHairId() { LoadIds(hairIdDraft1, hairIds); }
