/*
 * Converts between encoded picture bytes and RGBA Images through stb. Decoding throws on failure,
 * while saving returns false and fills `error`.
 */
#include "engine/render/image_io.h"

#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_image.h>
#include <stb_image_write.h>

namespace engine {

Image DecodeImage(std::string_view bytes, std::string_view what) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes stb deliver four channels whatever the file has; `channels` receives the
  // file's own count and is not used.
  stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()), &w, &h,
                                          &channels, 4);
  if (!pixels) throw std::runtime_error(fmt::format("{}: not a picture ({})", what, stbi_failure_reason()));
  Image image{w, h, std::vector<std::uint8_t>(pixels, pixels + std::size_t(w) * h * 4)};
  stbi_image_free(pixels);
  return image;
}

bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  // Widened before multiplying, so a large picture's byte count does not overflow int.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() < std::size_t(image.width) * image.height * 4) {
    error = fmt::format("{}: the picture is empty", file.string());
    return false;
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = fmt::format("{}: cannot write ({})", file.string(), std::strerror(errno));
    return false;
  }
  return true;
}

}  // namespace engine
