// Text of the SDL canvas: each line rendered once through the font set,
// cached, then tinted and placed like a sprite.
#include <cmath>
#include <string>

#include "platform/runtime/graphics.h"
#include "platform/sdl/canvas_impl.h"
#include "platform/sdl/draw_helpers.h"
#include "platform/sdl/fonts.h"

namespace vpet {

void SdlCanvas::text(const TextCmd& c) {
  Impl& p = *p_;
  if (c.text.empty() || !std::isfinite(c.x) || !std::isfinite(c.y)) return;
  if (c.font < 0 || c.font >= font_count) {
    p.log_once("sdl: font " + std::to_string(c.font) + " is not one of the game's fonts");
    return;
  }
  _TTF_Font* ttf = p.fonts.ttf_font(c.font);
  if (!ttf) {
    p.log_once("sdl: no font file is loaded; texts are not drawn");
    return;
  }
  // The shared layout, so lines break and align exactly where the headless
  // backend measures them.
  for (const rt::TextLine& l : rt::layout_text(p.text_widths, c)) {
    const sdl::TextTextures::Line* line = p.text_tex.get(ttf, c.font, l.text);
    if (!line) continue;
    sdl::set_texture_mods(line->tex, c.colour, c.alpha, p.blend);
    sdl::draw_texture_box(p.r, line->tex, nullptr, l.dx, l.dy, line->w, line->h, c.x, c.y, c.xscale, c.yscale, c.angle);
  }
}

}  // namespace vpet
