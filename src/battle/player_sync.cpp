// The players' tables (`p1`, and the peer's mirror `p2` that reads them)
// and the four events a player sends to its peer.
#include <cmath>
#include <cstddef>
#include <iterator>

#include "art/emote_paint.h"
#include "battle/battle_control.h"
#include "battle/battle_player.h"
#include "battle/battle_sync.h"
#include "battle/battle_values.h"
#include "battle/lan_objects.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan/wire_layouts.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/dialog_requests.h"
#include "state/enums.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/save_limits.h"

namespace vpet {

namespace {

// Table lengths, counted in numbers. Each must equal what its gather function writes, because
// check_player_table refuses a table of another length; a new value needs the gather, the apply,
// the check and the constant changed together.
constexpr std::size_t player_setup_values = 9;
constexpr std::size_t player_fast_values = 10;
constexpr std::size_t player_slow_values = 15;
// Most field-control points a side collects.
constexpr double tc_points_max = 500;

void fit(std::vector<double>& v, std::size_t n) {
  if (v.size() != n) v.resize(n, 0);
}

// The order here is the one apply_stats reads back: species at 0, maximum health at 4, the two
// elements at 7 and 8.
void gather_setup(const battle_player& p, std::vector<double>& v) {
  fit(v, player_setup_values);
  v = {p.mon_stat_id, p.mon_atk,         p.mon_def,    p.mon_spd,   p.mon_max_health,
       p.mon_max_energy, p.mon_stat_health, p.mon_class1, p.mon_class2};
}

// The position in the list is the only label a value has. apply_fast reads the same positions: the
// lanes at 6 to 8, swap_pos at 9.
void gather_fast(const battle_player& p, std::vector<double>& v) {
  v = {p.current_energy,    p.current_health,    p.mon_pos,
       p.mon_direction,     p.mon_index_plus,    p.mon_animation_effect_index,
       p.lane_selection[0], p.lane_selection[1], p.lane_selection[2],
       p.swap_pos};
}

// menu_state comes first, so the nine values shared with the set-up start at 1 instead of 0 and
// `ready` lands at 10.
void gather_slow(const battle_player& p, std::vector<double>& v) {
  v = {p.menu_state,     p.mon_stat_id,     p.mon_atk,    p.mon_def,    p.mon_spd,
       p.mon_max_health, p.mon_max_energy,  p.mon_stat_health, p.mon_class1, p.mon_class2,
       p.ready,          p.post_battle,     p.tc_total[0], p.tc_total[1], p.pause_state};
}

// Both lists are indexed by event id. The swap and the clearing carry no values, so just their
// triggers are written here.
void gather_events(const battle_player& p, SyncTables& t) {
  t.event_sync_trigger.resize(4, 0);
  t.event_sync_data.resize(4);
  t.event_sync_trigger[lan_event_give_food] = p.give_food_trigger;
  t.event_sync_data[lan_event_give_food] = {p.give_food_id, p.give_food_amount};
  t.event_sync_trigger[lan_event_play_card] = p.play_card_trigger;
  t.event_sync_data[lan_event_play_card] = {p.play_card_trigger_card_id, p.play_card_trigger_lane,
                                            p.play_card_trigger_level, p.play_card_trigger_ele_prof};
  t.event_sync_trigger[lan_event_swap_pos] = p.swap_pos_trigger;
  t.event_sync_trigger[lan_event_clear_battle] = p.clear_battle_inst_trigger;
}

// The species, stats and elements that a set-up holds from 0 and a slow table from 1.
void apply_stats(battle_player& p, const std::vector<double>& v, std::size_t from) {
  // The order must match gather_setup and the middle of gather_slow. Each field passes its present
  // value as the fallback for its entry.
  double* fields[] = {&p.mon_stat_id,     &p.mon_atk,         &p.mon_def,    &p.mon_spd,   &p.mon_max_health,
                      &p.mon_max_energy, &p.mon_stat_health, &p.mon_class1, &p.mon_class2};
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = value_or(v, from + i, *fields[i]);
}

void apply_fast(battle_player& p, const std::vector<double>& v) {
  p.current_energy = value_or(v, 0, p.current_energy);
  p.current_health = value_or(v, 1, p.current_health);
  p.mon_pos = value_or(v, 2, p.mon_pos);
  p.mon_direction = value_or(v, 3, p.mon_direction);
  p.mon_index_plus = value_or(v, 4, p.mon_index_plus);
  p.mon_animation_effect_index = value_or(v, 5, p.mon_animation_effect_index);
  for (std::size_t l = 0; l < 3; ++l) p.lane_selection[l] = value_or(v, 6 + l, p.lane_selection[l]);
  p.swap_pos = value_or(v, 9, p.swap_pos);
}

// Mirrors gather_slow: the stats fill 1 to 9 from the offset of 1, and the remaining flags and
// points follow from 10.
void apply_slow(battle_player& p, const std::vector<double>& v) {
  p.menu_state = value_or(v, 0, p.menu_state);
  apply_stats(p, v, 1);
  p.ready = value_or(v, 10, p.ready);
  p.post_battle = value_or(v, 11, p.post_battle);
  p.tc_total[0] = value_or(v, 12, p.tc_total[0]);
  p.tc_total[1] = value_or(v, 13, p.tc_total[1]);
  p.pause_state = value_or(v, 14, p.pause_state);
}

// Runs for sync_mode_event_sent. Until it has run, every fast gather copies the raised trigger
// into the table again.
void clear_trigger(battle_player& p, int event_id) {
  switch (event_id) {
    case lan_event_give_food:
      p.give_food_trigger = 0;
      break;
    case lan_event_play_card:
      p.play_card_trigger = 0;
      break;
    case lan_event_swap_pos:
      p.swap_pos_trigger = 0;
      break;
    case lan_event_clear_battle:
      p.clear_battle_inst_trigger = 0;
      break;
    default:
      break;
  }
}

// The species, the stats and the elements of a set-up or a slow table,
// from `from` on.
void check_stats(const GameState& gs, TableCheck& c, std::size_t from) {
  // The five values after the species are attack, defence, speed, maximum health and maximum
  // energy. They go through the loop first because the pet's health, at from + 6, is bounded by
  // the maximum health at from + 4: in a slow table, entry 7 by entry 5.
  c.need(from, find_monster(gs, c.at(from)) != nullptr, "species");
  for (std::size_t i = from + 1; i <= from + 5; ++i) c.clamp(i, 0, save_limits::stat, "a battle stat");
  c.clamp(from + 6, 0, c.at(from + 4), "the pet's health");
  c.whole_in(from + 7, element_normal, element_light, "the primary element");
  c.whole_in(from + 8, element_normal, element_light, "the secondary element");
}

}  // namespace

// The gather modes copy the player into the tables and the apply modes copy the tables back.
// Events are gathered at the start and with the fast table, not with the slow one, so a raised
// trigger waits for the next fast gather.
void sync_p1(GameState& gs, battle_player& p, SyncTables& t, int mode, int event_id) {
  switch (mode) {
    case sync_mode_init:
      gather_setup(p, t.setup_sync_data);
      gather_fast(p, t.fast_sync_data);
      gather_slow(p, t.slow_sync_data);
      gather_events(p, t);
      break;
    case sync_mode_gather_fast:
      gather_fast(p, t.fast_sync_data);
      gather_events(p, t);
      break;
    case sync_mode_gather_slow:
      gather_slow(p, t.slow_sync_data);
      break;
    case sync_mode_apply_setup:
      apply_stats(p, t.setup_sync_data, 0);
      break;
    case sync_mode_apply_fast:
      apply_fast(p, t.fast_sync_data);
      break;
    case sync_mode_apply_slow:
      apply_slow(p, t.slow_sync_data);
      break;
    case sync_mode_apply_event: {
      // The id indexes event_sync_data below, so one outside the list ends the call before
      // anything is read.
      if (event_id < 0 || std::size_t(event_id) >= t.event_sync_data.size()) return;
      std::string why;
      const std::vector<double>& v = t.event_sync_data[std::size_t(event_id)];
      bool done = true;
      if (event_id == lan_event_give_food) done = apply_give_food_event(gs, p.world(), p, v, why);
      else if (event_id == lan_event_play_card) done = apply_play_card_event(gs, p.world(), p, v, why);
      else if (event_id == lan_event_swap_pos) done = apply_swap_pos_event(gs, p.world(), why);
      else if (event_id == lan_event_clear_battle) done = apply_clear_battle_event(gs, p.world(), why);
      // A refused event is logged with the handler's reason and dropped; nothing is kept for a
      // later try.
      if (!done) log_line("Error: dropped the peer's event " + std::to_string(event_id) + ": " + why);
      break;
    }
    case sync_mode_event_sent:
      clear_trigger(p, event_id);
      break;
    default:
      break;
  }
}

// Decides whether a received table may be applied, adjusting `v` in place through TableCheck. A
// wrong length leaves the switch by `break` and reaches the message at the end; the other paths
// return from inside the switch. `target` may be null.
bool check_player_table(const GameState& gs, const battle_player* target, int command, int event_id,
                        std::vector<double>& v, std::string& why) {
  TableCheck c(v, why);
  switch (command) {
    case cmd_setup:
      if (v.size() != player_setup_values) break;
      check_stats(gs, c, 0);
      return c.ok();
    case cmd_fast_sync: {
      if (v.size() != player_fast_values) break;
      // The limits come from the stats the target already holds, so the set-up or slow table that
      // brings them has to be applied first. Without a target both limits are 0.
      const double max_energy = target ? target->mon_max_energy : 0;
      const double max_health = target ? target->mon_max_health : 0;
      c.clamp(0, 0, max_energy, "the battle energy");
      c.clamp(1, 0, max_health, "the battle health");
      c.clamp(2, 0, 1, "the place on the floor");
      c.sign(3);
      c.finite(4, "the pose");
      // Clamping the pose waits until the earlier checks have passed, among them the one that it
      // is a finite number.
      if (c.ok()) c.clamp(4, 0, pose_frames_max, "the pose");
      c.or_else(5, 0, emote_frame_count, 0);
      // Entries 6 to 8 are the three selected lanes and 9 is swap_pos.
      for (std::size_t i = 6; i < player_fast_values; ++i) c.flag(i);
      return c.ok();
    }
    case cmd_slow_sync:
      if (v.size() != player_slow_values) break;
      check_stats(gs, c, 1);
      c.flag(10);
      c.flag(11);
      c.clamp(12, 0, tc_points_max, "the field-control points of side 0");
      c.clamp(13, 0, tc_points_max, "the field-control points of side 1");
      c.flag(14);
      return c.ok();
    case cmd_event:
      switch (event_id) {
        case lan_event_give_food:
          if (v.size() != 2) break;
          c.need(0, find_food(gs, c.at(0)) != nullptr, "the food");
          c.whole_in(1, 1, 10, "the amount");
          return c.ok();
        case lan_event_play_card:
          if (v.size() != 4) break;
          c.need(0, find_bullet(gs, c.at(0)) != nullptr, "the card");
          c.whole_in(1, 0, 2, "the lane");
          c.whole_in(2, 0, 5, "the level");
          c.whole_in(3, 0, 4, "the proficiency");
          return c.ok();
        // The handlers of these two events take no values, so the table's length does not matter.
        case lan_event_swap_pos:
        case lan_event_clear_battle:
          return true;
        default:
          why = "no such event";
          return false;
      }
      break;
    default:
      why = "a player has no such table";
      return false;
  }
  // Reached when a known table or event had the wrong number of values.
  why = "the table holds " + std::to_string(v.size()) + " values";
  return false;
}

bool apply_give_food_event(GameState& gs, rt::World& w, battle_player& mirror, const std::vector<double>& v,
                         std::string& why) {
  // The amount is tested as a negated range, so a NaN fails as well. The food must be in the
  // catalogue before v[0] is used as an index into food_amount.
  if (v.size() != 2 || !find_food(gs, v[0]) || !(v[1] >= 1 && v[1] <= 10 && v[1] == std::floor(v[1]))) {
    why = "no food of the catalogue, or not 1 to 10 pieces";
    return false;
  }
  // A flood of gifts is cut at what the food shop's input lock lets a player give.
  const double now = double(w.frame_count());
  // Only a p2 keeps gift times, so another kind of mirror passes without this limit.
  if (auto* peer = dynamic_cast<p2*>(&mirror)) {
    // A sliding window: a gift exactly lan_gift_window steps old no longer counts. Expired times
    // leave before the count is compared with the limit.
    std::erase_if(peer->gifts_received_at, [now](double at) { return now - at >= lan_gift_window; });
    if (int(peer->gifts_received_at.size()) >= lan_gift_limit) {
      why = "more than " + std::to_string(lan_gift_limit) + " gifts in " + std::to_string(lan_gift_window) + " steps";
      return false;
    }
    // Only accepted gifts are recorded, so refused ones do not prolong the wait.
    peer->gifts_received_at.push_back(now);
  }
  const std::size_t id = std::size_t(v[0]);
  // All pieces but one are added directly and the last goes through give_item: a gift of 4 adds 3
  // here.
  gs.food_amount[id] += v[1] - 1;
  give_item(gs, w, item_type_food, v[0], -1, 1, 1);
  // The text is replaced only while the items-received dialog is the open one, so another dialog
  // keeps its own message.
  if (gs.dialog_screen == 1 && gs.dialog_screen_map.num(dialog_key::type, -1) == dialog_items_received)
    gs.dialog_screen_map.set(dialog_key::message, std::string("Other player gave you food"));
  return true;
}

// Makes the projectile for a card the peer played, with the level and proficiency the peer sent.
// Every refusal comes before the statistics change, so a dropped play counts nowhere.
bool apply_play_card_event(GameState& gs, rt::World& w, battle_player& mirror, const std::vector<double>& v,
                         std::string& why) {
  if (gs.Server < 0 || gs.boIsMaster != 1) {
    why = "only the host makes projectiles";
    return false;
  }
  battle_control* m = running_master(gs, w);
  const double me = double(mirror.id());
  // The mirror must occupy one of the battle's four places. The test starts with `m`, so it is
  // false when no battle runs and the ids are not read.
  const bool holds = m && (m->player_ids[0][0] == me || m->player_ids[0][1] == me || m->player_ids[1][0] == me ||
                           m->player_ids[1][1] == me);
  if (!m || m->linked != 1 || m->battle_is_over == 1 || !holds) {
    why = "no battle of this game that is not over holds the player";
    return false;
  }
  // The limit counts the projectiles of both sides together, not just the peer's.
  if (w.count<bullet_obj>() >= lan_projectile_limit) {
    why = "the battle holds " + std::to_string(lan_projectile_limit) + " projectiles";
    return false;
  }
  if (v.size() != 4) {
    why = "the play has " + std::to_string(v.size()) + " values";
    return false;
  }
  // create_bullet_ext checks the card, lane, level and proficiency again, along with the mirror's
  // side and position, and answers null if one is out of range.
  if (!create_bullet_ext(gs, w, mirror, v[0], v[1], v[2], v[3])) {
    why = "the projectile was not made";
    return false;
  }
  const BulletRow* c = find_bullet(gs, v[0]);
  // Each side has two rows: side 1, position 0 gives row 2. The test for a whole number in range
  // comes before the value becomes an index.
  const double r = mirror.side * 2 + mirror.position;
  if (c && r >= 0 && r < player_stat_rows && r == std::floor(r)) {
    auto& stats = m->player_stats[std::size_t(r)];
    stats[player_stat_cards_played] += 1;
    stats[player_stat_energy_spent] += c->energy_cost;
    if (c->card_type == card_type_attack) stats[player_stat_attack_cards] += 1;
    else if (c->card_type == card_type_defense) stats[player_stat_defense_cards] += 1;
    else if (c->card_type == card_type_speed) stats[player_stat_speed_cards] += 1;
  }
  return true;
}

// The peer asks, but it is the host's own player whose place and cooldown change.
bool apply_swap_pos_event(GameState& gs, rt::World& w, std::string& why) {
  p1* own = w.first<p1>();
  if (gs.boIsMaster != 1 || !own) {
    why = "only the host's player swaps";
    return false;
  }
  if (own->swap_pos_cooldown != 0) {
    why = "the swap still rests for " + rt::num_to_string(own->swap_pos_cooldown) + " steps";
    return false;
  }
  // A toggle: 1 becomes 0 and any other value becomes 1. The cooldown then refuses further
  // requests until it is back at exactly 0.
  own->swap_pos = own->swap_pos == 1 ? 0 : 1;
  own->swap_pos_cooldown = 180;
  return true;
}

// Has no condition of its own and never refuses.
bool apply_clear_battle_event(GameState&, rt::World& w, std::string&) {
  clear_unlinked_battle(w);
  return true;
}

}  // namespace vpet
