#pragma once
#include <memory>

#include "platform/canvas.h"
#include "platform/image.h"
#include "platform/sheets.h"

struct SDL_Renderer;

namespace vpet {

class TtfFonts;

// The drawing backend on an SDL renderer. The game draws in view units into
// a frame texture the size of the view; `present` shows that frame in the
// window scaled to fit, keeping its aspect, with bars where it does not fill.
class SdlCanvas final : public Canvas {
 public:
  // The renderer, sheets and fonts must outlive the canvas.
  SdlCanvas(SDL_Renderer* renderer, const SheetSource& sheets, const TtfFonts& fonts, int view_w, int view_h);
  ~SdlCanvas() override;
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  // The game's view (576 x 1152 portrait, 1152 x 576 landscape on the
  // desktop); takes effect at the next frame.
  void set_view(int w, int h) override;
  int view_width() const override;
  int view_height() const override;

  // Shows the last drawn frame in the window and presents it.
  void present();
  // The last drawn frame at view size; false before the first frame and
  // after the render targets were lost.
  bool read_frame(Image& out);
  // The platform dropped every render target (or the whole device, which
  // also drops the sprite and text textures): every surface is lost.
  void render_targets_reset(bool device_reset);

  void begin_frame() override;
  void end_frame() override;
  void sprite(const SpriteCmd& c) override;
  void rect(const RectCmd& c) override;
  void circle(const CircleCmd& c) override;
  void line(const LineCmd& c) override;
  void triangle(const TriangleCmd& c) override;
  void text(const TextCmd& c) override;
  void set_blend(BlendMode m) override;

  int surface_create(int w, int h) override;
  bool surface_exists(int s) const override;
  void surface_free(int s) override;
  int surface_width(int s) const override;
  int surface_height(int s) const override;
  bool surface_set_target(int s) override;
  void surface_reset_target() override;
  void clear(Colour c, double alpha) override;
  void surface_draw(const SurfaceCmd& c) override;
  void blur(int s, BlurQuality q, double u_vratio, double u_threshold) override;

  const TextMetrics& metrics() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> p_;
};

}  // namespace vpet
