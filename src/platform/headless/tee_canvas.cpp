/*
 * Records each drawing call and passes it to the wrapped canvas. Records gather in current_ during
 * a frame, and end_frame copies them to last_. stack_ mirrors the wrapped canvas's nested targets,
 * and each record takes its target from the top, so both have to change together.
 */
#include "platform/headless/tee_canvas.h"

#include <algorithm>

namespace vpet {

void TeeCanvas::begin_frame() {
  current_.clear();
  stack_.clear();
  layer_ = -1;
  shown_.begin_frame();
}

void TeeCanvas::end_frame() {
  shown_.end_frame();
  last_ = current_;
  stack_.clear();
}

void TeeCanvas::sprite(const SpriteCmd& c) {
  add(DrawKind::sprite, c);
  shown_.sprite(c);
}

void TeeCanvas::rect(const RectCmd& c) {
  add(DrawKind::rect, c);
  shown_.rect(c);
}

void TeeCanvas::circle(const CircleCmd& c) {
  add(DrawKind::circle, c);
  shown_.circle(c);
}

void TeeCanvas::line(const LineCmd& c) {
  add(DrawKind::line, c);
  shown_.line(c);
}

void TeeCanvas::triangle(const TriangleCmd& c) {
  add(DrawKind::triangle, c);
  shown_.triangle(c);
}

void TeeCanvas::text(const TextCmd& c) {
  add(DrawKind::text, c);
  shown_.text(c);
}

void TeeCanvas::set_blend(BlendMode m) {
  add(DrawKind::blend, BlendArgs{m});
  shown_.set_blend(m);
}

int TeeCanvas::surface_create(int w, int h) {
  // The surface is created first because the record needs the id it was given; a negative id is
  // recorded as a failure.
  const int id = shown_.surface_create(w, h);
  add(DrawKind::surface_create, SurfaceArgs{id, w, h, id >= 0});
  return id;
}

void TeeCanvas::surface_free(int s) {
  // This has to be asked before the free, which would change the answer.
  const bool had = shown_.surface_exists(s);
  add(DrawKind::surface_free, SurfaceArgs{s, 0, 0, had});
  stack_.erase(std::remove(stack_.begin(), stack_.end(), s), stack_.end());
  shown_.surface_free(s);
}

bool TeeCanvas::surface_set_target(int s) {
  const bool ok = shown_.surface_set_target(s);
  // Recorded before the push, so the record's own target is the one being left, while its
  // arguments name the new one.
  add(DrawKind::set_target, SurfaceArgs{s, ok ? shown_.surface_width(s) : 0, ok ? shown_.surface_height(s) : 0, ok});
  if (ok) stack_.push_back(s);
  return ok;
}

void TeeCanvas::surface_reset_target() {
  const bool ok = !stack_.empty();
  // Recorded before the pop, so it names the surface being left, or -1 when none was set.
  add(DrawKind::reset_target, SurfaceArgs{target(), 0, 0, ok});
  if (ok) stack_.pop_back();
  shown_.surface_reset_target();
}

void TeeCanvas::clear(Colour c, double alpha) {
  add(DrawKind::clear, ClearArgs{c, alpha});
  shown_.clear(c, alpha);
}

void TeeCanvas::surface_draw(const SurfaceCmd& c) {
  add(DrawKind::surface_draw, c);
  shown_.surface_draw(c);
}

void TeeCanvas::blur(int s, BlurQuality q, double u_vratio, double u_threshold) {
  add(DrawKind::blur, BlurArgs{s, q, u_vratio, u_threshold});
  shown_.blur(s, q, u_vratio, u_threshold);
}

}  // namespace vpet
