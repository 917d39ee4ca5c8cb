#pragma once
// Font: one TrueType face read by FreeType. Metrics and advances are in ems (multiply by the
// font size), so layout does not depend on the size glyphs are drawn at; Render rasterises a
// glyph at a pixel size, optionally grown by an outline and emboldened. Main thread only.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontMetrics {
  float ascent = 0.8f;    // above the baseline
  float descent = 0.2f;   // below the baseline (positive)
  float lineHeight = 1.2f;
  float underlinePosition = -0.1f;  // of the underline's centre, from the baseline
  float underlineThickness = 0.05f;
};

struct GlyphBitmap {
  int width = 0, height = 0;
  int left = 0, top = 0;             // from the pen on the baseline to the bitmap's top left (y up)
  std::vector<std::uint8_t> coverage;  // rows from the top
};

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be read as a font.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file);
  // The game's face (Quicksand Bold): the process-wide default, loaded on first use from
  // SetDefault's font or the system's font folder. Throws when there is none.
  static std::shared_ptr<Font> Default();
  static void SetDefault(std::shared_ptr<Font> font);
  static std::filesystem::path SystemQuicksandBold();

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontMetrics& Metrics() const { return metrics_; }
  std::uint32_t GlyphIndex(char32_t code) const;  // 0 when the face has no such glyph
  float Advance(std::uint32_t glyph) const;       // in ems
  GlyphBitmap Render(std::uint32_t glyph, int pixelSize, int outlinePixels, bool bold) const;
  std::uint32_t Id() const { return id_; }        // unique among the fonts of this run
  const std::string& Name() const { return name_; }

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face, std::string name);

  std::unique_ptr<Face> face_;
  std::string name_;
  std::uint32_t id_;
  FontMetrics metrics_;
  mutable std::unordered_map<std::uint32_t, float> advances_;
  mutable std::unordered_map<char32_t, std::uint32_t> indices_;
};

}  // namespace engine
