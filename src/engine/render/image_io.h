#pragma once
// PNG (and the other formats stb reads: JPEG, TGA, BMP) in and out of Images. Safe on any thread.

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

// Decodes an image file's bytes to 8-bit RGBA, rows from the top. Throws std::runtime_error
// naming `what` and the reason when the bytes are not a picture.
Image DecodeImage(std::string_view bytes, std::string_view what);
// Writes `image` as a PNG; false with `error` set when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace engine
