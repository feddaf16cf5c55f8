#pragma once
#include <map>
#include <tuple>

#include "platform/canvas.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vpet::sdl {

// SDL's renderer has no shaders, so the blur is made of scaled copies
// between render targets. The two numbers the game hands a blur shader map
// onto it as follows:
//   u_threshold is the radius as a fraction of the surface: the horizontal
//     radius is u_threshold x width pixels;
//   u_vratio is the view port's width over its height; the vertical radius
//     is u_threshold x u_vratio x height, so on a surface shaped like the view
//     port both radii are the same number of pixels and the blur is round.
// The surface is shrunk with linear filtering so that each radius spans
// (passes + 1) pixels of the small copy; each pass averages every small pixel
// with its neighbours left and right, then above and below; scaling back up
// with linear filtering spreads the last pixel. Low quality is one pass after
// a direct shrink; high quality shrinks by halves and runs two passes.
struct BlurPlan {
  int small_w = 0, small_h = 0;
  int passes = 0;  // 0: nothing to blur
  bool halving = false;
};

BlurPlan plan_blur(int w, int h, BlurQuality q, double u_vratio, double u_threshold);

// Render targets the blur works in, kept so a blur each frame does not
// allocate.
class BlurScratch {
 public:
  explicit BlurScratch(SDL_Renderer* r) : r_(r) {}
  ~BlurScratch();
  BlurScratch(const BlurScratch&) = delete;
  BlurScratch& operator=(const BlurScratch&) = delete;

  SDL_Texture* get(int slot, int w, int h);
  void clear();

 private:
  SDL_Renderer* r_;
  std::map<std::tuple<int, int, int>, SDL_Texture*> tex_;
};

// Blurs the render-target texture `t` of size w x h in place. The renderer's
// target is the same afterwards as before.
void blur_in_place(SDL_Renderer* r, SDL_Texture* t, int w, int h, const BlurPlan& plan, BlurScratch& scratch);

}  // namespace vpet::sdl
