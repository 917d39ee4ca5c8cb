#pragma once
// Texture: pixels kept on the CPU with a version number. The renderer uploads a texture the first
// time it is drawn and again whenever its version changes (a glyph atlas that grew, say), so
// code that makes textures needs no graphics context. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// 8-bit RGBA, straight (not premultiplied) alpha, rows from the top.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
  std::uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

class Texture {
 public:
  enum class Filter { Linear, Nearest };

  explicit Texture(Image image, std::string name = {}, Filter filter = Filter::Linear, bool mipmaps = false)
      : image_(std::move(image)), name_(std::move(name)), filter_(filter), mipmaps_(mipmaps) {}

  const Image& Pixels() const { return image_; }
  // For writing; the next draw uploads the texture again.
  Image& EditPixels() {
    ++version_;
    return image_;
  }
  int Width() const { return image_.width; }
  int Height() const { return image_.height; }
  const std::string& Name() const { return name_; }
  Filter GetFilter() const { return filter_; }
  bool Mipmaps() const { return mipmaps_; }
  std::uint32_t Version() const { return version_; }

  // The renderer's upload of this texture; only the renderer touches these.
  mutable std::uint32_t gpuId = 0;
  mutable std::uint32_t gpuVersion = 0;

 private:
  Image image_;
  std::string name_;
  Filter filter_;
  bool mipmaps_;
  std::uint32_t version_ = 1;
};

}  // namespace engine
