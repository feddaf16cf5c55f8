/*
 * Turns a played card into a projectile and carries it across the field until it hits, is removed
 * or loses its energy. The create functions check the input and place it; step() then finds the
 * battle and the owner, updates the drawing position and, unless paused, runs unpaused_step. That
 * one fixes the strengths once, tests pairs, tests the field's ends, moves and finally pushes the
 * territory. Effects run inside bullet_event, whose true answer ends the step at once, because the
 * projectile may be gone by then.
 */
#include "battle/projectile.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_sync.h"
#include "battle/battle_values.h"
#include "battle/projectile_events.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/world.h"
#include "state/card_progression.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// Both bounds are included. NaN and infinity fail, so a value that passes can be converted to an
// index.
bool whole_in(double v, double lo, double hi) { return std::isfinite(v) && v == std::floor(v) && v >= lo && v <= hi; }

// An index into a table of n entries, or `fallback` for a value outside it.
std::size_t table_index(double v, std::size_t n, std::size_t fallback) {
  // With an empty table the upper bound is -1, so the fallback is returned. The fallback itself is
  // not checked against n.
  return whole_in(v, 0, double(n) - 1) ? std::size_t(v) : fallback;
}

bool any_lane(const std::array<double, 3>& lanes) {
  return lanes[0] != 0 || lanes[1] != 0 || lanes[2] != 0;
}

}  // namespace

// --- The rules -----------------------------------------------------------------------------------

BulletStrengths bullet_strengths(const StaticTables& st, const BulletRow& card, double level, double proficiency,
                                 double mon_atk, double mon_def, double mon_spd) {
  // Each strength has a part scaled by the card's level and a part growing with the square root of
  // the monster's stat. With boost and proficiency factors of 1, an attack card of atk 10 on a
  // monster of attack 100 gets 10 * 0.3 + 10 * 10 * 0.025 = 5.5.
  double k_atk = 0.025, k_def = 0.005, k_spd = 0.00005;  // an attack card
  if (card.card_type == card_type_defense) k_atk = 0.005, k_def = 0.025, k_spd = 0.00004;
  else if (card.card_type == card_type_speed) k_atk = 0.01, k_def = 0.001, k_spd = 0.0001;
  // A level outside the table uses entry 0, a proficiency outside it entry 2.
  const double boost = st.card_level_boost[table_index(level, st.card_level_boost.size(), 0)];
  const double prof = st.card_ele_prof_factor[table_index(proficiency, st.card_ele_prof_factor.size(), 2)];
  BulletStrengths s;
  s.atk = (card.atk * 0.3 * boost + card.atk * std::sqrt(mon_atk) * k_atk) * prof;
  s.def = (card.def * 0.3 * boost + card.def * std::sqrt(mon_def) * k_def) * prof;
  // Neither level nor proficiency makes a card faster.
  s.spd = 0.3 + card.spd * 0.03 + card.spd * std::sqrt(mon_spd) * 10 * k_spd;
  return s;
}

// The lower bound keeps a slowed projectile moving forward: a base of 1.2 with an adjustment of -2
// gives 0.3, not -0.8.
double bullet_speed(double base, double adjustment) { return std::clamp(base + adjustment, 0.3, 10.0); }

// Size 2 covers its lane and the one below; on lane 0 the lane below is -1, which `cover` drops.
std::array<double, 3> collision_lanes(double size, double lane, double energy) {
  std::array<double, 3> out{};
  auto cover = [&out](double l) {
    if (whole_in(l, 0, 2)) out[std::size_t(l)] = 1;
  };
  if (size == 3) {
    out = {1, 1, 1};
  } else if (size == 2) {
    cover(lane);
    cover(lane - 1);
  } else {
    cover(lane);
  }
  // High energy widens the reach by one lane on either side: size 1 on lane 2 then covers 1 and 2,
  // on lane 1 all three. A size-2 card becomes full width.
  if (energy > 2.3) {
    if (lane == 1 || size == 2) out = {1, 1, 1};
    else if (lane == 2) out[1] = out[2] = 1;
    else if (lane == 0) out[0] = out[1] = 1;
  }
  return out;
}

// Cycles through entries 0 to 4. After the last one the counter stands at 5, which the next call
// turns back into 0.
double next_lan_random(bullet_obj& b) {
  if (!whole_in(b.LAN_random_counter, 0, 4)) b.LAN_random_counter = 0;
  const double byte = b.LAN_random[std::size_t(b.LAN_random_counter)];
  b.LAN_random_counter += 1;
  return byte;
}

// --- Making projectiles ----------------------------------------------------------------------------

bullet_obj* create_bullet(GameState& gs, rt::World& w, battle_player& caller, double card, double lane) {
  if (card < 0) card = 0;
  // Both values come from this device's game state. apply_play_card_event therefore calls
  // create_bullet_ext itself, with the values the peer sent.
  const double level = get_card_level(gs, gs, gs, card);
  const double proficiency = get_card_proficency(gs, gs, caller, card);
  return create_bullet_ext(gs, w, caller, card, lane, level, proficiency);
}

bullet_obj* create_bullet_ext(GameState& gs, rt::World& w, battle_player& caller, double card, double lane,
                              double level, double proficiency) {
  if (card < 0) card = 0;
  // The first failing test supplies the reason. They all run before the object is created, so a
  // refused play leaves nothing in the world.
  const char* bad = !find_bullet(gs, card)                 ? "the card is not in the catalogue"
                    : !whole_in(lane, 0, 2)                ? "the lane is not 0 to 2"
                    : !whole_in(level, 0, 5)               ? "the level is not 0 to 5"
                    : !whole_in(proficiency, 0, 4)         ? "the proficiency is not 0 to 4"
                    : !whole_in(caller.side, 0, 1)         ? "the side is not 0 or 1"
                    : !whole_in(caller.position, 0, 1)     ? "the position is not 0 or 1"
                                                           : nullptr;
  if (bad) {
    log_line("Error: no projectile for card " + rt::num_to_string(card) + " lane " + rt::num_to_string(lane) +
             " level " + rt::num_to_string(level) + " proficiency " + rt::num_to_string(proficiency) + " side " +
             rt::num_to_string(caller.side) + " position " + rt::num_to_string(caller.position) + ": " + bad);
    return nullptr;
  }
  bullet_obj& b = w.create<bullet_obj>(0, 0, bullet_layer, gs);
  b.player_master = double(caller.id());
  b.battle_master = gs.battle_controller;
  b.side = caller.side;
  b.lane = lane;
  b.bullet_id = card;
  b.card_level = level;
  b.ele_prof_factor = proficiency;
  b.player_master_pos = caller.position;
  // Side 0 starts at the far end and flies towards 0, side 1 the other way. Without a running
  // battle the default width stands in for the field's.
  if (caller.side == 0) {
    const battle_control* master = running_master(gs, w);
    b.mov_direction = -1;
    b.field_pos = master ? master->field_width : battle_control::default_field_width;
  } else {
    b.mov_direction = 1;
    b.field_pos = 0;
  }
  return &b;
}

// --- The projectile ----------------------------------------------------------------------------------

void bullet_obj::create() {
  rt::Random& rng = world().rng;
  if (in_lan_game(gs_))
    for (double& byte : LAN_random) byte = rng.irandom(255);
  float_animation_counter = rng.random(10);
  // A client registers the projectile immediately; the host waits for the end of the first full
  // step in unpaused_step.
  if (is_lan_client(gs_)) {
    battle_master = gs_.battle_controller;
    sync_object_data(gs_, *this, sync_mode_init);
    dont_sync_instance_destroy = 1;
  }
}

void bullet_obj::destroy() { bullet_event(*this, bullet_event_removed, id()); }

// The three lists are parallel: one index describes one popup, so entries must be added and
// removed in all of them together.
void bullet_obj::add_popup(int kind, double amount) {
  display_stat_change_type_list.push_back(kind);
  display_stat_change_counter_list.push_back(0);
  display_stat_change_amount_list.push_back(amount);
}

void bullet_obj::step() {
  battle_master = gs_.battle_controller;
  battle_control* master = running_master(gs_, world());
  // The owner is read again from its place in the battle each step, so the projectile follows a
  // change of the id there. An invalid place gives 0, while a negative player_master_pos leaves
  // the owner as it was.
  if (master && player_master_pos >= 0) {
    const bool place = whole_in(side, 0, 1) && whole_in(player_master_pos, 0, 1);
    player_master = place ? master->player_ids[std::size_t(side)][std::size_t(player_master_pos)] : 0;
  }
  if (!master || player_master < 0) {
    remove();
    return;
  }
  battle_player* owner = world().find<battle_player>(instance_ref(player_master));
  const BulletRow* card = find_bullet(gs_, bullet_id);
  // Here the projectile waits instead of being removed. An owner that is not ready holds it still
  // until the battle is over.
  if (bullet_id < 0 || !card || !owner || (owner->ready != 1 && master->battle_is_over != 1)) return;

  // The slide counts whole tenths, so it lasts exactly 10 unpaused steps.
  if (prev_lane >= 0 && prev_lane != lane && master->pause == 0) {
    // Rounding first stops the error of repeated tenths from building up: 0.3 becomes 4 tenths,
    // stored as 0.4. The tenth step sets prev_lane to lane, which ends the slide.
    const double tenths = round_nearest(lane_change_animation * 10) + 1;
    if (tenths >= 10) {
      lane_change_animation = 0;
      prev_lane = lane;
    } else {
      lane_change_animation = tenths / 10;
    }
  }
  // -1 means no lane was taken yet, so the first lane is adopted without a slide.
  if (prev_lane == -1) prev_lane = lane;
  if (card->card_type == card_type_defense && master->pause == 0) float_animation_counter += 0.05;
  display(*master, *card);

  if (master->pause == 0) unpaused_step(*master, *owner);
}

void bullet_obj::display(const battle_control& master, const BulletRow& card) {
  // Lane 2 lies at the start of the axis: with lanes 40 high its centre is 20 and lane 0's is 100.
  // A size-2 card moves half a lane on, so on lane 2 it sits at 40, the border with lane 1.
  const double lh = master.lane_height;
  double across = lh * (2 - lane) + lh / 2;
  if (card.size == 2) across += lh / 2;
  if (card.size == 3) across = master.field_height / 2;
  // The offset points back to the old lane and shrinks. From lane 0 to lane 1 at 0.3, it adds 0.7
  // * 40 = 28 to the target's 60.
  if (lane_change_animation > 0 && prev_lane != lane)
    across += (lane > prev_lane ? 1 : -1) * (1 - lane_change_animation) * lh;
  // In this layout the field runs down the screen, so the two axes change places.
  if (gs_.screen_layout == 1) {
    display_x = master.x + across;
    display_y = master.y + field_pos;
  } else {
    display_x = master.x + field_pos;
    display_y = master.y + across;
  }
  draw_scale = 3 + (energy - 1) * 1.5;
}

// True when the step ended early (the projectile is gone or a pair ended it).
bool bullet_obj::unpaused_step(battle_control& master, battle_player& owner) {
  one_sec_counter += 1;
  if (one_sec_counter >= 60) {
    one_sec_counter = 0;
    if (bullet_event(*this, bullet_event_each_second, id())) return true;
  }
  const BulletRow* card = find_bullet(gs_, bullet_id);
  if (!card) return true;  // an effect changed the card to none
  // Empty lanes mean they must be built, at the start or after an energy change cleared them.
  if (!any_lane(col_lane)) col_lane = collision_lanes(card->size, lane, energy);
  // Strengths are computed until `setup` is set at the end of the first full step; later changes
  // to the owner's stats do not reach this projectile.
  if (setup == 0) {
    const BulletStrengths s =
        bullet_strengths(gs_, *card, card_level, ele_prof_factor, owner.mon_atk, owner.mon_def, owner.mon_spd);
    total_atk_strength = s.atk;
    total_def_strength = s.def;
    total_spd_strength = s.spd;
  }
  total_speed = bullet_speed(total_spd_strength, speed_adjustment);
  total_dodge_factor = total_speed * 0.5 + dodge_adjustment;

  if (speed_adjustment != prev_speed_adjustment) {
    add_popup(stat_popup_speed, speed_adjustment - prev_speed_adjustment);
    prev_speed_adjustment = speed_adjustment;
  }
  if (energy != prev_energy) {
    add_popup(stat_popup_energy, energy - prev_energy);
    prev_energy = energy;
    // It meets nothing in this step and rebuilds its lanes in the next.
    col_lane = {0, 0, 0};
  }

  // Pairs are tested before this step's move, using the next_pos stored by the previous one.
  if (pair_scan()) return true;

  // Leaving at the end it flies towards is a hit, leaving at the other is its own end. The
  // comparisons are strict, so side 0, which starts exactly at the width, does not raise an event
  // there.
  const double width = master.field_width;
  int end_event = -1;
  if (field_pos > width) end_event = side == 0 ? bullet_event_own_end : bullet_event_hit_monster;
  else if (field_pos < 0) end_event = side == 1 ? bullet_event_own_end : bullet_event_hit_monster;
  if (end_event >= 0 && bullet_event(*this, end_event, id())) return true;

  // Comes after the pair and end events, so energy they took away counts in this same step.
  if (energy < 0.1) {
    remove();
    return true;
  }

  // Only the move itself raises the midfield event: an effect that puts the
  // projectile elsewhere raises none.
  const double before = field_pos;
  field_pos += total_speed * mov_direction;
  has_moved = 1;
  // The position one more move ahead, read by meets, is_clash and is_pass_through.
  next_pos = field_pos + total_speed * mov_direction;
  // The rounded share of the width flips between 0 and 1 at the middle: on a field of 300, going
  // from 148 to 152 raises the event. A width of 0 is excluded before the division.
  if (width > 0 && round_nearest(before / width) != round_nearest(field_pos / width) &&
      bullet_event(*this, bullet_event_midfield, id()))
    return true;

  // The frame counter counts whole tenths too.
  const double tenths = round_nearest(index_plus * 10) + 1;
  // Ten steps make one frame. With 2 frames, 1.9 becomes 20 tenths, reaches frame 2 and wraps to
  // 0.
  index_plus = std::floor(tenths / 10) >= card->animation ? 0 : tenths / 10;
  // 50 steps from a fresh glow to none.
  foil_glow = std::max(0.0, round_nearest(foil_glow * 50) - 1) / 50;

  // The flag is set only after the event lets the step continue.
  if (create_trigger == 0) {
    if (bullet_event(*this, bullet_event_created, id())) return true;
    create_trigger = 1;
  }
  // Done last, so the host registers the projectile with its strengths, lanes and first move
  // already filled in.
  if (setup == 0) {
    setup = 1;
    if (card->is_foil == 1) foil_glow = 1;
    if (in_lan_game(gs_) && gs_.boIsMaster == 1) {
      sync_object_data(gs_, *this, sync_mode_init);
      dont_sync_instance_destroy = 1;
    }
  }
  territory(master, *card);
  return false;
}

// The collision lanes share one, and neither is still waiting for its first move.
bool bullet_obj::meets(const bullet_obj& q) const {
  // A side-0 projectile whose next move would reach 0 or less also meets nothing. Cleared lanes
  // have the same effect below.
  if (!(next_pos > 0) || !(q.next_pos > 0)) return false;
  for (std::size_t l = 0; l < 3; ++l)
    if (col_lane[l] != 0 && q.col_lane[l] != 0) return true;
  return false;
}

// The case where it starts apart and the next move closes the gap. With a width of 20, this one at
// 100 moving right to 105 and the other at 124: 120 is short of 124, 125 is not.
bool bullet_obj::is_clash(const bullet_obj& q) const {
  if (mov_direction != q.mov_direction) {
    // Coming towards each other: this step's move enters the width between them.
    if (mov_direction == 1) return field_pos + bullet_width < q.field_pos && next_pos + bullet_width >= q.field_pos;
    if (mov_direction == -1) return field_pos - bullet_width >= q.field_pos && next_pos - bullet_width <= q.field_pos;
    return false;
  }
  // The same way: this move reaches or passes the one ahead.
  if (mov_direction == 1) return field_pos < q.field_pos && next_pos >= q.field_pos;
  if (mov_direction == -1) return field_pos > q.field_pos && next_pos <= q.field_pos;
  return false;
}

bool bullet_obj::is_pass_through(const bullet_obj& q) const {
  // The slower one of a pair does not report the pass. Exactly one of the two must have has_moved
  // at 1, since the test compares a finished move with one still to come.
  if (q.total_speed > total_speed || (has_moved == 1) == (q.has_moved == 1)) return false;
  const bullet_obj& mover = has_moved == 1 ? *this : q;
  const bullet_obj& other = has_moved == 1 ? q : *this;
  // In the mover's direction, whichever way the other one flies.
  const double d = mover.mov_direction;
  // Multiplying by the direction lets one formula serve both ways. Moving right, a mover at 105
  // and another at 103 with next_pos 107 match: the mover is ahead now and the other's move would
  // reach it.
  return (mover.field_pos - other.field_pos) * d > 0 && (other.next_pos - mover.field_pos) * d >= 0;
}

// Answering true from the callback stops the search, so once a pair ends one of the two, the
// remaining projectiles are not tested in this step.
bool bullet_obj::pair_scan() {
  bool ended = false;
  world().find_if<bullet_obj>([&](bullet_obj& q) {
    if (&q == this || !meets(q)) return false;
    bool q_gone = false;
    if (side != q.side) {
      if (!is_clash(q)) return false;
      q_gone = bullet_event(q, bullet_event_clash, id());
    } else {
      if (!is_pass_through(q)) return false;
      bullet_event(*this, bullet_event_pass_through, q.id());
      // Both partners get the event, this one first. The second call is skipped if the first
      // already removed q.
      q_gone = q.removed() || bullet_event(q, bullet_event_pass_through, id());
    }
    ended = q_gone || removed();
    return ended;
  });
  return ended;
}

void bullet_obj::territory(battle_control& master, const BulletRow& card) const {
  if (master.tc_enable != 1 || !(master.field_width > 0)) return;
  // Taking the smaller of the configured and the real width keeps the cell index inside the grid.
  const double cells = std::min(master.tc_grid_width, double(master.tc_grid.width()));
  if (!(cells >= 1)) return;
  // Position 150 on a field of 300 with 11 cells gives cell 5. The clamp holds positions that the
  // move carried past an end.
  const double cell = std::clamp(round_nearest(field_pos / master.field_width * (cells - 1)), 0.0, cells - 1);
  // Energy does not scale the push.
  const double push =
      (card.card_type == card_type_defense ? total_def_strength : total_atk_strength) * 0.3 * (side == 0 ? 1 : -1);
  // Side 0 adds and side 1 subtracts, so opposing pushes cancel out in a cell. A strength of 10 on
  // side 1 changes the cell by -3 in each lane it covers.
  for (int l = 0; l < lane_count; ++l)
    if (col_lane[std::size_t(l)] != 0) master.tc_grid.set(int(cell), l, master.tc_grid.get(int(cell), l) + push);
}

}  // namespace vpet
