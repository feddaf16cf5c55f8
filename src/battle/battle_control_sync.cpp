// The battle master's table: its set-up only, which makes the client's copy.
#include <cstddef>

#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "lan/wire_layouts.h"
#include "battle/battle_values.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The init list, the apply indexes 0 to 10 and the checks below share one order, so a value added
// to one must be added to all three and counted here.
constexpr std::size_t master_setup_values = 11;

// The size of the record whose entry a battle of `match_type` writes by its
// match id; -1 for a kind whose id indexes no record.
double record_size(const GameState& gs, double match_type) {
  switch (int(match_type)) {
    case match_daily_battle:
      return double(gs.title_match_daily_state.size());
    case match_weekly_battle:
      return double(gs.title_match_weekly_state.size());
    case match_daily_tournament:
      return double(gs.tournament_daily_state.size());
    case match_weekly_tournament:
      return double(gs.tournament_weekly_state.size());
    default:
      return -1;
  }
}

}  // namespace

// Init copies the master's fields into the set-up table; apply reads them back by index, passing
// the field's present value as the fallback.
void sync_battle_control(GameState&, battle_control& m, SyncTables& t, int mode) {
  std::vector<double>& v = t.setup_sync_data;
  switch (mode) {
    case sync_mode_init:
      v = {m.match_type,   m.match_id,     m.players[0],   m.players[1],  m.reward_money,   m.reward_xp,
           m.reward_food0, m.reward_food1, m.reward_card0, m.reward_medal, m.field_wallpaper};
      t.fast_sync_data.clear();
      t.slow_sync_data.clear();
      break;
    case sync_mode_apply_setup:
      m.match_type = value_or(v, 0, m.match_type);
      m.match_id = value_or(v, 1, m.match_id);
      m.players[0] = value_or(v, 2, m.players[0]);
      m.players[1] = value_or(v, 3, m.players[1]);
      m.reward_money = value_or(v, 4, m.reward_money);
      m.reward_xp = value_or(v, 5, m.reward_xp);
      m.reward_food0 = value_or(v, 6, m.reward_food0);
      m.reward_food1 = value_or(v, 7, m.reward_food1);
      m.reward_card0 = value_or(v, 8, m.reward_card0);
      m.reward_medal = value_or(v, 9, m.reward_medal);
      m.field_wallpaper = value_or(v, 10, m.field_wallpaper);
      // The table carries no field-control flag, so the receiving copy derives it from the kind,
      // as create_AI_battle does.
      if (m.match_type == match_field_control) m.tc_enable = 1;
      break;
    default:
      // No fast, slow or event values.
      break;
  }
}

// The length is tested first because the checks read fixed indexes. On a wrong length `why` names
// the count found.
bool check_master_table(const GameState& gs, std::vector<double>& v, std::string& why) {
  if (v.size() != master_setup_values) {
    why = "the set-up holds " + std::to_string(v.size()) + " values";
    return false;
  }
  TableCheck c(v, why);
  c.whole_in(0, 0, match_type_count - 1, "match_type");
  // The range of the match id depends on the kind, and record_size converts the kind to int, so it
  // must have passed first.
  if (c.ok()) {
    const double kind = v[0];
    const double size = record_size(gs, kind);
    // A record of 3 entries admits ids 0 to 2; an empty one leaves 0 to -1, which no id meets.
    if (size >= 0) c.whole_in(1, 0, size - 1, "match_id");
    else if (kind == match_field_control) c.whole_in(1, 0, 127, "match_id");
    else c.whole_in(1, -1, 127, "match_id");
  }
  // Side 0 holds a second fighter only in a co-op battle.
  c.whole_in(2, 1, 2, "the players of side 0");
  c.whole_in(3, 1, 1, "the players of side 1");
  // -1 stands for no reward; another id must name a catalogue entry.
  auto food = [&gs](double id) { return id == -1 || find_food(gs, id) != nullptr; };
  c.need(6, food(c.at(6)), "reward_food0");
  c.need(7, food(c.at(7)), "reward_food1");
  c.need(8, c.at(8) == -1 || find_bullet(gs, c.at(8)) != nullptr, "reward_card0");
  c.whole_in(9, -1, 3, "reward_medal");
  c.need(10, c.at(10) == -1 || find_wallpaper(gs, c.at(10)) != nullptr, "field_wallpaper");
  return c.ok();
}

}  // namespace vpet
