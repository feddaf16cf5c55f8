// The results screen of a battle: the headline, the monsters, the rewards
// on a win, the tournament's attempts on a loss, the statistics, the cards
// that levelled up, the LAN score and the continue button.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_screen.h"
#include "battle/battle_screen_parts.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "ui/buttons.h"
#include "ui/card_face.h"
#include "ui/item_box.h"
#include "ui/money.h"

namespace vpet {

namespace {

// A medal's number doubles as its frame in spr_medals, so valid medals run from 0 to 3.
constexpr int medal_count = 4;

// The middle of the view, with L as a switch: 1 in portrait, 0 in landscape. Positions are written
// as a landscape offset plus a term times L, so one formula serves both layouts.
struct Centre {
  double x = 0, y = 0, L = 0;
};

// Side 0 stands right of the centre and side 1 left of it. For side 0's first monster, landscape
// gives c.x + 300 at c.y, and portrait gives c.x + 170 at c.y - 100. With a second player on side
// 0, portrait lifts that to c.y - 250 and puts the partner at c.y - 80.
void draw_monsters(const GameState& gs, rt::World& w, const battle_control& m, Centre c, double a) {
  const double L = c.L;
  const double coop = m.player_at(0, 1) ? 1 : 0;
  struct At {
    int side, pos;
    double x, y, scale;
  };
  const At places[] = {
      {0, 0, c.x + 300 - 130 * L, c.y - (100 + 150 * coop) * L, 5},
      {0, 1, c.x + 400 - 230 * L, c.y + (100 - 180 * coop) * L, 5},
      {1, 0, c.x - 300 + 130 * L, c.y - 100 * L, -5},
      {1, 1, c.x - 400 + 230 * L, c.y + 100 * L, -5},
  };
  // A place with no player is skipped, so the table can list four places whatever the size of the
  // battle.
  for (const At& p : places)
    if (const battle_player* pl = m.player_at(p.side, p.pos)) screen::draw_monster(gs, w, pl->mon_stat_id, 0, p.x, p.y, p.scale, a);
}

// Stacks the rewards downwards with y as a cursor that moves only past what was drawn, so an
// absent reward leaves no gap. With all of them present, the medal is at c.y - 150, the money at
// c.y - 100, the food at c.y - 20 and the card at c.y + 30.
void draw_rewards(GameState& gs, rt::World& w, const battle_control& m, Centre c, double a) {
  rt::Graphics& g = w.gfx;
  double y = c.y - 150;
  // The number is a double used as a frame index, so negatives, 4 and above, fractions and NaN are
  // all turned away here.
  if (m.reward_medal >= 0 && m.reward_medal < medal_count && m.reward_medal == std::floor(m.reward_medal)) {
    g.draw_sprite_ext(spr_medals, m.reward_medal, c.x, y, 5, 5, 0, c_white, a);
    y += 50;
  }
  if (m.reward_money > 0) {
    g.set_font(font_large);
    g.set_colour(c_white);
    // draw_money_ext is given no alpha, so the fade goes through the drawing state and is put back
    // to 1 afterwards.
    g.set_alpha(a);
    draw_money_ext(w, c.x, y, m.reward_money, 1, 1, "");
    g.set_alpha(1);
    y += 80;
  }
  // A food whose row is not found counts as no reward. Two foods sit 30 units either side of the
  // centre, while a single one, from either field, takes the centre itself.
  const FoodRow* f0 = m.reward_food0 >= 0 ? find_food(gs, m.reward_food0) : nullptr;
  const FoodRow* f1 = m.reward_food1 >= 0 ? find_food(gs, m.reward_food1) : nullptr;
  if (f0 || f1) {
    if (f0 && f1) {
      draw_item(gs, w, c.x - 30, y, m.reward_food0, item_type_food, f0->rarity, a);
      draw_item(gs, w, c.x + 30, y, m.reward_food1, item_type_food, f1->rarity, a);
    } else if (f0) {
      draw_item(gs, w, c.x, y, m.reward_food0, item_type_food, f0->rarity, a);
    } else {
      draw_item(gs, w, c.x, y, m.reward_food1, item_type_food, f1->rarity, a);
    }
    y += 50;
  }
  // Unlike the foods, where 0 is looked up as an id, card 0 means no card.
  if (m.reward_card0 > 0 && find_bullet(gs, m.reward_card0))
    draw_card(gs, w, m.reward_card0, c.x - 39, y, card_face_full, a, false, true);
}

// A lost tournament battle: the attempts used, or the end of the tournament.
std::string tournament_line(const GameState& gs, const battle_control& m) {
  const double id = m.match_id;
  double state = -1;
  // Written as !(id >= 0) so that NaN is refused too. With fractions also refused and the size
  // tested below, the casts to an index are exact and in range.
  if (!(id >= 0) || id != std::floor(id)) return "";
  if (m.match_type == match_daily_tournament && id < gs.tournament_daily_state.size())
    state = gs.tournament_daily_state[std::size_t(id)];
  else if (m.match_type == match_weekly_tournament && id < gs.tournament_weekly_state.size())
    state = gs.tournament_weekly_state[std::size_t(id)];
  else
    return "";
  if (state == tournament_state_failed) return "Tournament Lost";
  // Only the two losses a tournament survives count as attempts used.
  if (state > tournament_state_entered && state < tournament_state_failed)
    return rt::num_to_string(state - 1) + "/3 Attempts";
  // Any other state has nothing to report, and the caller draws no line for an empty string.
  return "";
}

// Draws one column of figures per player present, then the button that switches the row labels.
// The battle control is taken non-const because that button changes it.
void draw_statistics(GameState& gs, rt::World& w, battle_control& m, Centre c, double a) {
  rt::Graphics& g = w.gfx;
  const double L = c.L;
  const bool coop = m.player_at(0, 1) != nullptr;
  const double top = c.y - 50 * L + 30;
  for (int side = 0; side < 2; ++side)
    for (int pos = 0; pos < 2; ++pos) {
      if (!m.player_at(side, pos)) continue;
      double x = side == 0 ? c.x + 300 - 130 * L : c.x - 300 + 130 * L, y = top;
      // With two players on side 0, landscape puts a side's columns 160 units apart and portrait
      // puts the second block 210 lower. A block has three or four rows of 40, at most 160 high,
      // so stacked blocks do not overlap.
      if (coop && L == 0) x += pos == 0 ? -80 : 80;
      if (coop && L == 1 && pos == 1) y += 210;
      // The statistics lie flat, two entries per side: side 1, place 0 is entry 2.
      const auto& st = m.player_stats[std::size_t(side * 2 + pos)];
      struct Line {
        int icon;
        double value;
        const char* label;
      };
      std::vector<Line> lines = {
          {icon_cards, st[player_stat_cards_played], "Cards Used"},
          {icon_energy, round_nearest(st[player_stat_energy_spent]), "Energy Used"},
          {icon_attack, round_nearest(st[player_stat_damage_dealt] / 10), "Damage Delt"},
      };
      // Healing gets a row only for a player who has done some, so columns can differ in length.
      // It comes last to keep the first three rows level across columns.
      if (st[player_stat_healing_done] > 0)
        lines.push_back({icon_heal, round_nearest(st[player_stat_healing_done] / 10), "Healing Done"});
      // The labels are written once, right-aligned to the left of the first player's figures,
      // instead of beside each column.
      const bool labelled = side == 0 && pos == 0 && m.show_post_battle_stat_info == 1;
      for (const Line& line : lines) {
        g.draw_sprite_ext(spr_icons, line.icon, x - 20, y + 16, 2, 2, 0, c_white, 0.7 * a);
        g.set_valign(VAlign::top);
        g.set_halign(HAlign::left);
        screen::shadow_text(w, x, y, rt::num_to_string(line.value), font_large, c_white, 0.7 * a);
        if (labelled) {
          g.set_halign(HAlign::right);
          screen::shadow_text(w, x - 50, y + 4, line.label, font_bold_16, c_white, 0.7 * a);
          g.set_halign(HAlign::left);
        }
        y += 40;
      }
    }
  const double vw = g.canvas().view_width();
  // The button call stands first in the condition because it also draws: with the delay tested
  // first, the button would vanish while the delay runs.
  if (draw_button_ext(gs, w, vw - 50, 50, spr_round_button, "", spr_icons, icon_info, 0, 2) &&
      gs.menu_changed_delay == 0)
    m.show_post_battle_stat_info = m.show_post_battle_stat_info == 1 ? 0 : 1;
}

void draw_levelled_cards(GameState& gs, rt::World& w, const battle_control& m, Centre c, double a) {
  if (m.card_leveled_list.empty()) return;
  rt::Graphics& g = w.gfx;
  const double vh = g.canvas().view_height();
  // Portrait places the row higher, 330 units above the bottom edge against 175 in landscape.
  const double top = vh - (c.L == 1 ? 330 : 175);
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  screen::shadow_text(w, 20, top, "Level Up", font_large, c_white, a);
  for (std::size_t i = 0; i < m.card_leveled_list.size(); ++i) {
    const double card = m.card_leveled_list[i];
    if (!find_bullet(gs, card)) continue;
    // Scaling x by the fade slides the cards out from the left edge as they appear: the second
    // card is at 51.5 when a is 0.5 and comes to rest at 103. The place follows the list index, so
    // a card that is not found leaves a gap.
    draw_card(gs, w, card, (20 + 83 * double(i)) * a, top + 25, card_face_full, a, false, true);
  }
}

void draw_continue(GameState& gs, rt::World& w, const battle_control& m, Centre c) {
  const double vh = w.gfx.canvas().view_height();
  bool pressed;
  if (m.show_post_battle_stat_info == 1 && c.L == 0)
    pressed = draw_button_ext(gs, w, c.x, vh - 50, screen::ui_sheet(gs, ui_secondary_button), "", spr_icons,
                              icon_arrow_right, 0, 3);
  else
    pressed = draw_button_ext(gs, w, c.x, vh - 80, screen::ui_sheet(gs, ui_menu_button), "", spr_icons,
                              icon_arrow_right, 0, 5);
  // Tested after the button is drawn, so it stays visible while the input delay or the LAN peer
  // holds the player back.
  if (!pressed || gs.menu_changed_delay != 0 || !results_continue_allowed(gs, w)) return;
  // The state moves one step per accepted press and stops rising at battle_state_leave, so further
  // presses change nothing.
  if (gs.battle_state < battle_state_leave) gs.battle_state += 1;
}

}  // namespace

// Outside a LAN game, or with no p2 object in the world, nothing holds the player back. Otherwise
// any one of three conditions is enough: the peer's post_battle is 1, its menu state is no longer
// the running battle, or a second battle_control exists.
bool results_continue_allowed(const GameState& gs, const rt::World& w) {
  const p2* peer = w.first<p2>();
  if (!in_lan_game(gs) || !peer) return true;
  return peer->post_battle == 1 || peer->menu_state != menu_battle_running || w.count<battle_control>() > 1;
}

void draw_results_screen(GameState& gs, rt::World& w, battle_control& m) {
  rt::Graphics& g = w.gfx;
  const double vw = g.canvas().view_width(), vh = g.canvas().view_height();
  const Centre c{vw / 2, vh / 2, screen::portrait(gs) ? 1.0 : 0.0};
  // While the results arrive, the fade runs at three times the counter, held between 0 and 1: a
  // counter of 0.2 gives 0.6, and from a third onwards everything is opaque. The headline is drawn
  // at full alpha regardless.
  const double a =
      m.post_battle_state == post_battle_arriving ? std::min(1.0, 3 * std::max(0.0, m.post_battle_counter)) : 1;

  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  screen::shadow_text(w, c.x, 25, m.result_string, font_bold_32, c_white, 1);

  draw_monsters(gs, w, m, c, a);
  // Rewards and the attempts line exclude each other: a win shows the first, and a loss shows the
  // second in daily and weekly tournaments alone.
  if (m.winning_side == m.my_players_side) draw_rewards(gs, w, m, c, a);
  else if (m.match_type == match_daily_tournament || m.match_type == match_weekly_tournament) {
    const std::string line = tournament_line(gs, m);
    if (!line.empty()) {
      g.set_halign(HAlign::center);
      g.set_valign(VAlign::middle);
      screen::shadow_text(w, c.x, c.y, line, font_medium, c_white, a);
    }
  }
  if (gs.boIsMaster == 1) draw_statistics(gs, w, m, c, a);
  draw_levelled_cards(gs, w, m, c, a);
  if (m.match_type == match_lan_versus) {
    g.set_halign(HAlign::center);
    g.set_valign(VAlign::middle);
    const std::string score = rt::num_to_string(gs.pvp_score[1]) + " vs " + rt::num_to_string(gs.pvp_score[0]);
    screen::shadow_text(w, c.x, c.y - 100, score, font_large, c_white, a);
  }
  // The parts above leave their own alignment behind, so it is set back to left and top before the
  // button is drawn.
  g.set_halign(HAlign::left);
  g.set_valign(VAlign::top);
  draw_continue(gs, w, m, c);
}

}  // namespace vpet
