// The AI's first step on the device that runs the battle: the opponent's
// monster, hand and deck.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "battle/ai_player.h"
#include "battle/battle_sync.h"
#include "pet/daily.h"
#include "pet/derived_stats.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/random_picks.h"

namespace vpet {

namespace {

// A stat factor: 0.8 + r(0.4) + weight x dif x r(dif - 1), one draw after the other.
double stat_factor(rt::Random& rng, double base, double spread, double weight, double dif) {
  const double fixed = rng.random(spread);
  // The bound is 0 at difficulty 1, so this part grows only above that.
  const double by_difficulty = rng.random(dif - 1);
  return base + fixed + weight * by_difficulty;
}

void draw_deck(pAI& ai, double usable) {
  GameState& gs = ai.game();
  rt::Random& rng = ai.world().rng;
  const CardJudge judge(ai);
  // Entries from usable onwards keep what they held.
  for (int k = 0; k < int(ai.deck.size()) && k < usable; ++k)
    ai.deck[std::size_t(k)] = get_random_card(gs, gs, rng, judge, 0, -1, 1, ai.mon_max_energy);

  // How many cards of each rarer kind replace the last entries.
  const double evo = ai.mon_evo, dif = ai.dif, gen = ai.mon_stat_gen;
  std::array<double, 5> count{};
  count[1] = std::clamp(evo + rng.irandom(2 * dif), 0.0, 16.0);
  // Low stages fall below zero and are clamped: stage 1 at difficulty 1 and generation 1 starts
  // from -2, and a draw of up to 2 still leaves none.
  count[2] = std::clamp(evo - 3 + rng.irandom(2 * dif + (gen - 1) * 3), 0.0, 10.0);
  count[3] = std::clamp(evo - 4 + rng.irandom(dif + (gen - 1) * 2), 0.0, 6.0);
  count[4] = std::clamp(evo - 5 + rng.irandom((dif - 1) + (gen - 1)), 0.0, 4.0);
  // Rarer cards replace entries from the back, rarest first. With 10 usable and two cards of
  // rarity 4, entries 9 and 8 get them and rarity 3 goes on from 7.
  double at = usable - 1;
  for (int rarity = 4; rarity >= 1; --rarity) {
    for (int k = 0; k < count[std::size_t(rarity)]; ++k) {
      const double card = get_random_card(gs, gs, rng, judge, rarity, -1, 1, ai.mon_max_energy);
      // A negative card leaves the earlier one in place, though its position is still used up. The
      // range check matters once the counts exceed the usable entries.
      if (card >= 0 && at >= 0 && at < double(ai.deck.size())) ai.deck[std::size_t(at)] = card;
      at -= 1;
    }
  }
}

}  // namespace

void build_AI(pAI& ai) {
  GameState& gs = ai.game();
  rt::Random& rng = ai.world().rng;
  if (!std::isfinite(ai.dif)) {
    log_line("Error: the AI's difficulty " + rt::num_to_string(ai.dif) + " is no number; it plays at 1");
    ai.dif = 1;
  }
  // NaN fails every comparison, so it needs the separate finite test.
  if (ai.mon_stat_id <= 0 || !std::isfinite(ai.mon_stat_id))
    ai.mon_stat_id = get_random_monster_id(gs, rng, ai.mon_evo, ai.mon_stat_gen);
  const MonRow* species = find_monster(gs, ai.mon_stat_id);
  if (!species) {
    log_line("Error: the AI's species " + rt::num_to_string(ai.mon_stat_id) + " is not in the catalogue; it is the egg");
    ai.mon_stat_id = 0;
    species = find_monster(gs, 0);
  }
  const double stage = species ? species->evo_stage : 0;
  // The stage becomes an array index below, so anything but a whole number in range, NaN included,
  // turns into 0.
  ai.mon_evo = stage >= 0 && stage < evo_species_stages && stage == std::floor(stage) ? stage : 0;
  if (ai.mon_stat_gen == 0 || !std::isfinite(ai.mon_stat_gen)) ai.mon_stat_gen = 1;
  const std::size_t s = std::size_t(ai.mon_evo);

  // Whole numbers, as the LAN peer receives them, so both devices compute the same strengths.
  const double dif = ai.dif;
  const double base = gs.normal_stat[s] * 10 * 0.4;
  const double atk_growth = species ? species->atk_growth : 0;
  const double def_growth = species ? species->def_growth : 0;
  const double spd_growth = species ? species->spd_growth : 0;
  // The difficulty counts twice, in the weight and in the draw: at 1 the factor lies between 0.8
  // and 1.2, at 3 it can approach 4.2.
  ai.mon_atk = round_nearest(base * atk_growth * stat_factor(rng, 0.8, 0.4, 0.5 * dif, dif));
  ai.mon_def = round_nearest(base * def_growth * stat_factor(rng, 0.8, 0.4, 0.5 * dif, dif));
  ai.mon_spd = round_nearest(base * spd_growth * stat_factor(rng, 0.8, 0.4, 0.5 * dif, dif));
  ai.mon_max_health = round_nearest(gs.normal_hp[s] * 10 * stat_factor(rng, 0.9, 0.2, 0.2, dif));
  // This needs the speed worked out above. Stage 2, generation 1 and speed 100 give (5 + 32 + 20 +
  // 7) / 5 = 12.8, rounded to 13.
  ai.mon_max_energy =
      round_nearest((5 + ai.mon_evo * 16 + ai.mon_stat_gen * 20 + std::sqrt(std::max(0.0, ai.mon_spd)) * 0.7) / 5);
  ai.mon_stat_health = ai.mon_max_health;
  ai.current_health = ai.mon_max_health;
  ai.mon_class1 = species ? species->element_primary : 0;
  ai.mon_class2 = species ? species->element_secondary : 0;
  ai.mon_nature = calculate_mon_nature(ai.mon_atk, ai.mon_def, ai.mon_spd);
  ai.AI_type = ai.mon_nature;
  const auto [atk_drive, def_drive] = AI_drives(ai.AI_type);
  ai.AI_atk_factor = atk_drive;
  ai.AI_def_factor = def_drive;
  ai.avalible_slots = ai.mon_evo - 1;

  // The deck is drawn after stage, generation and maximum energy are settled, because draw_deck
  // reads all three.
  draw_deck(ai, gs.deck_size[s]);

  ai.ready = 1;
  // Syncing waits until the monster, deck and ready flag are set.
  if (in_lan_game(gs)) {
    sync_object_data(gs, ai, sync_mode_init);
    ai.dont_sync_instance_destroy = 1;
  }
}

}  // namespace vpet
