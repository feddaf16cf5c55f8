#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/battle_values.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/fwd.h"
#include "platform/runtime/object.h"

namespace vpet {

struct GameState;
class battle_player;

// The battle master: one per card battle. It owns the table of fighters,
// the field's geometry and place, the pause, the statistics, the combo
// windows, the rewards and the result, and the field-control scoring. Its
// create makes it the running battle (`battle_controller`); its step runs
// the battle as below; its drawing is the battle screen.
class battle_control : public rt::Object {
 public:
  explicit battle_control(GameState& gs) : gs_(gs) {}
  GameState& game() const { return gs_; }

  void create() override;
  // In this order: the developer keys (developer build only); the lost peer;
  // the LAN pause; the start; the field's placement and shake; the
  // post-battle timers; per fighter the end test, energy, the health trail
  // and the combo window; the forced co-op swap; field control.
  void step() override;
  // The battle screen (battle_screen.h).
  void draw() override;

  // The fighter at (side, position) when that place is filled: a reference
  // above 0 that names a live battle player. nullptr otherwise.
  battle_player* player_at(int side, int position) const;

  static constexpr double default_field_width = 700;

  // --- the fighters
  std::array<double, 2> players{};  // on side 0 and side 1
  std::array<std::array<double, 2>, 2> player_ids{};  // [side][position], 0 = empty
  double my_players_side = 0;

  // --- the match
  double match_type = -1;
  double match_id = -1;
  double linked = 0;  // 1 = the battle this device made or joined
  double reward_money = 0;
  double reward_xp = 0;
  double reward_food0 = -1;
  double reward_food1 = -1;
  double reward_card0 = -1;
  double reward_medal = -1;

  // --- the run of the battle
  double pause = 0;
  double pause_requested1 = 0;  // LAN: this device asks for a pause
  double pause_requested2 = 0;  // LAN: the peer asks for one
  double battle_has_started = 0;
  double battle_is_over = 0;
  double winning_side = 0;
  double applyed_result = 0;
  std::string result_string;
  double post_battle_state = post_battle_fighting;
  // Whole steps spent in post-battle state 1 or 2; the counter is read from them.
  double post_battle_steps = 0;
  double post_battle_counter = 0;  // 0..1 within state 1 or 2
  double show_post_battle_stat_info = 0;

  // --- the bars and combos, [side][position]
  std::array<std::array<double, 2>, 2> hp_bar_last{};
  std::array<std::array<double, 2>, 2> hp_bar_display{};
  std::array<std::array<double, 2>, 2> hp_bar_counter{};
  std::array<std::array<double, 2>, 2> player_combo{};
  std::array<std::array<double, 2>, 2> player_combo_cooldown{};
  std::array<std::array<double, 2>, 2> player_pos_x{};
  std::array<std::array<double, 2>, 2> player_pos_y{};
  // The combo window in steps and the damage factor of a speed hit, by level.
  std::array<double, combo_levels> combo_cooldown{180, 150, 120, 96, 90, 84, 78, 36, 30, 24, 18};
  std::array<double, combo_levels> combo_damage_factor{1, 1.2, 1.4, 1.8, 2, 2.1, 2.2, 2.3, 2.4, 2.5, 3};

  // --- the field
  double field_width = default_field_width;
  double lane_height = 64;
  double field_height = 192;
  double field_wallpaper = -1;  // the arena, -1 none
  double shake_counter = 0;
  // [side x 2 + position][column], columns player_stat_damage_dealt ..
  std::array<std::array<double, player_stat_columns>, player_stat_rows> player_stats{};

  // --- field control
  double tc_enable = 0;
  double tc_grid_width = 20;
  rt::Grid tc_grid{20, lane_count};         // [cell, lane]: side 0 pushes up, side 1 down
  rt::Grid tc_grid_output{20, lane_count};  // the pressure as a display strength -0.8..0.8
  std::array<double, 2> tc_total{};
  std::array<double, 2> tc_current{};
  std::array<double, lane_count> tc_lane{};  // tc_lane_contested, tc_lane_side0, tc_lane_side1
  double tc_total_to_win = 500;

  // --- the cards' levels when the battle started, and those that changed since
  std::vector<double> card_level;
  rt::List card_leveled_list;

  // Of the synchronisation record: 1 = the peer's destroy messages spare it.
  double dont_sync_instance_destroy = 0;

 private:
  void developer_keys();
  bool lost_peer();
  void lan_pause();
  void start();
  void place();
  void post_battle_timer();
  void enter_results_screen();
  void fighter(int side, int position);
  void forced_swap();
  void field_control();

  GameState& gs_;
};

// The running battle master named by `battle_controller`, or nullptr.
battle_control* running_master(const GameState& gs, const rt::World& w);

// Ends the battle on this device because its LAN partner is gone: back to
// the LAN panel with no game running, `p1` (when there is one) no longer
// ready, a message dialog with `message` (none when it is ""), and every AI,
// projectile and battle master removed.
void end_battle_without_peer(GameState& gs, rt::World& w, const std::string& message);

}  // namespace vpet
