#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/canvas.h"
#include "platform/runtime/graphics.h"

namespace vpet {

// Every kind of call a Canvas receives.
enum class DrawKind {
  sprite,
  rect,
  circle,
  line,
  triangle,
  text,
  blend,
  surface_create,
  surface_free,
  set_target,
  reset_target,
  clear,
  surface_draw,
  blur,
};

struct BlendArgs {
  BlendMode mode = BlendMode::normal;
};
// surface_create (surface is the new id, -1 when refused), surface_free,
// set_target (ok: whether the target was taken) and reset_target (the
// surface it leaves; ok false when the screen already was the target).
struct SurfaceArgs {
  int surface = -1;
  int w = 0, h = 0;
  bool ok = true;
};
struct ClearArgs {
  Colour colour = c_black;
  double alpha = 0;
};
struct BlurArgs {
  int surface = -1;
  BlurQuality quality = BlurQuality::low;
  double u_vratio = 0, u_threshold = 0;
};

using DrawArgs = std::variant<SpriteCmd, RectCmd, CircleCmd, LineCmd, TriangleCmd, TextCmd, BlendArgs, SurfaceArgs,
                              ClearArgs, SurfaceCmd, BlurArgs>;

// One call, with the surface that was the target when it was made (-1: the
// screen) and the layer it was drawn in (an index into the canvas's layer
// names, -1 before any layer began).
struct DrawRecord {
  DrawKind kind = DrawKind::sprite;
  int target = -1;
  DrawArgs args;
  int layer = -1;

  template <class T>
  const T& as() const {
    return std::get<T>(args);
  }
};

// The names of the layers records were drawn in, each kept once.
class LayerNames {
 public:
  int index_of(const std::string& name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
      if (names_[i] == name) return int(i);
    names_.push_back(name);
    return int(names_.size() - 1);
  }
  const std::string& name(int i) const {
    static const std::string none;
    return i >= 0 && std::size_t(i) < names_.size() ? names_[std::size_t(i)] : none;
  }

 private:
  std::vector<std::string> names_;
};

struct SpriteRecord : SpriteCmd {
  int target = -1;
};
// A text call with its lines laid out as both backends lay them out.
struct TextRecord : TextCmd {
  int target = -1;
  std::vector<rt::TextLine> lines;
};

// The headless backend's canvas: it draws nothing and records every call.
// begin_frame starts a new list; end_frame keeps a copy of the finished
// frame. The queries read the list since the last begin_frame, which after
// a world's run_frame is that frame's drawing.
class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(const TextMetrics& metrics) : metrics_(metrics) {}

  void set_view(int w, int h) override {
    if (w > 0 && h > 0) view_w_ = w, view_h_ = h;
  }
  int view_width() const override { return view_w_; }
  int view_height() const override { return view_h_; }

  void begin_frame() override;
  void end_frame() override;
  void begin_layer(const std::string& name) override { layer_ = layers_.index_of(name); }
  void sprite(const SpriteCmd& c) override { add(DrawKind::sprite, c); }
  void rect(const RectCmd& c) override { add(DrawKind::rect, c); }
  void circle(const CircleCmd& c) override { add(DrawKind::circle, c); }
  void line(const LineCmd& c) override { add(DrawKind::line, c); }
  void triangle(const TriangleCmd& c) override { add(DrawKind::triangle, c); }
  void text(const TextCmd& c) override { add(DrawKind::text, c); }
  void set_blend(BlendMode m) override { add(DrawKind::blend, BlendArgs{m}); }

  int surface_create(int w, int h) override;
  bool surface_exists(int s) const override;
  void surface_free(int s) override;
  int surface_width(int s) const override;
  int surface_height(int s) const override;
  bool surface_set_target(int s) override;
  void surface_reset_target() override;
  void clear(Colour c, double alpha) override { add(DrawKind::clear, ClearArgs{c, alpha}); }
  void surface_draw(const SurfaceCmd& c) override { add(DrawKind::surface_draw, c); }
  void blur(int s, BlurQuality q, double u_vratio, double u_threshold) override {
    add(DrawKind::blur, BlurArgs{s, q, u_vratio, u_threshold});
  }

  const TextMetrics& metrics() const override { return metrics_; }

  // --- what tests read
  const std::vector<DrawRecord>& records() const { return current_; }
  const std::vector<DrawRecord>& last_frame() const { return last_; }
  void clear_records() { current_.clear(); }
  int frames_ended() const { return frames_; }
  // The name of a record's layer ("" for -1).
  const std::string& layer_name(int layer) const { return layers_.name(layer); }
  const LayerNames& layers() const { return layers_; }

  std::vector<TextRecord> texts() const;
  // The first text drawn with exactly this content.
  std::optional<TextRecord> find_text(const std::string& s) const;
  // The first text whose content contains `part`.
  std::optional<TextRecord> find_text_containing(const std::string& part) const;
  // Sprites of one sheet, or of every sheet for -1.
  std::vector<SpriteRecord> sprites(int sheet = -1) const;
  int count(DrawKind kind) const;
  // The current target: -1 for the screen.
  int target() const { return stack_.empty() ? -1 : stack_.back(); }

  // --- lost render targets, as a platform drops them
  void drop_surface(int s);
  void drop_all_surfaces();

 private:
  struct Surface {
    int w = 0, h = 0;
    bool lost = false;
  };
  void add(DrawKind k, DrawArgs a) { current_.push_back(DrawRecord{k, target(), std::move(a), layer_}); }
  TextRecord text_record(const DrawRecord& r) const;
  const Surface* live(int s) const;

  const TextMetrics& metrics_;
  int view_w_ = 576, view_h_ = 1152;
  std::vector<DrawRecord> current_, last_;
  int frames_ = 0;
  std::map<int, Surface> surfaces_;
  int next_surface_ = 0;
  std::vector<int> stack_;
  LayerNames layers_;
  int layer_ = -1;
};

}  // namespace vpet
