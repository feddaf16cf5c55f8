#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "lan/battle_hooks.h"
#include "lan/sync_objects.h"
#include "platform/runtime/fwd.h"
#include "state/fields_lan.h"

namespace vpet {

struct GameState;
class battle_player;
class battle_control;
class bullet_obj;
class pAI;

// The one entry of the LAN synchronisation for a battle object (`p1`,
// `p2`, `battle_control`, `pAI`, `bullet_obj`): it passes `mode` (the
// sync_mode_* of lan/sync_objects.h) to the object's table builder. For
// sync_mode_init the record is made afresh, the builder gathers every
// value and the object is registered (the host also sends its set-up to
// its peers at once). The apply modes write the values the record holds;
// apply_received below puts them there once they passed their checks.
// `event_id` is for sync_mode_apply_event and sync_mode_event_sent.
void sync_object_data(GameState& gs, rt::Object& inst, int mode, int event_id = -1);

// The object's kind as the packets number it; 0 for none of the five.
int sync_kind_of(const rt::Object& inst);

// --- The table builders, one per object. Each runs the mode on the object
// with its record `t` (the values in wire order).
void sync_p1(GameState& gs, battle_player& p, SyncTables& t, int mode, int event_id);
void sync_battle_control(GameState& gs, battle_control& m, SyncTables& t, int mode);
void sync_bullet_obj(GameState& gs, bullet_obj& b, SyncTables& t, int mode);
void sync_pAI_obj(GameState& gs, pAI& ai, SyncTables& t, int mode);

// --- The checks of a received table, one per object: the values read into
// a scratch copy, checked whole against `target` (nullptr for a copy still
// to be made). A value that indexes anything out of its range, or a real
// that is not finite, refuses the table: false, with the reason in `why`.
// A value that indexes nothing is clamped in place.
bool check_player_table(const GameState& gs, const battle_player* target, int command, int event_id,
                        std::vector<double>& v, std::string& why);
bool check_master_table(const GameState& gs, std::vector<double>& v, std::string& why);
bool check_bullet_table(const GameState& gs, std::vector<double>& v, std::string& why);
bool check_pAI_table(const GameState& gs, const pAI* target, int command, std::vector<double>& v, std::string& why);

// --- The LAN events, carried out in the scope of the `p2` that mirrors the
// sender, with the event's values `v` (checked); each answers false (with a
// reason) when it is dropped.
// A gift of 1 to 10 pieces of a food of the catalogue: the stock grows by
// all of them, one piece shows in the received items, and an open
// items-received dialog reads "Other player gave you food". At most 12
// gifts are taken in 60 steps.
bool apply_give_food_event(GameState& gs, rt::World& w, battle_player& mirror, const std::vector<double>& v,
                         std::string& why);
// The host makes the client's projectile on the mirror's side and
// position and counts the play in the mirror's statistics row; only while
// a linked battle that is not over holds the mirror, with fewer than 256
// projectiles. A client drops it.
bool apply_play_card_event(GameState& gs, rt::World& w, battle_player& mirror, const std::vector<double>& v,
                         std::string& why);
// The host's own player swaps position when its swap rests; else dropped.
bool apply_swap_pos_event(GameState& gs, rt::World& w, std::string& why);
// Every battle master and AI not linked to a battle of this device goes.
bool apply_clear_battle_event(GameState& gs, rt::World& w, std::string& why);

// --- The battle's side of the LAN hooks.
// The sending modes on the object with that id (nothing when it is gone).
void sync_object_hook(GameState& gs, rt::World& w, std::int64_t id, int mode, int event_id);
// A pending event that reached no peer: its trigger clears, a gift goes
// back to the stock and `FoodGiven` falls by it.
void lan_event_not_sent(GameState& gs, rt::World& w, std::int64_t id, int event_id);
// Gives back a gift still pending on `p` (the LAN game ends before it left).
void give_back_pending_gift(GameState& gs, battle_player& p);
// Checks a received table whole and applies it, or makes the client's copy
// of the host's battle master, AI or projectile from it; the accepted
// values go into the record. Answers the instance, 0 when refused (one
// log line, nothing applied or made).
std::int64_t apply_received(GameState& gs, rt::World& w, const ReceivedTable& r);

// The most projectile copies a client keeps, and the most projectiles a
// host's battle takes from a client's plays.
inline constexpr int lan_projectile_limit = 256;
// Gifts taken from a peer within `lan_gift_window` steps.
inline constexpr int lan_gift_limit = 12;
inline constexpr int lan_gift_window = 60;

// The value at `i` of a received table, or `kept` where the table falls short.
inline double value_or(const std::vector<double>& v, std::size_t i, double kept) { return i < v.size() ? v[i] : kept; }

// The most frame offsets of a fighter's pose (0 stand .. 4).
inline constexpr double pose_frames_max = 4;

// A value as single precision carries it, so both devices compute with the same number.
double single_precision(double v);

// The check of one received table, value by value.
class TableCheck {
 public:
  TableCheck(std::vector<double>& v, std::string& why) : v_(v), why_(why) {}
  bool ok() const { return why_.empty(); }
  std::size_t size() const { return v_.size(); }
  double at(std::size_t i) const { return i < v_.size() ? v_[i] : 0; }
  // Refuses the table unless `holds`.
  void need(std::size_t i, bool holds, const char* name);
  // A whole number lo..hi, or refused.
  void whole_in(std::size_t i, double lo, double hi, const char* name);
  // A finite real, or refused.
  void finite(std::size_t i, const char* name);
  // Clamped into lo..hi (a finite value; refused when not).
  void clamp(std::size_t i, double lo, double hi, const char* name);
  // 0 or 1: anything above 0 is 1.
  void flag(std::size_t i);
  // 1 or -1: below 0 is -1.
  void sign(std::size_t i);
  // Replaced by `fallback` unless lo..hi whole.
  void or_else(std::size_t i, double lo, double hi, double fallback);

 private:
  std::vector<double>& v_;
  std::string& why_;
};

}  // namespace vpet
