/*
 * Runs this device's own player: it mirrors the monster's look for the peer, fills the hand, turns
 * released touches into card plays and counts the rests down. Each step refreshes the LAN state
 * first, then plays the battle while it is running, and finally clears touches whose release
 * played nothing. Playing a card ends either in a projectile made here or, on a LAN client, in a
 * request held in the play_card_trigger fields.
 */
#include "battle/local_player.h"

#include <cmath>
#include <cstddef>

#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "battle/field_bonus.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "platform/runtime/world.h"
#include "state/card_progression.h"
#include "state/enums.h"
#include "state/game_state.h"

namespace vpet {

void p1::create() {
  setup_player(*this);
  give_battle_stats(game(), *this);
  sync_object_data(game(), *this, sync_mode_init);
}

void p1::step() {
  GameState& gs = game();
  // Comes before the master is looked up, because it refreshes master_id.
  if (in_lan_game(gs)) lan_presence();
  const battle_control* master = world().find<battle_control>(instance_ref(master_id));
  if (gs.boIsingame != 1 || !master) return;
  if (ready == 1 && master->pause == 0 && current_health > 0) battle();
  // Has to follow battle, which needs the released touches still in their slots; run earlier, this
  // would clear them before they could play a card.
  drop_released_cards();
  if (is_lan_client(gs) && world().first<p2>()) coop_client();
}

void p1::drop_released_cards() {
  // A card released while it could not be played (its slot resting, the
  // battle paused) goes back to the hand, so no later release plays it.
  for (auto& row : slot) {
    const double touch = row[slot_touch];
    if (touch < 0) continue;
    // The range test precedes the cast and the array access. Written as a negated comparison, it
    // also catches NaN, which the test for below 0 lets through.
    if (!(touch < hand_touches) || touch != std::floor(touch) || world().input.touch[std::size_t(touch)].released)
      row[slot_touch] = -1;
  }
}

void p1::lan_presence() {
  GameState& gs = game();
  master_id = gs.battle_controller;
  // The synchronisation at the start of the main loop's step has sent the
  // play of the step before, so at most one play is pending at a time.
  play_card_trigger = 0;
  menu_state = gs.menu_state;
  if (gs.boIsingame == 0) {
    // The peer always sees the current monster, wherever it stands.
    mon_pos = gs.mon_pos;
    mon_direction = gs.mon_direction;
    mon_index_plus = gs.mon_index_plus;
    give_battle_stats(gs, *this);
  }
  // Being asleep wins over being hurt, and hurt over a running effect. Only the sleeping index
  // depends on the side: with a blink of 1 it is 2 near and 4 far.
  const double far_side = mon_pos > 0.8 ? 1 : 0;
  const double blink = gs.animation_timestep1;
  if (gs.mon_state == mon_state_asleep) {
    mon_animation_effect_index = 1 + blink + 2 * far_side;
  } else if (gs.mon_state == mon_state_hurt) {
    mon_animation_effect_index = 5 + blink;
  } else if (gs.mon_animation_effect > 0) {
    mon_animation_effect_index = 1 + gs.mon_animation_effect + blink;
  } else {
    mon_animation_effect_index = 0;
  }
  const battle_control* master = world().find<battle_control>(instance_ref(master_id));
  tc_total = master ? master->tc_total : std::array<double, 2>{0, 0};
}

void p1::battle() {
  GameState& gs = game();
  // Used below without a null test, because step has just found the master under the same id.
  const battle_control* master = world().find<battle_control>(instance_ref(master_id));
  const int slots = used_slots(*this);
  for (int s = 0; s < slots; ++s) {
    auto& row = slot[std::size_t(s)];
    // A negative card marks an empty slot. The bonus below is worked out again each step, so a
    // card drawn by play_card gets its own on the next step.
    if (row[slot_card] < 0) row[slot_card] = get_bullet_id(gs, world().rng, *this);
    if (row[slot_card] >= 0 && master->field_wallpaper >= 0)
      row[slot_field_bonus] = get_bullet_field_bonus(gs, row[slot_card], master->field_wallpaper);
    // Runs before the slot's countdown, so a slot at 1 still refuses a release in this step and
    // can play in the next.
    release(s);
    if (row[slot_cooldown] > 0) row[slot_cooldown] -= 1;
  }
  for (double& c : lane_cooldown)
    if (c > 0) c -= 1;
  if (swap_pos_cooldown > 0) swap_pos_cooldown -= 1;
  if (master->players[0] < 2) swap_pos = 0;
  // A play sets this to 2 and the count to 30, so the pose ends on its own when the count runs
  // out.
  if (mon_index_plus != 0) {
    animation_count -= 1;
    if (animation_count <= 0) {
      animation_count = 0;
      mon_index_plus = 0;
    }
  }
}

void p1::release(int s) {
  auto& row = slot[std::size_t(s)];
  const double touch = row[slot_touch];
  if (touch < 0) return;
  if (!(touch < hand_touches) || touch != std::floor(touch)) {
    row[slot_touch] = -1;
    return;
  }
  // A card still resting is not played; its release drops it back into the hand.
  if (row[slot_cooldown] != 0 || row[slot_card] < 0) return;
  const Touch& t = world().input.touch[std::size_t(touch)];
  if (!t.released) return;
  const int lane = lane_for_drag(game().screen_layout, t.x - row[slot_press_x], t.y - row[slot_press_y], true);
  // A cancelled drag (lane -1) and a play that play_card refuses end alike: the touch is cleared
  // and the card stays in its slot.
  if (lane >= 0) play_card(game(), world(), *this, s, lane);
  row[slot_touch] = -1;
}

// Called only while a p2 exists, so the pointer needs no test. It follows battle, so a rest of 180
// set here is not counted down until the next step.
void p1::coop_client() {
  const p2* host = world().first<p2>();
  swap_pos = host->swap_pos;
  // The host swapped: the slide and the button's rest start here too.
  if (swap_pos != prev_swap_pos) swap_pos_cooldown = 180;
  prev_swap_pos = swap_pos;
}

CardLanes lanes_for_card(double size, int lane) {
  CardLanes out;
  if (size == 3) {
    out.lane = 1;
    out.covered = {true, true, true};
  } else if (size == 2) {
    // A size 2 card is placed by the higher of its two lanes: a drag to lane 0 or 1 gives lane 1
    // and covers 0 and 1.
    out.lane = lane == 2 ? 2 : 1;
    out.covered = lane == 2 ? std::array<bool, lane_count>{false, true, true}
                            : std::array<bool, lane_count>{true, true, false};
  } else {
    out.lane = lane;
    if (lane >= 0 && lane < lane_count) out.covered[std::size_t(lane)] = true;
  }
  return out;
}

// The cancel tests apply only on release, so a drag still in progress always answers a lane.
int lane_for_drag(double screen_layout, double dx, double dy, bool release) {
  if (screen_layout == 1) {
    if (release && dy >= 40) return -1;
    // The sideways part must exceed 0.35 of the vertical part: with dy -100, a dx of 30 stays in
    // lane 1 and 40 gives lane 0.
    if (dy < 20 && dx > 25 && dx > 0.35 * std::fabs(dy)) return 0;
    if (dy < 20 && dx < -25 && dx < -0.35 * std::fabs(dy)) return 2;
    return 1;
  }
  if (release && std::fabs(dx) > 150) return -1;
  if (dy > 15) return 0;
  if (dy < -15) return 2;
  return 1;
}

// Each refusal comes before the first change, so an answer of false leaves the player's energy,
// hand and rests as they were.
bool play_card(GameState& gs, rt::World& w, battle_player& player, int hand_index, int lane) {
  if (hand_index < 0 || hand_index >= used_slots(player) || lane < 0 || lane >= lane_count) return false;
  auto& row = player.slot[std::size_t(hand_index)];
  const double card = row[slot_card];
  const BulletRow* c = find_bullet(gs, card);
  if (!c || row[slot_cooldown] > 0 || player.current_energy < c->energy_cost) return false;
  const CardLanes lanes = lanes_for_card(c->size, lane);
  for (int l = 0; l < lane_count; ++l)
    if (lanes.covered[std::size_t(l)] && player.lane_cooldown[std::size_t(l)] > 0) return false;

  if (is_lan_client(gs)) {
    // The host makes the projectile; one play a step reaches it.
    if (player.play_card_trigger == 1) return false;
    player.play_card_trigger = 1;
    player.play_card_trigger_card_id = card;
    player.play_card_trigger_lane = lanes.lane;
    player.play_card_trigger_level = get_card_level(gs, gs, gs, card);
    player.play_card_trigger_ele_prof = get_card_proficency(gs, gs, player, card);
  } else {
    create_bullet(gs, w, player, card, lanes.lane);
  }

  const std::size_t id = std::size_t(card);
  // A cost of 10 earns 0.05 + 0.05 = 0.1, or 0.12 when is_foil is 1.
  if (id < gs.card_pool_xp.size()) gs.card_pool_xp[id] += (0.05 + 0.005 * c->energy_cost) * (1 + 0.2 * c->is_foil);
  player.mon_index_plus = 2;
  player.animation_count = 30;
  row[slot_cooldown] = player.cooldown;
  for (int l = 0; l < lane_count; ++l)
    if (lanes.covered[std::size_t(l)]) player.lane_cooldown[std::size_t(l)] = player.lane_cooldown_amount;
  player.current_energy -= c->energy_cost;

  if (battle_control* master = w.find<battle_control>(instance_ref(player.master_id))) {
    // Two rows per side: side 1 at position 0 uses row 2. The checks keep a fractional or outside
    // row from indexing the table.
    const double r = player.side * 2 + player.position;
    if (r >= 0 && r < player_stat_rows && r == std::floor(r)) {
      auto& stats = master->player_stats[std::size_t(r)];
      stats[player_stat_energy_spent] += c->energy_cost;
      stats[player_stat_cards_played] += 1;
      if (c->card_type == card_type_attack) stats[player_stat_attack_cards] += 1;
      else if (c->card_type == card_type_defense) stats[player_stat_defense_cards] += 1;
      else if (c->card_type == card_type_speed) stats[player_stat_speed_cards] += 1;
    }
  }
  // The played card still counts as in the hand, so it does not come straight back.
  row[slot_card] = get_bullet_id(gs, w.rng, player);
  return true;
}

}  // namespace vpet
