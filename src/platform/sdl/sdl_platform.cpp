/*
 * Starts SDL's video, the window, the renderer and the objects built on them, and runs the game's
 * fixed-step loop. SdlPlatform::create checks the view size, then builds in dependency order into
 * an Impl; when a step fails, returning destroys that Impl, which takes down whatever was already
 * up. run_loop measures elapsed time, runs the steps due on the world and presents through the
 * platform.
 */
#include "platform/sdl/sdl_platform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/log.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"

namespace vpet {
namespace {

// Sets a hint over any environment variable for one scope, then gives the
// previous value back, so an offscreen platform leaves SDL as it found it.
class ScopedHint {
 public:
  // The previous value is copied, since SDL's string may not outlive the change. The name is kept
  // as a bare pointer and must outlive the object; SDL's hint macros are literals.
  ScopedHint(const char* name, const char* value) : name_(name) {
    if (const char* v = SDL_GetHint(name)) prev_ = v;
    SDL_SetHintWithPriority(name, value, SDL_HINT_OVERRIDE);
  }
  ~ScopedHint() {
    // Resetting removes the override and brings back the environment's value or the default. The
    // old value is set again only when that differs, as when the program had set it itself.
    SDL_ResetHint(name_);
    const char* now = SDL_GetHint(name_);
    if (prev_ && (!now || *prev_ != now)) SDL_SetHint(name_, prev_->c_str());
  }
  ScopedHint(const ScopedHint&) = delete;
  ScopedHint& operator=(const ScopedHint&) = delete;

 private:
  const char* name_;
  std::optional<std::string> prev_;
};

constexpr Uint32 video_systems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

// The window's first size: the view at about 80% of the display's height,
// narrowed when that would not fit the display's width.
void first_window_size(int view_w, int view_h, int& w, int& h) {
  SDL_Rect usable{0, 0, 1280, 800};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) usable = {0, 0, 1280, 800};
  double hh = 0.8 * usable.h;
  // A 576 by 1152 view on a 1280 by 800 area gives 320 by 640. A 2000 by 500 view would be 2560
  // wide, so it is cut to 1152 and the height follows as 288.
  double ww = hh * view_w / view_h;
  if (ww > 0.9 * usable.w) {
    ww = 0.9 * usable.w;
    hh = ww * view_h / view_w;
  }
  w = std::max(1, int(std::lround(ww)));
  h = std::max(1, int(std::lround(hh)));
}

}  // namespace

struct SdlPlatform::Impl {
  bool video = false;
  bool offscreen = false;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TtfFonts> fonts;
  std::unique_ptr<SdlCanvas> canvas;
  std::unique_ptr<SdlInput> input;
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlHost> host;

  // Users go before what they use: the canvas before the renderer and the fonts it was given, the
  // renderer before its window, and SDL's video last. Startup may have stopped early, hence the
  // checks.
  ~Impl() {
    host.reset();
    input.reset();
    audio.reset();
    canvas.reset();
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    fonts.reset();
    if (video) SDL_QuitSubSystem(video_systems);
  }

  bool start_video(bool want_offscreen) {
    std::optional<ScopedHint> driver;
    if (want_offscreen) driver.emplace(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(video_systems) != 0) {
      log_line(std::string("sdl: cannot start video: ") + SDL_GetError());
      return false;
    }
    // Set before the driver check, so a refusal there still gives the subsystem back in the
    // destructor.
    video = true;
    // SDL counts starts of a subsystem, so video that was already running keeps its driver
    // whatever the hint says; the actual driver has to be asked.
    const char* current = SDL_GetCurrentVideoDriver();
    if (want_offscreen && (!current || std::strcmp(current, "offscreen") != 0)) {
      log_line(std::string("sdl: an offscreen window was asked for, but video already runs on ") +
               (current ? current : "no driver"));
      return false;
    }
    return true;
  }

  bool open_window(const SdlOptions& o) {
    int w = o.view_w, h = o.view_h;
    Uint32 flags = 0;
    if (!offscreen) {
      first_window_size(o.view_w, o.view_h, w, h);
      flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    }
    // Offscreen, the window's pixels stay in memory: SDL would otherwise try
    // to show them through a GPU texture, which needs a display.
    std::optional<ScopedHint> plain;
    if (offscreen) plain.emplace(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window = SDL_CreateWindow("vpet", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window) {
      log_line(std::string("sdl: cannot open the window: ") + SDL_GetError());
      return false;
    }
    if (!offscreen) {
      renderer = SDL_CreateRenderer(window, -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
      if (!renderer) log_line(std::string("sdl: no accelerated renderer, drawing in software: ") + SDL_GetError());
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
      log_line(std::string("sdl: cannot make a renderer: ") + SDL_GetError());
      return false;
    }
    return true;
  }
};

std::unique_ptr<SdlPlatform> SdlPlatform::create(const SheetSource& sheets, const SoundSource& sounds,
                                                 const SdlOptions& options) {
  // Checked before SDL is touched; first_window_size divides by these sides, so neither may be
  // zero.
  if (options.view_w <= 0 || options.view_h <= 0 || options.view_w > 8192 || options.view_h > 8192) {
    log_line("sdl: view size " + std::to_string(options.view_w) + "x" + std::to_string(options.view_h) + " refused");
    return nullptr;
  }
  auto p = std::make_unique<Impl>();
  p->offscreen = options.offscreen;
  if (!p->start_video(options.offscreen) || !p->open_window(options)) return nullptr;
  p->fonts = make_ttf_fonts(options.font_path);
  if (!p->fonts) {
    log_line("sdl: the fonts could not be set up");
    return nullptr;
  }
  p->canvas = std::make_unique<SdlCanvas>(p->renderer, sheets, *p->fonts, options.view_w, options.view_h);
  p->input = std::make_unique<SdlInput>(p->window, *p->canvas);
  {
    // The hint is undone when this block ends, so it covers only the audio's construction.
    std::optional<ScopedHint> silent;
    if (options.offscreen) silent.emplace(SDL_HINT_AUDIODRIVER, "dummy");
    p->audio = std::make_unique<SdlAudio>(sounds);
  }
  p->host = std::make_unique<SdlHost>(p->window);
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(p)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : p_(std::move(impl)) {}
SdlPlatform::~SdlPlatform() = default;

SdlCanvas& SdlPlatform::canvas() { return *p_->canvas; }
SdlInput& SdlPlatform::input() { return *p_->input; }
SdlAudio& SdlPlatform::audio() { return *p_->audio; }
SdlHost& SdlPlatform::host() { return *p_->host; }
const TtfFonts& SdlPlatform::fonts() const { return *p_->fonts; }
bool SdlPlatform::offscreen() const { return p_->offscreen; }

void SdlPlatform::set_view(int w, int h) { p_->canvas->set_view(w, h); }

void SdlPlatform::present() { p_->canvas->present(); }

bool SdlPlatform::save_screenshot(const std::string& png_path) {
  Image frame;
  if (!p_->canvas->read_frame(frame)) {
    log_line("sdl: no frame has been drawn, so no screenshot for " + png_path);
    return false;
  }
  return save_png(frame, png_path);
}

void run_loop(rt::World& world, SdlPlatform& platform) {
  constexpr int max_catch_up = 5;
  const double freq = double(SDL_GetPerformanceFrequency());
  // One step in counter ticks, kept as a double: a 1 GHz counter gives about 16666666.67, and the
  // fraction is not dropped.
  const double step = freq / 60;
  Uint64 last = SDL_GetPerformanceCounter();
  double owed = step;  // the first frame at once
  while (!world.input.quit) {
    Uint64 now = SDL_GetPerformanceCounter();
    owed += double(now - last);
    last = now;
    // After a stall (a dragged window, a debugger) the game skips ahead
    // instead of racing through every missed step.
    owed = std::min(owed, step * max_catch_up);
    int ran = 0;
    // Time short of a full step stays in owed for the next pass. A quit during catch-up stops the
    // remaining steps.
    while (owed >= step && !world.input.quit) {
      world.run_frame();
      owed -= step;
      ++ran;
    }
    if (ran > 0) {
      platform.present();
    } else {
      double ms = (step - owed) * 1000 / freq;
      // Rounded down to wake early rather than late: half a step left is 8.33 ms and sleeps 8. The
      // minimum of 1 keeps the loop from spinning.
      SDL_Delay(Uint32(std::clamp(std::floor(ms), 1.0, 16.0)));
    }
  }
}

}  // namespace vpet
