#pragma once
#include <array>
#include <cstdint>

#include "platform/runtime/fwd.h"
#include "platform/runtime/object.h"

namespace vpet {

struct GameState;
struct BulletRow;
struct StaticTables;
class battle_player;
class battle_control;

// The kinds of the popups a projectile queues for its drawing.
inline constexpr int stat_popup_energy = 0;
inline constexpr int stat_popup_speed = 1;
inline constexpr int stat_popup_dodge = 2;

// Two projectiles meet when they come within this many units of each other:
// their width.
inline constexpr double bullet_width = 32;

// A played card flying along its lane towards the opposing end. Each
// unpaused step it works out its strength and speed, meets or passes the
// projectiles it reaches, moves, and raises the projectile events
// (bullet_event) on which the card effects hang. Every field a maker or a
// card effect may set is public; a maker sets them right after creating it,
// before its first step.
class bullet_obj : public rt::Object {
 public:
  explicit bullet_obj(GameState& gs) : gs_(gs) {}
  GameState& game() const { return gs_; }

  // The random start values (the bob's phase and, in a LAN game, the shared
  // bytes); on a LAN client, where every projectile is a copy of the host's,
  // also the running master and the registration with the synchronisation.
  void create() override;
  // In this order: the owner lookup, the slide between lanes, the bob, the
  // display position and scale; then, unpaused: the each-second event, the
  // collision lanes, the strengths (once), speed and dodge, the popups, the
  // pair scan, the end events, the removal at low energy, the move and the
  // midfield event, the art frame, the foil glow, the creation event, the
  // set-up and the field-control push.
  void step() override;
  // The card's art at its display point (a red disc while it has no card),
  // its split forms or foil glow, then its popups, which age here.
  void draw() override;
  // Every removal, whatever its cause, raises the removed event.
  void destroy() override;

  double bullet_id = -1;  // the card, a row of the card catalogue; -1 does nothing
  double side = 0;        // the owner's side
  double lane = 0;        // 0 (bottom) .. 2 (top)
  double mov_direction = 1;  // -1 towards 0 (side 0), +1 towards the field's far end
  double field_pos = -1;     // along the lane; beyond 0 or the field's width at the ends
  double next_pos = -1;      // where the next move takes it; -1 until its first move
  std::array<double, 3> col_lane{};  // 1 = it meets other projectiles in that lane
  double player_master_pos = 0;      // the owner's position on its side
  double player_master = -1;         // the owning battle player, looked up again every step
  double battle_master = -1;         // the battle_control
  double card_level = 0;             // 0..5
  double ele_prof_factor = 2;        // element proficiency 0..4, 2 neutral
  double energy = 1;                 // how much of a card it is: 1 = one full card
  double total_atk_strength = 0;     // fixed at the first unpaused step
  double total_def_strength = 0;
  double total_spd_strength = 0;  // base speed in units a step
  double total_speed = 0;         // current speed in units a step
  double total_dodge_factor = 0;
  double speed_adjustment = 0;  // added by effects, units a step
  double dodge_adjustment = 0;  // added by effects
  double combo_factor = 1;      // multiplies the combo damage factor of its hit
  double create_trigger = 0;    // 1 = no creation event (any more)
  double setup = 0;             // 1 once the first unpaused step is over
  double has_moved = 0;         // 1 once it moved in this step; the master clears it
  std::array<double, 5> LAN_random{};  // shared bytes 0..255 for rolls both devices must agree on
  double LAN_random_counter = 0;       // the next byte, cycling 0..4
  double one_sec_counter = 0;          // unpaused steps since the last each-second event
  std::array<double, 3> pass_through_history{-1, -1, -1};  // last friends passed, newest first
  std::array<double, 3> bullet_following{};                // per lane: projectiles following this one
  double index_plus = 0;                // art frame offset within the card's animation
  double foil_glow = 0;                 // 0..1
  double float_animation_counter = 0;   // the bob's phase (random 0..10 at creation)
  double draw_scale = 1;                // the art's scale, the same on both axes
  double display_x = -100;
  double display_y = -100;
  double prev_lane = -1;  // the lane before a lane change, -1 none
  double lane_change_animation = 0;  // progress 0..1 of the slide to a new lane
  // Queued popups, parallel lists: kind (stat_popup_*), age in frames, amount.
  rt::List display_stat_change_type_list;
  rt::List display_stat_change_counter_list;
  rt::List display_stat_change_amount_list;
  double prev_energy = 1;            // the energy seen at the last step
  double prev_speed_adjustment = 0;  // the speed adjustment seen at the last step

  // Of the synchronisation record: 1 = the peer's destroy messages spare it.
  double dont_sync_instance_destroy = 0;

  // Queues a popup of `kind` with the change `amount`.
  void add_popup(int kind, double amount);

 private:
  bool unpaused_step(battle_control& master, battle_player& owner);
  // True when this projectile's step ends in the scan.
  bool pair_scan();
  bool meets(const bullet_obj& q) const;
  bool is_clash(const bullet_obj& q) const;
  bool is_pass_through(const bullet_obj& q) const;
  void display(const battle_control& master, const BulletRow& card);
  void territory(battle_control& master, const BulletRow& card) const;

  GameState& gs_;
  bool unknown_card_logged_ = false;  // a card outside the catalogue is logged once
};

// --- The rules a projectile's step follows, one function each -------------------------------

// Attack, defence and base speed of a card of `level` and `proficiency`
// owned by a fighter of attack, defence and speed `mon_atk`, `mon_def`,
// `mon_spd`. Level and proficiency outside their tables count as level 0
// and neutral.
struct BulletStrengths {
  double atk = 0, def = 0, spd = 0;
};
BulletStrengths bullet_strengths(const StaticTables& st, const BulletRow& card, double level, double proficiency,
                                 double mon_atk, double mon_def, double mon_spd);

// The current speed: the base speed plus the effects' adjustment, within 0.3 .. 10.
double bullet_speed(double base, double adjustment);

// The lanes in which a projectile of card `size` on `lane` meets others:
// its lanes by size, widened when its energy is above 2.3.
std::array<double, 3> collision_lanes(double size, double lane, double energy);

// The next of a projectile's five shared bytes, which both devices of a LAN
// game read alike: a counter above 4 (or not a whole number) starts again at
// 0, and the counter then moves on by one.
double next_lan_random(bullet_obj& b);

// --- Making projectiles ----------------------------------------------------------------------

// Makes the projectile of `card` in `lane` for `caller`, with the card's
// level (always from the active monster's pool) and its proficiency for the
// caller's elements. A card below 0 becomes card 0. nullptr as for
// create_bullet_ext.
bullet_obj* create_bullet(GameState& gs, rt::World& w, battle_player& caller, double card, double lane);

// As create_bullet with the level and proficiency given: on
// "bullet_layer", owned by the caller, side 0 at the field's far end moving
// towards 0, side 1 at 0 moving away. Cost, cooldowns and lanes are the
// caller's business; but as a LAN client's play brings its values, it makes
// nothing (one log line, nullptr) unless the card is in the catalogue, the
// lane 0..2, the level 0..5, the proficiency 0..4 and the caller's side and
// position 0 or 1.
bullet_obj* create_bullet_ext(GameState& gs, rt::World& w, battle_player& caller, double card, double lane,
                              double level, double proficiency);

}  // namespace vpet
