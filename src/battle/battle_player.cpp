#include "battle/battle_player.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "battle/battle_sync.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/random.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The stats, deck and hand that a battle fills; shared by the set-up and the reset.
void clear_battle_part(battle_player& p) {
  p.mon_stat_id = -1;
  p.mon_atk = 0;
  p.mon_def = 0;
  p.mon_spd = 0;
  p.mon_max_health = 0;
  p.mon_max_energy = 0;
  p.mon_stat_health = 0;
  p.mon_evo = 0;
  p.mon_class1 = 0;
  p.mon_class2 = 0;
  p.mon_nature = 0;
  p.deck.fill(-1);
  p.avalible_slots = 0;
  for (auto& row : p.slot) row = battle_player::empty_slot();
  p.cooldown = 30;
  p.lane_cooldown.fill(0);
  p.lane_cooldown_amount = 60;
  p.current_energy = 0;
  p.current_health = 0;
  p.animation_count = 0;
  p.mon_index_plus = 0;
}

// A stage as an index of the per-stage tables, or -1.
int stage_index(double evo) {
  if (!std::isfinite(evo) || evo < 0 || evo >= evo_species_stages || evo != std::floor(evo)) return -1;
  return int(evo);
}

}  // namespace

int used_slots(const battle_player& p) {
  const double n = p.avalible_slots;
  if (!(n > 0)) return 0;
  return n >= slot_rows ? slot_rows : int(std::ceil(n));
}

void setup_player(battle_player& p) {
  p.AI = 0;
  p.ready = 0;
  p.post_battle = 0;
  p.side = 0;
  p.master_id = -1;
  p.position = 0;
  clear_battle_part(p);
  p.mon_pos = 0;
  p.mon_direction = 1;
  p.mon_animation_effect_index = 0;
  p.menu_state = 0;
  p.give_food_trigger = 0;
  p.give_food_amount = 0;
  p.give_food_id = 0;
  p.pause_state = 0;
  p.play_card_trigger = 0;
  p.play_card_trigger_card_id = 0;
  p.play_card_trigger_lane = 0;
  p.play_card_trigger_level = 0;
  p.play_card_trigger_ele_prof = 0;
  p.lane_selection.fill(0);
  p.swap_pos = 0;
  p.swap_pos_cooldown = 0;
  p.prev_swap_pos = 0;
  p.swap_pos_trigger = 0;
  p.clear_battle_inst_trigger = 0;
  p.tc_total = {0, 0};
}

void reset_player(battle_player& p, const GameState& source) {
  clear_battle_part(p);
  give_battle_stats(source, p);
}

void give_battle_stats(const GameState& source, battle_player& target) {
  target.mon_stat_id = source.mon_stat_id;
  target.mon_atk = source.mon_atk;
  target.mon_def = source.mon_def;
  target.mon_spd = source.mon_spd;
  target.mon_max_health = source.mon_max_health;
  target.mon_evo = source.mon_evo;
  target.mon_class1 = source.mon_class1;
  target.mon_class2 = source.mon_class2;
  target.mon_max_energy = source.mon_max_energy / 5;
  target.mon_stat_health = source.mon_stat_health;
  // A battle begins at the pet's present health, not at its maximum.
  target.current_health = source.mon_stat_health;
  if (in_lan_game(source)) {
    // The peer holds these as single precision carries them; so does this
    // device, and both compute the same strengths.
    for (double* v : {&target.mon_atk, &target.mon_def, &target.mon_spd, &target.mon_max_health,
                      &target.mon_max_energy, &target.mon_stat_health, &target.current_health})
      *v = single_precision(*v);
  }

  const double d = source.mon_sel_deck;
  std::size_t deck = 0;
  if (std::isfinite(d) && d >= 0 && d < deck_count && d == std::floor(d)) {
    deck = std::size_t(d);
  } else {
    log_line("Error: mon_sel_deck " + rt::num_to_string(d) + " names no deck; the battle takes deck 0");
  }
  for (std::size_t k = 0; k < target.deck.size(); ++k) target.deck[k] = source.deck[deck][k];
}

std::vector<double> get_bullet_candidates(const GameState& gs, const battle_player& p) {
  std::vector<double> hand;
  const double slots = p.avalible_slots;
  for (int s = 0; s < slot_rows && s < slots; ++s) hand.push_back(p.slot[std::size_t(s)][slot_card]);

  std::vector<double> candidates;
  const int stage = stage_index(p.mon_evo);
  const double usable = stage < 0 ? 0 : gs.deck_size[std::size_t(stage)];
  for (int k = 0; k < int(p.deck.size()) && k < usable; ++k) {
    const double entry = p.deck[std::size_t(k)];
    if (entry < 0) {
      // An empty entry offers the basic card, whatever the hand holds.
      candidates.push_back(0);
      continue;
    }
    bool in_hand = false;
    for (std::size_t h = 0; h < hand.size(); ++h) {
      if (hand[h] == entry) {
        // One copy in the hand hides one copy in the deck.
        hand.erase(hand.begin() + std::ptrdiff_t(h));
        in_hand = true;
        break;
      }
    }
    if (!in_hand) candidates.push_back(entry);
  }
  return candidates;
}

double get_bullet_id(const GameState& gs, rt::Random& rng, const battle_player& p) {
  const std::vector<double> candidates = get_bullet_candidates(gs, p);
  // The usable deck always outnumbers the hand; a stage without a hand draws nothing.
  if (candidates.empty()) return 0;
  const double pick = candidates[std::size_t(rng.irandom(double(candidates.size()) - 1))];
  return pick < 0 ? 0 : pick;
}

bool in_lan_game(const GameState& gs) { return gs.boIsLANGame == 1; }
bool is_lan_client(const GameState& gs) { return gs.boIsLANGame == 1 && gs.boIsClient == 1; }

std::int64_t instance_ref(double v) {
  if (!std::isfinite(v) || v <= 0 || v != std::floor(v) || v > 9.0e15) return 0;
  return std::int64_t(v);
}

}  // namespace vpet
