#pragma once

#include "platform/runtime/graphics.h"

namespace vpet {

// The drawing state a drawing changes (colour, alpha, font, alignment, blend
// mode), put back as it was when the scope ends.
class KeepDrawing {
 public:
  explicit KeepDrawing(rt::Graphics& g)
      : g_(g), colour_(g.colour()), alpha_(g.alpha()), font_(g.font()), h_(g.halign()), v_(g.valign()),
        blend_(g.blend()) {}
  ~KeepDrawing() {
    g_.set_colour(colour_);
    g_.set_alpha(alpha_);
    g_.set_font(font_);
    g_.set_halign(h_);
    g_.set_valign(v_);
    if (g_.blend() != blend_) g_.set_blend(blend_);
  }
  // Ends the scope with this opacity in place of the one it began with.
  void keep_alpha(double a) { alpha_ = a; }
  KeepDrawing(const KeepDrawing&) = delete;
  KeepDrawing& operator=(const KeepDrawing&) = delete;

 private:
  rt::Graphics& g_;
  Colour colour_;
  double alpha_;
  int font_;
  HAlign h_;
  VAlign v_;
  BlendMode blend_;
};

}  // namespace vpet
