#pragma once
// The SDL canvas's private state, shared by the files that implement it.
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/text_width_cache.h"
#include "platform/sdl/blur.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sheet_textures.h"
#include "platform/sdl/text_textures.h"

struct SDL_Texture;

namespace vpet {

struct SdlCanvas::Impl {
  struct Surface {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };

  Impl(SDL_Renderer* r, const SheetSource& sheets, const TtfFonts& fonts, int vw, int vh)
      : r(r), fonts(fonts), view_w(vw), view_h(vh), sheet_tex(r, sheets), text_tex(r), scratch(r) {
    text_widths.bind(fonts);
  }

  SDL_Renderer* r;
  const TtfFonts& fonts;
  int view_w, view_h;

  SDL_Texture* frame = nullptr;
  int frame_w = 0, frame_h = 0;
  bool frame_drawn = false;

  sdl::SheetTextures sheet_tex;
  sdl::TextTextures text_tex;
  // The layout of each drawn text measures its lines through this, so a
  // text drawn every frame is shaped once.
  rt::TextWidthCache text_widths;
  sdl::BlurScratch scratch;

  // Ids index this table and are never reused; a freed or lost surface
  // keeps its slot with no texture.
  std::vector<Surface> surfaces;
  std::vector<int> targets;  // the surface target stack; empty: the frame
  BlendMode blend = BlendMode::normal;

  std::set<std::string> logged;

  const Surface* live(int s) const {
    if (s < 0 || s >= int(surfaces.size()) || !surfaces[std::size_t(s)].tex) return nullptr;
    return &surfaces[std::size_t(s)];
  }
  SDL_Texture* current_target() const;
  void bind_current_target();
  // One log line per distinct message, so a fault repeated every frame is
  // reported once.
  void log_once(const std::string& line);
  void drop_targets();
};

}  // namespace vpet
