// A projectile on screen: its card's art flying along the lane (turned a
// quarter clockwise in portrait), the doubled and tripled forms of the
// splitting cards, the foil glow of a fresh foil card and the popups that
// report its changes of energy and speed and its dodges.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "battle/battle_control.h"
#include "battle/projectile.h"
#include "battle/projectile_draw.h"
#include "platform/log.h"
#include "platform/runtime/graphics.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

std::string stat_popup_text(int kind, double amount) {
  // The thresholds by kind: an energy change is a share of a card, a speed
  // change units a step.
  double one = 0, two = 0;
  switch (kind) {
    case stat_popup_energy: one = 0.08, two = 0.5; break;
    case stat_popup_speed: one = 0.5, two = 2; break;
    case stat_popup_dodge: return "Dodge";
    default: return "";
  }
  if (amount < 0) return amount > -one ? "-" : amount > -two ? "--" : "---";
  return amount < one ? "+" : amount < two ? "++" : "+++";
}

Colour stat_popup_colour(double amount) { return amount < 0 ? c_red : c_green; }

double stat_popup_offset(double amount, double counter, int index) {
  const double d = amount < 0 ? 1 : -1;
  return counter * (0.7 + 0.4 * index) * d;
}

double stat_popup_alpha(double counter) {
  return counter < stat_popup_fade_start ? 1 : 1 - (counter - stat_popup_fade_start) / stat_popup_fade_start;
}

namespace {

// A quarter turn clockwise (the runtime turns anticlockwise).
constexpr double portrait_turn = 270;

}  // namespace

void bullet_obj::draw() {
  rt::Graphics& g = world().gfx;
  const Colour colour = g.colour();
  const double x = display_x, y = display_y;

  if (bullet_id < 0) {
    g.set_colour(c_red);
    g.set_alpha(1);
    g.draw_circle(x, y, 30, false);
    g.set_colour(colour);
    return;
  }
  const BulletRow* card = find_bullet(gs_, bullet_id);
  if (!card) {
    if (!unknown_card_logged_)
      log_line("Error: a projectile's card " + std::to_string(bullet_id) + " is not in the card catalogue; not drawn");
    unknown_card_logged_ = true;
    return;
  }

  const battle_control* master = running_master(gs_, world());
  const bool paused = master && master->pause != 0;
  const double fade = master && master->battle_is_over != 0 ? 1 - master->post_battle_counter : 1;
  const bool portrait = gs_.screen_layout == 1;
  const double bob = 2 * std::sin(float_animation_counter);
  const double frame = card->first_frame + std::floor(index_plus);
  const double angle = portrait ? portrait_turn : 0;
  const double dir = mov_direction;

  // The split forms: small copies, mirrored by the direction only.
  const double half = draw_scale / 2;
  auto copy = [&](double cx, double cy) {
    g.draw_sprite_ext(spr_card_art, frame, cx, cy, half * dir, half, angle, c_white, fade);
  };
  if (card->effect_id == effect_split_three) {
    if (portrait) {
      copy(x + 10 + 2 * bob, y - 10 * dir);
      copy(x - 10 + 1.5 * bob, y - 10 * dir);
      copy(x + bob, y);
    } else {
      copy(x - 10 * dir, y + 10 + 2 * bob);
      copy(x - 10 * dir, y - 10 + 1.5 * bob);
      copy(x, y + bob);
    }
  } else if (card->effect_id == effect_split_two) {
    if (portrait) {
      copy(x + 10 + bob, y);
      copy(x - 10 + bob, y);
    } else {
      copy(x, y + 10 + bob);
      copy(x, y - 10 + bob);
    }
  } else {
    // Turned and mirrored both ways in portrait, the art lies exactly as
    // the landscape field turned on its diagonal.
    const double px = portrait ? x + bob : x, py = portrait ? y : y + bob;
    const double xs = draw_scale * dir, ys = portrait ? -draw_scale : draw_scale;
    if (foil_glow > 0) {
      g.set_blend(BlendMode::add);
      for (const FoilCopy& f : foil_copies)
        g.draw_sprite_ext(spr_card_art, frame, px + f.dx, py + f.dy, xs, ys, angle, f.tint, foil_glow);
      g.set_blend(BlendMode::normal);
    }
    g.draw_sprite_ext(spr_card_art, frame, px, py, xs, ys, angle, c_white, 1);
  }

  // The popups, oldest first; each is drawn, then aged unless the battle is paused.
  auto& kinds = display_stat_change_type_list;
  auto& amounts = display_stat_change_amount_list;
  auto& counters = display_stat_change_counter_list;
  const std::size_t n = std::min({kinds.size(), amounts.size(), counters.size()});
  for (std::size_t i = 0; i < n; ++i) {
    const int kind = int(kinds[i]);
    const double amount = amounts[i];
    const double yy = y + stat_popup_offset(amount, counters[i], int(i));
    const Colour tint = stat_popup_colour(amount);
    const double alpha = stat_popup_alpha(counters[i]);
    g.set_colour(tint);
    g.set_alpha(alpha);
    g.set_valign(VAlign::middle);
    if (kind == stat_popup_dodge) {
      g.set_font(font_bold_12);
      g.set_halign(HAlign::center);
    } else {
      g.draw_sprite_ext(spr_icons, kind == stat_popup_speed ? icon_speed : icon_energy, x - 10, yy, 1.5, 1.5, 0, tint,
                        alpha);
      g.set_font(font_bold_16);
      g.set_halign(HAlign::left);
    }
    g.draw_text(x, yy, stat_popup_text(kind, amount));
  }
  if (!paused) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const double age = counters[i] + 1;
      if (age >= stat_popup_life) continue;
      kinds[kept] = kinds[i], amounts[kept] = amounts[i], counters[kept] = age;
      ++kept;
    }
    kinds.resize(kept), amounts.resize(kept), counters.resize(kept);
  }

  g.set_alpha(1);
  g.set_colour(colour);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
}

}  // namespace vpet
