/*
 * Draws the game into a view-sized frame texture, or into off-screen surfaces, and copies the
 * finished frame to the window. A frame runs from begin_frame through the draw calls to end_frame;
 * present and read_frame then use the last finished one. Surface targets form a stack of ids whose
 * top receives the drawing, with the frame beneath it. The SDL renderer has one bound target at a
 * time, so code that binds another must call bind_current_target afterwards. Surface ids are
 * vector indexes and surface_create only appends, so a freed id is not given out again.
 */
#include "platform/sdl/sdl_canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/sdl/canvas_impl.h"
#include "platform/sdl/draw_helpers.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/letterbox.h"

namespace vpet {
namespace {

constexpr int max_target_side = 8192;

bool sane_size(int w, int h) { return w > 0 && h > 0 && w <= max_target_side && h <= max_target_side; }

SDL_Texture* make_target(SDL_Renderer* r, int w, int h) {
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// A source rectangle of whole pixels inside a w x h texture; false when
// nothing of it is inside.
bool part_rect(double px, double py, double pw, double ph, int w, int h, SDL_Rect& out) {
  // The start rounds down and the end rounds to the nearest pixel, then both are clipped to the
  // texture: px 1.5 with pw 2 covers 1 to lround(3.5) = 4, three pixels.
  int x0 = std::max(0, int(std::floor(px))), y0 = std::max(0, int(std::floor(py)));
  int x1 = std::min(w, int(std::lround(px + pw))), y1 = std::min(h, int(std::lround(py + ph)));
  if (x1 <= x0 || y1 <= y0) return false;
  out = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
  return true;
}

}  // namespace

SDL_Texture* SdlCanvas::Impl::current_target() const {
  // The id on top is a live one: surface_set_target checks it, and surface_free takes a freed id
  // off the stack.
  if (!targets.empty()) return surfaces[std::size_t(targets.back())].tex;
  return frame;
}

void SdlCanvas::Impl::bind_current_target() { SDL_SetRenderTarget(r, current_target()); }

void SdlCanvas::Impl::log_once(const std::string& line) {
  // insert().second is true only for a line not seen before. Past 256 distinct lines new ones are
  // dropped, which bounds the set when ids vary.
  if (logged.size() < 256 && logged.insert(line).second) log_line(line);
}

void SdlCanvas::Impl::drop_targets() {
  // The slots stay, with a null texture, rather than being erased, so an id the game still holds
  // cannot come to mean a newer surface.
  for (Surface& s : surfaces) {
    if (s.tex) SDL_DestroyTexture(s.tex);
    s.tex = nullptr;
  }
  targets.clear();
  scratch.clear();
  if (frame) SDL_DestroyTexture(frame);
  frame = nullptr;
  frame_drawn = false;
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const SheetSource& sheets, const TtfFonts& fonts, int view_w, int view_h)
    : p_(std::make_unique<Impl>(renderer, sheets, fonts, 576, 1152)) {
  // set_view keeps the present size when it refuses one, so the 576 x 1152 given to Impl stands if
  // the request is out of range.
  set_view(view_w, view_h);
}

SdlCanvas::~SdlCanvas() {
  SDL_SetRenderTarget(p_->r, nullptr);
  p_->drop_targets();
}

void SdlCanvas::set_view(int w, int h) {
  if (!sane_size(w, h)) {
    log_line("sdl: view size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    return;
  }
  p_->view_w = w;
  p_->view_h = h;
}

int SdlCanvas::view_width() const { return p_->view_w; }
int SdlCanvas::view_height() const { return p_->view_h; }

const TextMetrics& SdlCanvas::metrics() const { return p_->fonts; }

void SdlCanvas::begin_frame() {
  Impl& p = *p_;
  if (!p.targets.empty()) {
    p.log_once("sdl: a surface target was still set when a frame began; reset");
    p.targets.clear();
  }
  // A changed view size is acted on here and not in set_view, so a change in mid-frame does not
  // disturb the texture being drawn or shown.
  if (p.frame && (p.frame_w != p.view_w || p.frame_h != p.view_h)) {
    SDL_DestroyTexture(p.frame);
    p.frame = nullptr;
    p.frame_drawn = false;
  }
  if (!p.frame) {
    p.frame = make_target(p.r, p.view_w, p.view_h);
    if (!p.frame) {
      p.log_once(std::string("sdl: cannot make the frame texture: ") + SDL_GetError());
      return;
    }
    // Linear, so the frame scales smoothly to any window size.
    SDL_SetTextureScaleMode(p.frame, SDL_ScaleModeLinear);
    p.frame_w = p.view_w;
    p.frame_h = p.view_h;
  }
  SDL_SetRenderTarget(p.r, p.frame);
  SDL_SetRenderDrawColor(p.r, 0, 0, 0, 255);
  SDL_RenderClear(p.r);
}

void SdlCanvas::end_frame() {
  Impl& p = *p_;
  if (!p.targets.empty()) {
    p.log_once("sdl: a surface target was still set at the end of a frame; reset");
    p.targets.clear();
  }
  p.bind_current_target();
  // The renderer keeps a frame's draw calls in a batch until the target
  // changes or a frame is presented; the frame's target stays bound from one
  // frame to the next, so a run that never presents (the headless tool's
  // screenshots) would keep every frame's batch until the end. Each frame's
  // batch is drawn here.
  SDL_RenderFlush(p.r);
  p.frame_drawn = p.frame != nullptr;
}

void SdlCanvas::present() {
  Impl& p = *p_;
  SDL_SetRenderTarget(p.r, nullptr);
  SDL_SetRenderDrawColor(p.r, 0, 0, 0, 255);
  SDL_RenderClear(p.r);
  if (p.frame && p.frame_drawn) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(p.r, &ow, &oh);
    // Uses the frame's own size, as set_view may have changed the view since. A 1152 x 576 frame
    // in a 1920 x 1080 output gets scale 1.667 and size 1920 x 960, with bars of 60 above and
    // below.
    sdl::ViewFit fit = sdl::fit_view(ow, oh, p.frame_w, p.frame_h);
    SDL_FRect dst{float(fit.x), float(fit.y), float(fit.w), float(fit.h)};
    // Copied without blending, so that translucent pixels in the frame are not darkened by the
    // black behind them; the blend mode is put back afterwards.
    SDL_SetTextureBlendMode(p.frame, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(p.frame, 255, 255, 255);
    SDL_SetTextureAlphaMod(p.frame, 255);
    SDL_RenderCopyF(p.r, p.frame, nullptr, &dst);
    SDL_SetTextureBlendMode(p.frame, SDL_BLENDMODE_BLEND);
  }
  SDL_RenderPresent(p.r);
  p.bind_current_target();
}

bool SdlCanvas::read_frame(Image& out) {
  Impl& p = *p_;
  if (!p.frame || !p.frame_drawn) return false;
  Image img(p.frame_w, p.frame_h);
  SDL_SetRenderTarget(p.r, p.frame);
  int rc = SDL_RenderReadPixels(p.r, nullptr, SDL_PIXELFORMAT_ARGB8888, img.px.data(), img.w * 4);
  p.bind_current_target();
  if (rc != 0) {
    log_line(std::string("sdl: cannot read the frame: ") + SDL_GetError());
    return false;
  }
  out = std::move(img);
  return true;
}

void SdlCanvas::render_targets_reset(bool device_reset) {
  Impl& p = *p_;
  log_line(device_reset ? "sdl: the render device was reset; surfaces and textures are remade"
                        : "sdl: render targets were reset; surfaces are lost");
  SDL_SetRenderTarget(p.r, nullptr);
  p.drop_targets();
  // Losing the render targets alone leaves the sheet and text textures valid, so they are dropped
  // only with the device.
  if (device_reset) {
    p.sheet_tex.clear();
    p.text_tex.clear();
  }
}

void SdlCanvas::set_blend(BlendMode m) { p_->blend = m; }

void SdlCanvas::sprite(const SpriteCmd& c) {
  Impl& p = *p_;
  SDL_Texture* tex = p.sheet_tex.frame(c.sheet, c.frame);
  if (!tex) return;
  const SheetInfo* info = p.sheet_tex.info(c.sheet);
  int tw = 0, th = 0;
  SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
  // The command is in units; the texture holds `d` texels per unit.
  const int d = info ? std::max(1, info->density) : 1;
  SDL_Rect src{0, 0, tw, th};
  if (c.part_w >= 0 && !part_rect(c.part_x * d, c.part_y * d, c.part_w * d, c.part_h * d, tw, th, src)) return;
  // With an origin, the offset uses src after clipping, so a trimmed part stays in place. With d =
  // 2, xorig 12, part_x 10 and part_w 16, src.x is 20 and src.w 32; ox = 12 - 20 / 2 = 2, so the
  // box starts at -2 and is 16 units wide.
  double ox = c.use_origin && info ? info->xorig - double(src.x) / d : 0;
  double oy = c.use_origin && info ? info->yorig - double(src.y) / d : 0;
  // Colour, alpha and blend mode stay on an SDL texture between draws, so they are set afresh each
  // time.
  sdl::set_texture_mods(tex, c.colour, c.alpha, p.blend);
  sdl::draw_texture_box(p.r, tex, &src, -ox, -oy, double(src.w) / d, double(src.h) / d, c.x, c.y, c.xscale, c.yscale,
                        c.angle);
}

int SdlCanvas::surface_create(int w, int h) {
  Impl& p = *p_;
  if (!sane_size(w, h)) {
    log_line("sdl: surface size " + std::to_string(w) + "x" + std::to_string(h) + " refused");
    return -1;
  }
  SDL_Texture* t = make_target(p.r, w, h);
  if (!t) {
    log_line(std::string("sdl: cannot make a surface: ") + SDL_GetError());
    return -1;
  }
  // A new render target holds whatever the driver left there.
  SDL_SetRenderTarget(p.r, t);
  SDL_SetRenderDrawColor(p.r, 0, 0, 0, 0);
  SDL_RenderClear(p.r);
  p.bind_current_target();
  p.surfaces.push_back({t, w, h});
  return int(p.surfaces.size()) - 1;
}

bool SdlCanvas::surface_exists(int s) const { return p_->live(s) != nullptr; }

void SdlCanvas::surface_free(int s) {
  Impl& p = *p_;
  if (!p.live(s)) return;
  auto& targets = p.targets;
  if (std::find(targets.begin(), targets.end(), s) != targets.end()) {
    p.log_once("sdl: a surface was freed while it was a drawing target");
    // The same surface may be on the stack more than once, so every entry goes, and the renderer
    // is rebound before the texture is destroyed.
    targets.erase(std::remove(targets.begin(), targets.end(), s), targets.end());
    p.bind_current_target();
  }
  SDL_DestroyTexture(p.surfaces[std::size_t(s)].tex);
  p.surfaces[std::size_t(s)].tex = nullptr;
}

int SdlCanvas::surface_width(int s) const {
  auto* sf = p_->live(s);
  return sf ? sf->w : 0;
}

int SdlCanvas::surface_height(int s) const {
  auto* sf = p_->live(s);
  return sf ? sf->h : 0;
}

bool SdlCanvas::surface_set_target(int s) {
  Impl& p = *p_;
  if (!p.live(s)) {
    p.log_once("sdl: surface " + std::to_string(s) + " cannot be a target: it does not exist");
    return false;
  }
  // Targets nest: after setting 3 and then 5, one reset returns drawing to 3 and a second returns
  // it to the frame.
  p.targets.push_back(s);
  p.bind_current_target();
  return true;
}

void SdlCanvas::surface_reset_target() {
  Impl& p = *p_;
  if (p.targets.empty()) {
    p.log_once("sdl: surface target reset with no surface target set");
    return;
  }
  p.targets.pop_back();
  p.bind_current_target();
}

void SdlCanvas::clear(Colour c, double alpha) {
  SDL_SetRenderDrawColor(p_->r, Uint8(colour_red(c)), Uint8(colour_green(c)), Uint8(colour_blue(c)),
                         sdl::alpha_byte(alpha));
  // Fills the whole current target and replaces its pixels, alpha included, whatever blend mode is
  // set.
  SDL_RenderClear(p_->r);
}

void SdlCanvas::surface_draw(const SurfaceCmd& c) {
  Impl& p = *p_;
  const Impl::Surface* sf = p.live(c.surface);
  if (!sf) {
    p.log_once("sdl: surface " + std::to_string(c.surface) + " drawn but it does not exist");
    return;
  }
  // Only the top of the stack is bound for drawing, so a surface lower down may still be drawn.
  if (!p.targets.empty() && p.targets.back() == c.surface) {
    p.log_once("sdl: a surface cannot be drawn into itself");
    return;
  }
  SDL_Rect src{0, 0, sf->w, sf->h};
  if (c.part_w >= 0 && !part_rect(c.part_x, c.part_y, c.part_w, c.part_h, sf->w, sf->h, src)) return;
  sdl::set_texture_mods(sf->tex, c.colour, c.alpha, p.blend);
  sdl::draw_texture_box(p.r, sf->tex, &src, 0, 0, src.w, src.h, c.x, c.y, c.xscale, c.yscale, c.angle);
}

void SdlCanvas::blur(int s, BlurQuality q, double u_vratio, double u_threshold) {
  Impl& p = *p_;
  const Impl::Surface* sf = p.live(s);
  if (!sf) {
    p.log_once("sdl: surface " + std::to_string(s) + " blurred but it does not exist");
    return;
  }
  sdl::BlurPlan plan = sdl::plan_blur(sf->w, sf->h, q, u_vratio, u_threshold);
  sdl::blur_in_place(p.r, sf->tex, sf->w, sf->h, plan, p.scratch);
  // Binds the current target again, whichever one the blur left bound.
  p.bind_current_target();
}

}  // namespace vpet
