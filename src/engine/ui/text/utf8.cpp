/*
 * Converts text between UTF-8 bytes and code points, keeping no state between calls. Decoding
 * checks each sequence before accepting it, encoding picks a byte count from the code's size, and
 * PopUtf8 works on the bytes directly without decoding them.
 */
#include "engine/ui/text/utf8.h"

namespace engine {

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    char32_t code = extra == 0 ? b : extra == 1 ? (b & 0x1f) : extra == 2 ? (b & 0x0f) : (b & 0x07);
    // A sequence cut off by the end of the string fails here, before the loop can read past it. A
    // failure skips one byte only, so the bytes E2 82 on their own give two U+FFFD.
    bool ok = extra >= 0 && i + extra < s.size() + (extra == 0);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      ok = (c >> 6) == 2;
      code = (code << 6) | (c & 0x3f);
    }
    if (!ok) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(code);
    i += extra + 1;
  }
  return out;
}

// The lead byte carries the top bits and each following byte six more: U+20AC takes the three-byte
// branch and becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

std::string EncodeUtf8(std::u32string_view codes) {
  std::string out;
  for (char32_t c : codes) AppendUtf8(out, c);
  return out;
}

// Steps back over continuation bytes (10xxxxxx) to the lead byte, then cuts from there to the end.
bool PopUtf8(std::string& text) {
  if (text.empty()) return false;
  std::size_t i = text.size() - 1;
  while (i > 0 && (static_cast<unsigned char>(text[i]) >> 6) == 2) --i;
  text.erase(i);
  return true;
}

}  // namespace engine
