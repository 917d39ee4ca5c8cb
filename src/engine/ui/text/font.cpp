/*
 * Opens a face with FreeType, keeps its metrics and advances as fractions of the em, and turns
 * single glyphs into coverage bitmaps. Load builds the face and hands it to the private
 * constructor, which reads the metrics once. Index and advance lookups are cached on first
 * request, while Render does its full work on each call. All fonts share one FreeType library and
 * draw their ids from one counter.
 */
#include "engine/ui/text/font.h"

#include <stdexcept>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

// One FreeType library for the run, shared by the faces so that it outlives them.
std::shared_ptr<FT_LibraryRec_> Library() {
  static std::shared_ptr<FT_LibraryRec_> library = [] {
    // Runs once, on the first call. If it throws, the static stays uninitialised and the next call
    // tries again.
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib)) throw std::runtime_error("text: FreeType did not start");
    return std::shared_ptr<FT_LibraryRec_>(lib, FT_Done_FreeType);
  }();
  return library;
}

std::shared_ptr<Font>& DefaultSlot() {
  static std::shared_ptr<Font> font;
  return font;
}

std::uint32_t nextId = 0;

}  // namespace

struct Font::Face {
  // The destructor body runs before members are released, so the face is closed while its library
  // is still held.
  std::shared_ptr<FT_LibraryRec_> library;
  FT_Face face = nullptr;
  ~Face() { FT_Done_Face(face); }
};

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
  auto face = std::make_unique<Face>();
  face->library = Library();
  if (FT_New_Face(face->library.get(), file.string().c_str(), 0, &face->face))
    throw std::runtime_error("text: cannot read the font " + file.string());
  // The metrics and advances divide by units_per_EM, which is only meaningful for a scalable face.
  if (!FT_IS_SCALABLE(face->face)) throw std::runtime_error("text: not a scalable font: " + file.string());
  return std::shared_ptr<Font>(new Font(std::move(face), file.stem().string()));
}

std::filesystem::path Font::SystemQuicksandBold() {
  return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";  // Debian's fonts-quicksand
}

std::shared_ptr<Font> Font::Default() {
  // A font given to SetDefault beforehand means the system file is never opened; setting null
  // makes the next call load it again.
  if (!DefaultSlot()) DefaultSlot() = Load(SystemQuicksandBold());
  return DefaultSlot();
}

void Font::SetDefault(std::shared_ptr<Font> font) { DefaultSlot() = std::move(font); }

Font::Font(std::unique_ptr<Face> face, std::string name) : face_(std::move(face)), name_(std::move(name)), id_(++nextId) {
  const FT_Face f = face_->face;
  const float em = static_cast<float>(f->units_per_EM);
  metrics_.ascent = f->ascender / em;
  // FreeType's descender is normally negative below the baseline, so the sign is turned: -250 in
  // an em of 1000 gives 0.25.
  metrics_.descent = -f->descender / em;
  metrics_.lineHeight = f->height / em;
  if (f->underline_thickness > 0) {
    metrics_.underlinePosition = f->underline_position / em;
    metrics_.underlineThickness = f->underline_thickness / em;
  }
}

Font::~Font() = default;

std::uint32_t Font::GlyphIndex(char32_t code) const {
  // One lookup both finds and reserves the entry. A missing glyph is cached too, as 0.
  auto [it, added] = indices_.try_emplace(code, 0);
  if (added) it->second = FT_Get_Char_Index(face_->face, code);
  return it->second;
}

float Font::Advance(std::uint32_t glyph) const {
  auto [it, added] = advances_.try_emplace(glyph, 0.f);
  if (added) {
    FT_Fixed units = 0;
    // Unscaled font units, so the pixel size that Render last set on this face has no effect here.
    FT_Get_Advance(face_->face, glyph, FT_LOAD_NO_SCALE, &units);
    it->second = static_cast<float>(units) / face_->face->units_per_EM;
  }
  return it->second;
}

GlyphBitmap Font::Render(std::uint32_t glyph, int pixelSize, int outlinePixels, bool bold) const {
  GlyphBitmap out;
  const FT_Face f = face_->face;
  if (FT_Set_Pixel_Sizes(f, 0, static_cast<FT_UInt>(pixelSize)) || FT_Load_Glyph(f, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT))
    return out;
  // The strength is in 1/64 pixel, a twentieth of the size: 40 px gives 128, or 2 pixels. It is
  // applied before the glyph is copied out of the slot, so an outline grows around the bold shape.
  if (bold && f->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_Outline_Embolden(&f->glyph->outline, pixelSize * 64 / 20);
  FT_Glyph g = nullptr;
  if (FT_Get_Glyph(f->glyph, &g)) return out;
  if (outlinePixels > 0) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(face_->library.get(), &stroker);
    FT_Stroker_Set(stroker, outlinePixels * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&g, stroker, false, true);  // the outside border: the glyph grown
    FT_Stroker_Done(stroker);
  }
  // On success the bitmap replaces g and the old glyph is freed; on failure g is left as it was.
  // Either way one FT_Done_Glyph below is right.
  if (!FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, true)) {
    const auto* bg = reinterpret_cast<FT_BitmapGlyph>(g);
    out.width = static_cast<int>(bg->bitmap.width);
    out.height = static_cast<int>(bg->bitmap.rows);
    out.left = bg->left;
    out.top = bg->top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y)
      for (int x = 0; x < out.width; ++x)
        out.coverage[static_cast<std::size_t>(y) * out.width + x] = bg->bitmap.buffer[y * bg->bitmap.pitch + x];
  }
  FT_Done_Glyph(g);
  return out;
}

}  // namespace engine
