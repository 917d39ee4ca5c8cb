// Text::Populate: outlines, then fills and underlines, then inline sprites.
#include <algorithm>
#include <cmath>

#include "engine/ui/graphics/image_geometry.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/sprite_set.h"
#include "engine/ui/text/text.h"

namespace engine {
namespace {

constexpr int kMaxPixelSize = 512;
constexpr int kFineSizes = 24, kCoarseStep = 8;

// Underlined stretches of one line: consecutive underlined glyphs, spaces at the ends dropped.
template <class F>
void ForEachUnderline(const TextLayout& layout, const RichText& rich, bool all, F&& f) {
  for (const TextLine& line : layout.lines) {
    int runStart = -1;
    // Runs one step past the last glyph, so that a run reaching the end of the line is closed too.
    // The bounds test in `on` comes first and prevents a read there.
    for (int k = line.first; k <= line.first + line.count; ++k) {
      const bool on = k < line.first + line.count && (all || rich.chars[layout.glyphs[k].source].style.underline) &&
                      rich.chars[layout.glyphs[k].source].code != U'\n';
      if (on && runStart < 0) runStart = k;
      if (!on && runStart >= 0) {
        int end = k;
        while (end > runStart && rich.chars[layout.glyphs[end - 1].source].code == U' ') --end;
        if (end > runStart) f(layout.glyphs[runStart], layout.glyphs[end - 1]);
        runStart = -1;
      }
    }
  }
}

}  // namespace

// Draws in layers, each over the one before. The glyph passes and underlines share the atlas
// texture; sprites come last because each sets its own.
void Text::Populate(UiMesh& mesh, const UiRect& rect, UiContext& ctx) {
  if (!ctx.atlas) return;
  const TextLayout& layout = Layout(rect);
  const RichText& rich = Parsed();
  const Font& f = UsedFont();
  // Rounded up, so below the cap a glyph is not rasterised smaller than it appears: size 48 at 1.5
  // pixels per unit gives 72.
  int px = std::clamp(static_cast<int>(std::ceil(layout.fontSize * ctx.pixelsPerUnit)), 1, kMaxPixelSize);
  // Coarse mode rounds sizes above 24 up to a multiple of 8 (33 becomes 40), so nearby sizes share
  // atlas entries.
  if (ctx.coarseGlyphSizes && px > kFineSizes) px = std::min(kMaxPixelSize, (px + kCoarseStep - 1) / kCoarseStep * kCoarseStep);
  // Taken after the rounding, so quads keep their true size whichever pixel size was chosen.
  const float unitsPerPixel = layout.fontSize / static_cast<float>(px);
  // Converts rect units to raster pixels: width 2 at font size 48 and px 96 gives 4. A thin
  // outline still gets one pixel.
  const int outlinePx = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * px / layout.fontSize))) : 0;
  const glm::vec4 base = DrawColor();
  // A tag's colour replaces the text's own, but the base alpha still multiplies it, so the whole
  // text fades together.
  auto colorOf = [&](const RichStyle& st) { return st.hasColor ? glm::vec4(glm::vec3(st.color), st.color.a * base.a) : base; };
  const FontMetrics& m = f.Metrics();
  auto underlineRect = [&](const LaidGlyph& a, const LaidGlyph& b, float grow) {
    const float y = a.pen.y + m.underlinePosition * layout.fontSize;
    // At least one raster pixel thick, so that small text keeps its underline.
    const float half = std::max(m.underlineThickness * layout.fontSize, unitsPerPixel) * 0.5f + grow;
    return UiRect{{a.pen.x - grow, y - half}, {b.pen.x + b.advance + grow, y + half}};
  };
  auto glyphs = [&](int outline, bool fills) {
    for (const LaidGlyph& g : layout.glyphs) {
      const RichChar& c = rich.chars[g.source];
      // Glyph 0 covers line breaks, sprites and characters the face lacks.
      if (g.glyph == 0 || c.code == U' ') continue;
      const AtlasGlyph& a = ctx.atlas->Get(f, g.glyph, px, outline, bold || c.style.bold);
      if (a.width == 0) continue;
      // `top` is measured upwards from the baseline, so top 30 with height 40 puts the lower edge
      // 10 pixels below it.
      const glm::vec2 min{g.pen.x + a.left * unitsPerPixel, g.pen.y + (a.top - a.height) * unitsPerPixel};
      const glm::vec2 max = min + glm::vec2(a.width, a.height) * unitsPerPixel;
      const glm::vec4 col = fills ? colorOf(c.style) : glm::vec4(glm::vec3(outlineColor), outlineColor.a * base.a);
      mesh.Quad(min, max, ctx.atlas->Uv(a), col);
    }
  };
  mesh.SetTexture(ctx.atlas->GetTexture().get());
  if (outlinePx > 0) {
    // The outlines of all glyphs go down before any fill, otherwise a glyph's outline would cover
    // its neighbour's fill.
    glyphs(outlinePx, false);
    const glm::vec4 oc{glm::vec3(outlineColor), outlineColor.a * base.a};
    ForEachUnderline(layout, rich, underline, [&](const LaidGlyph& a, const LaidGlyph& b) {
      const UiRect r = underlineRect(a, b, outlinePx * unitsPerPixel);
      mesh.Quad(r.min, r.max, {ctx.whiteUv, ctx.whiteUv}, oc);
    });
  }
  glyphs(0, true);
  ForEachUnderline(layout, rich, underline, [&](const LaidGlyph& a, const LaidGlyph& b) {
    const UiRect r = underlineRect(a, b, 0);
    // A run that spans several colours takes that of its first glyph.
    mesh.Quad(r.min, r.max, {ctx.whiteUv, ctx.whiteUv}, colorOf(rich.chars[a.source].style));
  });
  if (!ctx.sprites) return;
  for (const LaidGlyph& g : layout.glyphs) {
    const RichChar& c = rich.chars[g.source];
    if (c.code != kSpriteChar || c.sprite < 0) continue;
    const Sprite* s = ctx.sprites->Find(rich.sprites[c.sprite]);
    // An unknown name draws nothing, but the layout has already left its space.
    if (!s || !s->texture) continue;
    mesh.SetTexture(s->texture.get());
    // The cell is one font size high and starts half a descent below the baseline: size 40 with
    // descent 8 spans from -4 to 36.
    const float bottom = g.pen.y - layout.descent * 0.5f;
    const UiRect cell{{g.pen.x, bottom}, {g.pen.x + g.advance, bottom + layout.fontSize}};
    const UiRect r = s->size.y > 0 ? FitAspect(cell, s->size.x / s->size.y) : cell;
    mesh.Quad(r.min, r.max, s->uv, glm::vec4(1, 1, 1, base.a));
  }
}

}  // namespace engine
