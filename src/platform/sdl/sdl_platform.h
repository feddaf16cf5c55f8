#pragma once
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sheets.h"

namespace vpet {

class TtfFonts;
namespace rt {
class World;
}

struct SdlOptions {
  // No display: SDL's offscreen video driver, the software renderer, a
  // window the size of the view and a silent audio driver; for screenshots.
  bool offscreen = false;
  int view_w = 576;
  int view_h = 1152;
  // A TrueType file for every font; empty: DejaVu Sans through fontconfig.
  std::string font_path;
};

// The SDL machine of one game: SDL itself, the window, the renderer and the
// canvas, input, audio and host on them.
class SdlPlatform {
 public:
  // nullptr, with a log line, when SDL, the window or the renderer cannot
  // start. The sheets and sounds must outlive the platform.
  static std::unique_ptr<SdlPlatform> create(const SheetSource& sheets, const SoundSource& sounds,
                                             const SdlOptions& options = {});
  ~SdlPlatform();
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  SdlCanvas& canvas();
  SdlInput& input();
  SdlAudio& audio();
  SdlHost& host();
  const TtfFonts& fonts() const;
  bool offscreen() const;

  // The game's view size; the window keeps showing it letterboxed.
  void set_view(int w, int h);
  // Shows the last drawn frame.
  void present();
  // Writes the last drawn frame, at view size, as a PNG file.
  bool save_screenshot(const std::string& png_path);

  struct Impl;

 private:
  explicit SdlPlatform(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> p_;
};

// Runs the world 60 steps a second on a fixed timestep until the input asks
// to quit, presenting after the steps of each pass. When the machine falls
// behind it catches up a few steps at most, then lets the rest go.
void run_loop(rt::World& world, SdlPlatform& platform);

}  // namespace vpet
