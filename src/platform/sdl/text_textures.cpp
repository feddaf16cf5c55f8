/*
 * Renders lines of text to textures and keeps them in a least-recently-used cache. A list holds
 * the entries, latest use first, and a map keyed by font number and text points into it; list
 * iterators stay valid while entries move. A returned Line lasts until it is evicted or clear
 * runs.
 */
#include "platform/sdl/text_textures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log.h"

namespace vpet::sdl {

TextTextures::~TextTextures() { clear(); }

void TextTextures::clear() {
  for (Node& n : lru_)
    if (n.line.tex) SDL_DestroyTexture(n.line.tex);
  lru_.clear();
  index_.clear();
}

const TextTextures::Line* TextTextures::get(_TTF_Font* ttf, int font, const std::string& line) {
  if (!ttf || line.empty()) return nullptr;
  // The font number, not ttf, identifies the font, so one number must go with one font until
  // clear.
  std::string key = std::to_string(font);
  key += '\n';
  key += line;
  auto it = index_.find(key);
  if (it != index_.end()) {
    lru_.splice(lru_.begin(), lru_, it->second);
    return lru_.front().line.tex ? &lru_.front().line : nullptr;
  }

  Line made;
  if (SDL_Surface* s = TTF_RenderUTF8_Blended(ttf, line.c_str(), SDL_Color{255, 255, 255, 255})) {
    made.tex = SDL_CreateTextureFromSurface(r_, s);
    made.w = s->w;
    made.h = s->h;
    SDL_FreeSurface(s);
  }
  if (!made.tex)
    log_line(std::string("sdl: cannot render a text line: ") + SDL_GetError());
  else
    SDL_SetTextureScaleMode(made.tex, SDL_ScaleModeLinear);

  // Failures are cached as well, so a bad line costs one log line, not one a frame.
  lru_.push_front(Node{std::move(key), made});
  index_[lru_.front().key] = lru_.begin();
  while (lru_.size() > capacity_) {
    Node& old = lru_.back();
    if (old.line.tex) SDL_DestroyTexture(old.line.tex);
    // The key lives in the node, so the index entry goes first. The new line is at the front and
    // capacity is at least 1, so it survives.
    index_.erase(old.key);
    lru_.pop_back();
  }
  return lru_.front().line.tex ? &lru_.front().line : nullptr;
}

}  // namespace vpet::sdl
