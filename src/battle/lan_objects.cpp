/*
 * Creates, finds and removes the players, battle masters and projectiles that LAN play needs, and
 * hands them out as instance ids, with 0 for none. Set-up values are tested before they are
 * stored: a master always gets made, with fallbacks in place of bad values, while a projectile is
 * refused outright when a value that decides its card, owner or lane is bad. The remaining
 * projectile values use the same fallback helper as the master's.
 */
#include "battle/lan_objects.h"

#include <cmath>
#include <string>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_sync.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "battle/peer_player.h"
#include "battle/projectile.h"
#include "lan/battle_hooks.h"
#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// Infinity equals its own floor, so the finite test is what keeps it out.
bool whole(double v) { return std::isfinite(v) && v == std::floor(v); }

// `v` when `ok` holds, else `fallback` with one log line naming the value.
double checked(const char* name, double v, bool ok, double fallback, const char* whose = "a battle master's") {
  // The caller works out the test itself, so each range stands beside its field and this helper
  // only chooses and logs.
  if (ok) return v;
  log_line(std::string("Error: ") + whose + " set-up brought " + name + " " + rt::num_to_string(v) +
           "; it takes " + rt::num_to_string(fallback));
  return fallback;
}

// -1 (none) or an id that `find` answers.
template <class Find>
bool none_or_found(double id, Find find) {
  // -1 is accepted before the catalogue is asked, since it means no entry rather than an unknown
  // one.
  return id == -1 || find(id) != nullptr;
}

}  // namespace

std::int64_t make_local_player(GameState& gs, rt::World& w) {
  // An existing player is reused, so calling this again answers the same id and leaves that
  // player's state alone.
  if (const p1* own = w.first<p1>()) return own->id();
  return w.create<p1>(0, 0, battle_control_layer, gs).id();
}

std::int64_t make_peer_player(GameState& gs, rt::World& w) { return w.create<p2>(0, 0, battle_control_layer, gs).id(); }

void remove_local_player(rt::World& w) {
  // A gift still pending when the LAN game ends never left: it goes back.
  w.for_each<p1>([](p1& own) { give_back_pending_gift(own.game(), own); });
  // Comes after the gift is returned, because the pending gift is read from the player that is
  // removed here.
  w.remove_all<p1>();
}

void remove_peer_player(rt::World& w, std::int64_t id) {
  if (p2* peer = w.find<p2>(id)) peer->remove();
}

std::int64_t local_player_id(const rt::World& w) {
  const p1* own = w.first<p1>();
  return own ? own->id() : 0;
}

std::int64_t peer_player_id(const rt::World& w) {
  const p2* peer = w.first<p2>();
  return peer ? peer->id() : 0;
}

int count_lan_players(const rt::World& w) { return w.count<p1>() + w.count<p2>(); }

std::int64_t make_master_copy(GameState& gs, rt::World& w, const MasterSetup& s) {
  Canvas& view = w.gfx.canvas();
  battle_control& m =
      w.create<battle_control>(view.view_width() / 2.0, view.view_height() / 2.0, battle_control_layer, gs);
  const Catalogues& cat = gs;
  // The fallbacks here and below repeat the master's start values by hand, so a change to those
  // has to be made here too.
  m.match_type = checked("match_type", s.match_type,
                         whole(s.match_type) && s.match_type >= 0 && s.match_type < match_type_count, -1);
  m.match_id = checked("match_id", s.match_id, whole(s.match_id) && s.match_id >= -1, -1);
  // Each side is checked on its own: counts of 2 and 7 become 2 and 0.
  for (std::size_t side = 0; side < 2; ++side)
    m.players[side] = checked("players", s.players[side], whole(s.players[side]) && s.players[side] >= 0 &&
                                                              s.players[side] <= 2, 0);
  m.reward_money =
      checked("reward_money", s.reward_money, std::isfinite(s.reward_money) && s.reward_money >= 0, 0);
  m.reward_xp = checked("reward_xp", s.reward_xp, std::isfinite(s.reward_xp) && s.reward_xp >= 0, 0);
  auto food = [&cat](double id) { return find_food(cat, id); };
  m.reward_food0 = checked("reward_food0", s.reward_food0, none_or_found(s.reward_food0, food), -1);
  m.reward_food1 = checked("reward_food1", s.reward_food1, none_or_found(s.reward_food1, food), -1);
  m.reward_card0 = checked("reward_card0", s.reward_card0,
                           none_or_found(s.reward_card0, [&cat](double id) { return find_bullet(cat, id); }), -1);
  // -1 stands for no medal, so the accepted whole numbers run from -1 to 3.
  m.reward_medal = checked("reward_medal", s.reward_medal,
                           whole(s.reward_medal) && s.reward_medal >= -1 && s.reward_medal <= 3, -1);
  m.field_wallpaper =
      checked("field_wallpaper", s.field_wallpaper,
              none_or_found(s.field_wallpaper, [&cat](double id) { return find_wallpaper(cat, id); }), -1);
  // Uses the checked match type, so a rejected one, now -1, is what gets compared here and not the
  // raw value received.
  if (m.match_type == match_field_control) m.tc_enable = 1;
  return m.id();
}

std::int64_t make_bullet_copy(GameState& gs, rt::World& w, const BulletSetup& s) {
  auto in = [](double v, double lo, double hi) { return whole(v) && v >= lo && v <= hi; };
  // The tests run in order and the first that fails supplies the reason for the log. All of them
  // come before the projectile is created, so a refusal leaves nothing half filled in the world.
  const char* bad = !find_bullet(gs, s.bullet_id)            ? "its card is not in the catalogue"
                    : !in(s.side, 0, 1)                      ? "its side is not 0 or 1"
                    : !in(s.lane, 0, 2)                      ? "its lane is not 0 to 2"
                    : !in(s.card_level, 0, 5)                ? "its level is not 0 to 5"
                    : !in(s.ele_prof_factor, 0, 4)           ? "its proficiency is not 0 to 4"
                    : !in(s.player_master_pos, 0, 1)         ? "its position is not 0 or 1"
                                                             : nullptr;
  if (bad) {
    log_line("Error: a projectile's set-up of card " + rt::num_to_string(s.bullet_id) + " made nothing: " + bad);
    return 0;
  }
  bullet_obj& b = w.create<bullet_obj>(0, 0, bullet_layer, gs);
  b.bullet_id = s.bullet_id;
  b.side = s.side;
  b.lane = s.lane;
  b.card_level = s.card_level;
  b.ele_prof_factor = s.ele_prof_factor;
  b.player_master_pos = s.player_master_pos;
  const char* whose = "a projectile's";
  // A direction other than the two becomes its side's.
  b.mov_direction = checked("mov_direction", s.mov_direction, s.mov_direction == 1 || s.mov_direction == -1,
                            s.side == 0 ? -1 : 1, whose);
  b.field_pos = checked("field_pos", s.field_pos, std::isfinite(s.field_pos), -1, whose);
  b.energy = checked("energy", s.energy, std::isfinite(s.energy), 1, whose);
  // Each number is checked separately: one outside 0 to 255, or not whole, becomes 0 while the
  // others keep their values.
  for (std::size_t k = 0; k < b.LAN_random.size(); ++k)
    b.LAN_random[k] = checked("LAN_random", s.LAN_random[k], in(s.LAN_random[k], 0, 255), 0, whose);
  // The lane arrives raised by one so that -1 can be sent as 0: 0 gives -1 and 3 gives lane 2. A
  // bad value falls back to 0 and so also ends as -1.
  b.prev_lane = checked("prev_lane + 1", s.prev_lane_plus_one, in(s.prev_lane_plus_one, 0, 3), 0, whose) - 1;
  b.speed_adjustment = checked("speed_adjustment", s.speed_adjustment, std::isfinite(s.speed_adjustment), 0, whose);
  return b.id();
}

void clear_unlinked_battle(rt::World& w) {
  w.remove_if<battle_control>([](const battle_control& m) { return m.linked == 0; });
  w.remove_if<pAI>([](const pAI& a) { return a.linked == 0; });
}

}  // namespace vpet
