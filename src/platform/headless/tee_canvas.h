#pragma once
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/headless/recording_canvas.h"

namespace vpet {

// A canvas that draws through another one (a real renderer) and records
// every call as the recording canvas does, so one run can both show or save
// its frames and say what it drew. The surfaces, the view and the text
// metrics are the other canvas's; records name its surface ids.
class TeeCanvas : public Canvas {
 public:
  explicit TeeCanvas(Canvas& shown) : shown_(shown) {}

  void begin_frame() override;
  void end_frame() override;
  void begin_layer(const std::string& name) override { layer_ = layers_.index_of(name); }
  void set_view(int w, int h) override { shown_.set_view(w, h); }
  int view_width() const override { return shown_.view_width(); }
  int view_height() const override { return shown_.view_height(); }
  void sprite(const SpriteCmd& c) override;
  void rect(const RectCmd& c) override;
  void circle(const CircleCmd& c) override;
  void line(const LineCmd& c) override;
  void triangle(const TriangleCmd& c) override;
  void text(const TextCmd& c) override;
  void set_blend(BlendMode m) override;

  int surface_create(int w, int h) override;
  bool surface_exists(int s) const override { return shown_.surface_exists(s); }
  void surface_free(int s) override;
  int surface_width(int s) const override { return shown_.surface_width(s); }
  int surface_height(int s) const override { return shown_.surface_height(s); }
  bool surface_set_target(int s) override;
  void surface_reset_target() override;
  void clear(Colour c, double alpha) override;
  void surface_draw(const SurfaceCmd& c) override;
  void blur(int s, BlurQuality q, double u_vratio, double u_threshold) override;

  const TextMetrics& metrics() const override { return shown_.metrics(); }

  // The last finished frame's calls, and the names of their layers.
  const std::vector<DrawRecord>& last_frame() const { return last_; }
  const LayerNames& layers() const { return layers_; }

 private:
  void add(DrawKind k, DrawArgs a) { current_.push_back(DrawRecord{k, target(), std::move(a), layer_}); }
  int target() const { return stack_.empty() ? -1 : stack_.back(); }

  Canvas& shown_;
  std::vector<DrawRecord> current_, last_;
  std::vector<int> stack_;
  LayerNames layers_;
  int layer_ = -1;
};

}  // namespace vpet
