#include "battle/battle_result.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "battle/tournament_bracket.h"
#include "pet/derived_stats.h"
#include "pet/world_map.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/item_grants.h"
#include "state/save_files.h"

namespace vpet {

namespace {

constexpr double tournament_final_stage = 4;  // matches won when the tournament is won

std::string num(double v) { return rt::num_to_string(v); }

// Whether `v` is a whole number that indexes an array of `n`; logs the skipped record when not.
bool index_fits(double v, std::size_t n, const std::string& what) {
  if (v >= 0 && v < double(n) && v == std::floor(v)) return true;
  log_line("Error: the battle's result skips " + what + " " + num(v) + ", which is outside its " +
           std::to_string(n) + " entries");
  return false;
}

void quest_step(GameState& gs, double kind) {
  if (gs.world_map_stage_type != kind) return;
  gs.world_map_step += 1;
  update_world_map_stage(gs);
}

// A daily or weekly title match won: its state becomes complete.
template <std::size_t N>
void title_match_won(GameState& gs, std::array<double, N>& states, const char* which, double match_id,
                     bool& already_rewarded) {
  if (!index_fits(match_id, N, std::string(which) + " title match")) return;
  double& state = states[std::size_t(match_id)];
  already_rewarded = state == title_match_state_complete;
  state = title_match_state_complete;
  quest_step(gs, map_stage_win_title_matches);
}

// A tournament match: a win moves the bracket and the player's stage on, and
// the fourth completes the tournament; a loss costs one of the three
// attempts. A completed tournament stays as it is, and a failed one fails no
// further.
template <std::size_t N>
void tournament_match(GameState& gs, rt::World& w, Period period, std::array<double, N>& states,
                      std::array<double, N>& stages, double match_id, bool won, bool& already_rewarded) {
  const char* which = period == Period::daily ? "daily tournament" : "weekly tournament";
  if (!index_fits(match_id, N, which)) return;
  double& state = states[std::size_t(match_id)];
  double& stage = stages[std::size_t(match_id)];
  if (!won) {
    if (state < tournament_state_failed) state += 1;
    return;
  }
  if (state != tournament_state_completed && stage < tournament_final_stage) {
    advance_tournament_bracket(gs, w.rng, period, match_id, stage);
    stage += 1;
  }
  if (stage >= tournament_final_stage) {
    already_rewarded = state == tournament_state_completed;
    state = tournament_state_completed;
    quest_step(gs, map_stage_win_tournaments);
  }
}

// The opponent at side 1's front when it is the AI, else nullptr.
const pAI* opposing_AI(const battle_control& master) { return dynamic_cast<const pAI*>(master.player_at(1, 0)); }

// (10 x difficulty + 3 x stage + 20 x (generation - 1)) x 0.5 x happiness. A
// co-op client's AI is a copy whose set-up carries neither stage nor
// generation: they are taken as the host's build of the AI takes them.
double free_battle_xp(const GameState& gs, const pAI& ai) {
  double stage = ai.mon_evo, gen = ai.mon_stat_gen;
  if (gs.boIsMaster != 1) {
    const MonRow* species = find_monster(gs, ai.mon_stat_id);
    const double s = species ? species->evo_stage : 0;
    stage = s >= 0 && s < evo_species_stages && s == std::floor(s) ? s : 0;
    if (gen == 0 || !std::isfinite(gen)) gen = 1;
  }
  return (10 * ai.dif + stage * 3 + (gen - 1) * 20) * 0.5 * gs.mon_stat_happiness;
}

double xp_factor(const GameState& gs) {
  return (1 + gs.mon_medal_effects[medal_effect_xp_gain] * 0.003) * gs.mon_stat_happiness;
}

// Step 3: the competition the battle belonged to.
void competition(GameState& gs, rt::World& w, battle_control& m, double match_type, double match_id, bool won,
                 bool& already_rewarded) {
  if (match_type == match_daily_battle) {
    gs.money += 1;
    if (won) title_match_won(gs, gs.title_match_daily_state, "daily", match_id, already_rewarded);
  } else if (match_type == match_weekly_battle) {
    if (won) title_match_won(gs, gs.title_match_weekly_state, "weekly", match_id, already_rewarded);
  } else if (match_type == match_daily_tournament) {
    tournament_match(gs, w, Period::daily, gs.tournament_daily_state, gs.tournament_daily_stage, match_id, won,
                     already_rewarded);
  } else if (match_type == match_weekly_tournament) {
    tournament_match(gs, w, Period::weekly, gs.tournament_weekly_state, gs.tournament_weekly_stage, match_id, won,
                     already_rewarded);
  } else if (match_type == match_free_battle) {
    if (const pAI* ai = opposing_AI(m)) m.reward_xp = free_battle_xp(gs, *ai);
  } else if (match_type == match_lan_versus) {
    gs.pvp_score[won ? 0 : 1] += 1;
    m.reward_xp = (1 + (won ? 3 : 0)) * gs.mon_stat_happiness;
  } else if (match_type == match_field_control) {
    // A stage other than the current one was rewarded when it was current.
    if (won) {
      already_rewarded = match_id != gs.world_map_stage;
      if (!already_rewarded) {
        if (index_fits(match_id, world_map_stage_points, "world-map stage")) {
          gs.world_map_stage = match_id + 1;
          gs.world_map_step = 0;
          update_world_map_stage(gs);
        } else {
          already_rewarded = true;  // no stage of the map to move on from
        }
      }
    }
    gs.world_map_alert = 0;
  }
}

// Step 4, on a win: the rewards the master carries, every grant guaranteed at its catalogue rarity.
void rewards(GameState& gs, rt::World& w, battle_control& m, bool already_rewarded) {
  if (m.reward_card0 >= 0 && !already_rewarded) {
    if (find_bullet(gs, m.reward_card0))
      give_item(gs, w, item_type_card, m.reward_card0, -1, 1, 1);
    else
      index_fits(m.reward_card0, gs.bullet.size(), "reward card");
  }
  for (double food : {m.reward_food0, m.reward_food1}) {
    if (food < 0) continue;
    if (find_food(gs, food))
      give_item(gs, w, item_type_food, food, -1, 1, 1);
    else
      index_fits(food, gs.food.size(), "reward food");
  }
  if (m.reward_money > 0) {
    if (already_rewarded) m.reward_money /= 2;
    give_item(gs, w, item_type_money, m.reward_money, -1, 1, 1);
  }
  if (m.reward_medal >= 0 && !already_rewarded &&
      index_fits(m.reward_medal, gs.tournament_medals.size(), "tournament medal"))
    gs.tournament_medals[std::size_t(m.reward_medal)] += 1;
  if (m.reward_xp > 0) {
    if (already_rewarded) m.reward_xp /= 2;
    gs.mon_stat_xp += m.reward_xp * xp_factor(gs);
  }
}

// Step 5: a roll that may grant nothing, richer against a stronger AI.
void random_drop(GameState& gs, rt::World& w, const pAI* ai) {
  double f = 1;
  if (ai) {
    f = ai->dif;
    if (ai->mon_evo < gs.mon_evo) f *= 0.5;
    if (ai->mon_evo > gs.mon_evo) f *= 1.3;
    if (ai->mon_stat_gen > gs.mon_stat_gen) f *= 1.5;
  }
  give_item(gs, w, item_type_random, -1, -1, 0, f);
}

// Steps 7 and 8: what the battle cost the monster, and what a win teaches it.
void wear(GameState& gs, double match_type, bool won, double d) {
  if (gs.mon_stat_hunger <= 0)
    gs.mon_stat_health *= 0.92;
  else
    gs.mon_stat_hunger -= 4 * gs.mon_evo * d;

  if (!won) {
    gs.mon_stat_health *= 0.7;
    gs.mon_stat_happiness -= 0.01;
    gs.mon_stat_energy -= get_battle_energy_requirment(gs, d);
    return;
  }
  const WallpaperRow* wallpaper = find_wallpaper(gs, gs.mon_wallpaper);
  if (!wallpaper)
    log_line("Error: the battle's result finds no wallpaper " + num(gs.mon_wallpaper) +
             "; the win brings no wallpaper bonus");
  gs.mon_stat_xp += (wallpaper ? wallpaper->xp_bonus : 0) * d * xp_factor(gs);
  gs.mon_stat_happiness += 0.03;
  gs.mon_stat_energy -= 0.75 * get_battle_energy_requirment(gs, d);
  const std::array<double, mon_ele_count> weight =
      wallpaper ? std::array<double, mon_ele_count>{wallpaper->ele_fire, wallpaper->ele_water, wallpaper->ele_earth,
                                                    wallpaper->ele_wind, wallpaper->ele_dark, wallpaper->ele_light}
                : std::array<double, mon_ele_count>{};
  for (std::size_t e = 0; e < gs.mon_ele.size(); ++e) gs.mon_ele[e] += weight[e] + 0.05 * d;
  if (match_type != match_field_control) quest_step(gs, map_stage_win_battles);
}

// Step 9: a lone player of this side who took no damage outside field control wins flawlessly.
std::string headline(const battle_control& m, bool won) {
  if (!won) return "Defeat";
  const double side = m.my_players_side;
  const bool lone = (side == 0 || side == 1) && m.players[std::size_t(side)] == 1;
  const bool untouched =
      lone && m.player_stats[std::size_t(side) * 2][player_stat_damage_taken] == 0 && m.tc_enable != 1;
  return untouched ? "Flawless Victory" : "Victory";
}

}  // namespace

void apply_battle_resault(GameState& gs, rt::World& w, battle_control& master, double match_type, double match_id,
                          bool won) {
  // 1. The local player leaves the fight.
  if (p1* local = w.first<p1>()) {
    local->post_battle = 1;
    local->ready = 0;
  }
  // 2.
  gs.statistics_monster[won ? BattlesWon : BattlesLost] += 1;
  // 3.
  bool already_rewarded = false;
  competition(gs, w, master, match_type, match_id, won, already_rewarded);
  // 4. and 5.
  const pAI* ai = opposing_AI(master);
  if (won) {
    rewards(gs, w, master, already_rewarded);
    random_drop(gs, w, ai);
  } else if (master.reward_xp > 0) {
    gs.mon_stat_xp += master.reward_xp * 0.05 * xp_factor(gs);
  }
  // 6. to 8.
  const double d = ai ? ai->dif : 1;
  wear(gs, match_type, won, d);
  // 9.
  master.result_string = headline(master, won);
  // 10.
  save_monster_file(gs, w, gs.mon_file_id);
  save_golbal_file(gs, w);
}

}  // namespace vpet
