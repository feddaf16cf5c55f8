/*
 * Counts its own steps and leaves in one of two ways, from create or from the thirtieth call of
 * step; both ask for the next room before removing the object.
 */
#include "shell/pre_loader.h"

#include "platform/runtime/world.h"

namespace vpet {

namespace {
constexpr int loading_steps = 30;
}

void pre_loader::create() {
  step_count = 0;
  if (!world().profile.developer_desktop()) {
    world().goto_next_room();
    remove();
  }
}

void pre_loader::step() {
  step_count += 1;
  if (step_count >= loading_steps) {
    world().goto_next_room();
    remove();
  }
}

void pre_loader::draw() {
  auto& g = world().gfx;
  g.set_colour(c_white);
  g.set_alpha(1);
  g.set_font(font_bold_32);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  g.draw_text(x, y, "Loading...");
}

}  // namespace vpet
