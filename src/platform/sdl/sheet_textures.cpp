/*
 * Uploads painted sheet frames to the renderer on demand and hands back the cached texture
 * afterwards. Missing frames and failed uploads both return null and share one log line per sheet.
 * The textures belong to the renderer, so clear or the destructor must run while it still exists.
 */
#include "platform/sdl/sheet_textures.h"

#include <SDL.h>

#include <string>

#include "platform/log.h"

namespace vpet::sdl {

SheetTextures::~SheetTextures() { clear(); }

void SheetTextures::clear() {
  for (auto& [key, t] : tex_)
    if (t) SDL_DestroyTexture(t);
  tex_.clear();
}

SDL_Texture* SheetTextures::frame(int sheet, int frame) {
  const SheetInfo* info = sheets_.sheet_info(sheet);
  if (!info || frame < 0 || frame >= info->frames) {
    if (logged_.insert(sheet).second)
      log_line("sdl: no frame " + std::to_string(frame) + " in sheet " + std::to_string(sheet) + ", not drawn");
    return nullptr;
  }
  // The sheet fills the high half and the frame the low: sheet 2, frame 3 is 0x200000003.
  std::uint64_t key = (std::uint64_t(std::uint32_t(sheet)) << 32) | std::uint32_t(frame);
  auto it = tex_.find(key);
  if (it != tex_.end()) return it->second;

  const Image& img = sheets_.sheet_frame(sheet, frame);
  SDL_Texture* t = nullptr;
  // SDL_UpdateTexture reads w x h texels of 4 bytes, so a shorter pixel buffer would be read past
  // its end.
  if (img.w > 0 && img.h > 0 && img.px.size() == std::size_t(img.w) * img.h) {
    t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, img.w, img.h);
    if (t) {
      SDL_UpdateTexture(t, nullptr, img.px.data(), img.w * 4);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    }
  }
  if (!t && logged_.insert(sheet).second)
    log_line("sdl: cannot upload sheet " + std::to_string(sheet) + " frame " + std::to_string(frame) + ": " +
             (img.w > 0 && img.h > 0 ? SDL_GetError() : "empty image"));
  // A failed upload is remembered too, so it is not retried every frame.
  tex_.emplace(key, t);
  return t;
}

}  // namespace vpet::sdl
