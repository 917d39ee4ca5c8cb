#pragma once
// UTF-8 to code points and back. A malformed byte decodes to U+FFFD and decoding goes on.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::u32string DecodeUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t code);
std::string EncodeUtf8(std::u32string_view codes);
// Removes the last code point; false when `text` is empty.
bool PopUtf8(std::string& text);

}  // namespace engine
