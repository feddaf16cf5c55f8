#include "platform/sdl/blur.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/log.h"

namespace vpet::sdl {

BlurPlan plan_blur(int w, int h, BlurQuality q, double u_vratio, double u_threshold) {
  BlurPlan p;
  if (w <= 0 || h <= 0 || !std::isfinite(u_threshold) || u_threshold <= 0) return p;
  double t = std::min(u_threshold, 0.5);
  double vratio = std::isfinite(u_vratio) && u_vratio > 0 ? u_vratio : double(w) / h;
  double rx = t * w;
  double ry = t * vratio * h;
  if (rx < 0.5 && ry < 0.5) return p;
  p.passes = q == BlurQuality::high ? 2 : 1;
  p.halving = q == BlurQuality::high;
  double fx = std::max(1.0, rx / (p.passes + 1));
  double fy = std::max(1.0, ry / (p.passes + 1));
  p.small_w = std::max(1, int(std::lround(w / fx)));
  p.small_h = std::max(1, int(std::lround(h / fy)));
  return p;
}

BlurScratch::~BlurScratch() { clear(); }

void BlurScratch::clear() {
  for (auto& [k, t] : tex_) SDL_DestroyTexture(t);
  tex_.clear();
}

SDL_Texture* BlurScratch::get(int slot, int w, int h) {
  auto key = std::make_tuple(slot, w, h);
  auto it = tex_.find(key);
  if (it != tex_.end()) return it->second;
  // Sizes change with the window and the settings; keep only a handful.
  if (tex_.size() >= 12) clear();
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!t) {
    log_line(std::string("sdl: cannot make a blur target: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  tex_.emplace(key, t);
  return t;
}

namespace {

// Copies the whole of `from` over the whole of the current target, alpha included.
void replace_with(SDL_Renderer* r, SDL_Texture* from) {
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(from, 255, 255, 255);
  SDL_SetTextureAlphaMod(from, 255);
  SDL_RenderCopy(r, from, nullptr, nullptr);
}

// Averages each pixel of `from` with its two neighbours along one axis,
// written into `to` (both w x h). Drawing the k-th copy over the running
// result at alpha 1/(k+1) leaves the mean of all copies.
void average_pass(SDL_Renderer* r, SDL_Texture* from, SDL_Texture* to, int w, int h, int dx, int dy) {
  SDL_SetRenderTarget(r, to);
  replace_with(r, from);
  SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
  const int offsets[2] = {-1, 1};
  for (int k = 1; k <= 2; ++k) {
    int o = offsets[k - 1];
    SDL_SetTextureAlphaMod(from, Uint8(std::lround(255.0 / (k + 1))));
    SDL_Rect dst{o * dx, o * dy, w, h};
    SDL_RenderCopy(r, from, nullptr, &dst);
  }
}

}  // namespace

void blur_in_place(SDL_Renderer* r, SDL_Texture* t, int w, int h, const BlurPlan& plan, BlurScratch& scratch) {
  if (!t || plan.passes <= 0) return;
  SDL_Texture* restore = SDL_GetRenderTarget(r);
  SDL_ScaleMode old_mode = SDL_ScaleModeNearest;
  SDL_GetTextureScaleMode(t, &old_mode);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);

  // Shrink. Halving steps sample every source pixel, where one big linear
  // step would skip most of them and shimmer.
  SDL_Texture* cur = t;
  int cw = w, ch = h;
  int slot = 2;
  if (plan.halving) {
    while (cw / 2 >= plan.small_w * 2 || ch / 2 >= plan.small_h * 2) {
      int nw = std::max(plan.small_w, cw / 2), nh = std::max(plan.small_h, ch / 2);
      SDL_Texture* next = scratch.get(slot++, nw, nh);
      if (!next) break;
      SDL_SetRenderTarget(r, next);
      replace_with(r, cur);
      cur = next, cw = nw, ch = nh;
    }
  }
  SDL_Texture* a = scratch.get(0, plan.small_w, plan.small_h);
  SDL_Texture* b = scratch.get(1, plan.small_w, plan.small_h);
  if (a && b) {
    SDL_SetRenderTarget(r, a);
    replace_with(r, cur);
    for (int i = 0; i < plan.passes; ++i) {
      average_pass(r, a, b, plan.small_w, plan.small_h, 1, 0);
      average_pass(r, b, a, plan.small_w, plan.small_h, 0, 1);
    }
    SDL_SetRenderTarget(r, t);
    replace_with(r, a);
  }

  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, old_mode);
  SDL_SetRenderTarget(r, restore);
}

}  // namespace vpet::sdl
