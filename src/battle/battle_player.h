#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/battle_values.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/object.h"

namespace vpet {

struct GameState;

// The record every fighter of a card battle carries: the local player `p1`,
// the LAN peer's mirror `p2` and the AI `pAI` derive from it. It holds the
// fighter's place, the battle stats copied from a monster, the battle deck,
// the hand, energy and health, the pose, the LAN presence and the pending
// LAN requests. Each is given the game state when it is made.
class battle_player : public rt::Object {
 public:
  explicit battle_player(GameState& gs) : gs_(gs) {}

  GameState& game() const { return gs_; }

  // --- the place in the battle
  double AI = 0;
  double ready = 0;        // set up and playing
  double post_battle = 0;  // from the result until the teardown
  double side = 0;         // 0 the device's human side, 1 the AI or the versus client
  double master_id = -1;   // the battle_control, -1 none
  double position = 0;     // 0, or 1 for the client of a LAN co-op battle

  // --- the battle stats, copied from a monster
  double mon_stat_id = -1;
  double mon_atk = 0;
  double mon_def = 0;
  double mon_spd = 0;
  double mon_max_health = 0;
  double mon_max_energy = 0;  // a fifth of the monster's maximum energy
  double mon_stat_health = 0;
  double mon_evo = 0;
  double mon_class1 = 0;
  double mon_class2 = 0;
  double mon_nature = 0;

  // --- deck and hand
  std::array<double, 16> deck = filled<16>(-1);
  double avalible_slots = 0;  // hand slots in use: the stage minus 1
  // [slot][column], the columns named slot_card .. slot_field_bonus.
  std::array<std::array<double, slot_columns>, slot_rows> slot = empty_hand();
  double cooldown = 30;  // steps a slot rests after its card was played
  std::array<double, lane_count> lane_cooldown{};
  double lane_cooldown_amount = 60;
  double current_energy = 0;
  double current_health = 0;
  double animation_count = 0;

  // --- the pose and the LAN presence
  double mon_pos = 0;
  double mon_direction = 1;
  double mon_index_plus = 0;  // 0 stand, 2 shooting, 3 hurt
  double mon_animation_effect_index = 0;
  double menu_state = 0;

  // --- pending LAN requests
  double give_food_trigger = 0;
  double give_food_amount = 0;
  double give_food_id = 0;
  double pause_state = 0;
  double play_card_trigger = 0;
  double play_card_trigger_card_id = 0;
  double play_card_trigger_lane = 0;
  double play_card_trigger_level = 0;
  double play_card_trigger_ele_prof = 0;
  std::array<double, lane_count> lane_selection{};
  double swap_pos = 0;
  double swap_pos_cooldown = 0;
  double prev_swap_pos = 0;
  double swap_pos_trigger = 0;
  double clear_battle_inst_trigger = 0;
  std::array<double, 2> tc_total{};

  // Of the synchronisation record: 1 = the peer's destroy messages spare it.
  double dont_sync_instance_destroy = 0;

  // The start value of one hand slot.
  static constexpr std::array<double, slot_columns> empty_slot() { return {-1, 0, -1, 0, 0, 0}; }

 private:
  template <std::size_t N>
  static constexpr std::array<double, N> filled(double v) {
    std::array<double, N> a{};
    for (double& x : a) x = v;
    return a;
  }
  static constexpr std::array<std::array<double, slot_columns>, slot_rows> empty_hand() {
    std::array<std::array<double, slot_columns>, slot_rows> h{};
    for (auto& row : h) row = empty_slot();
    return h;
  }

  GameState& gs_;
};

// The number of hand slots a player uses, within the table's rows.
int used_slots(const battle_player& p);

// Every field of the record to its start value, the hand's six rows included.
void setup_player(battle_player& p);

// Returns the battle part of a reused player to its start values (stats,
// deck, hand, cooldowns, energy, health, pose) and fills it again from the
// current monster. The place, the flags, the LAN presence, the triggers,
// the lane selection, the swap fields and `tc_total` stay as they are.
void reset_player(battle_player& p, const GameState& source);

// Copies the current monster of `source` into `target`: species, attack,
// defence, speed, maximum health and stage as they are, maximum energy / 5,
// the health (which is also where the battle's health begins) and the
// selected deck. Leaves nature, energy and the hand's size alone. In a LAN
// game the stats and health are kept at single precision, as the peer gets them.
void give_battle_stats(const GameState& source, battle_player& target);

// The cards a hand slot can draw, in deck order: each entry of the usable
// deck (the stage's deck size), where each card in the hand's used slots
// hides one copy of it and every empty entry offers card 0.
std::vector<double> get_bullet_candidates(const GameState& gs, const battle_player& p);

// The card to put into an empty or just played hand slot, drawn uniformly
// from the candidates (the slot being refilled still holds the card just
// played, so that card counts as in the hand).
double get_bullet_id(const GameState& gs, rt::Random& rng, const battle_player& p);

// Whether a LAN game is on, and whether this device joined it as the client.
bool in_lan_game(const GameState& gs);
bool is_lan_client(const GameState& gs);

// A reference stored in a field (an instance id held in a double): the id,
// or 0 for none and for a negative, fractional or non-finite value.
std::int64_t instance_ref(double v);

}  // namespace vpet
