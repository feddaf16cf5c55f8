#pragma once
#include <array>
#include <utility>

#include "battle/battle_player.h"

namespace vpet {

class battle_control;

// What the AI wants against the most urgent threat of a step; it lives only
// within the step. -1 none.
inline constexpr int def_type_none = -1;
inline constexpr int def_type_attack = 0;
inline constexpr int def_type_shield = 1;
inline constexpr int def_type_speed = 2;
inline constexpr int def_type_strong_attack = 3;
inline constexpr int def_type_strong_shield = 4;
inline constexpr int def_type_drain = 5;
inline constexpr int def_type_strong_drain = 6;
inline constexpr int def_type_shield_breaker = 7;
inline constexpr int def_type_lane_scaling = 8;

// The AI opponent: a battle player on side 1, made by battle creation with
// the opponent's species, difficulty and generation. On the device that
// runs the battle its first step builds the opponent's monster and deck;
// every step then scans the field for threats, decides whether to defend or
// attack, picks a card and plays it. On a LAN client it is a copy that only
// shows what the host sends.
class pAI : public battle_player {
 public:
  explicit pAI(GameState& gs) : battle_player(gs) {}

  // The record's start values and the AI's own; on a LAN client also the
  // running master and the registration as the host's copy.
  void create() override;
  // On the device that runs the battle: the build while not ready, then the
  // play while ready.
  void step() override;

  double mon_stat_gen = 0;  // 0 becomes 1 when the AI builds itself
  double dif = 1;           // difficulty
  double AI_type = 0;       // the opponent's nature, which sets the drives
  double AI_atk_factor = 1;
  double AI_def_factor = 1;
  double shoot_now = 0;     // a decision to play a card is pending
  double shoot_slot = 0;    // its hand slot, -1 none
  double shoot_lane = -1;   // its lane, -1 none
  double shoot_lane_atk = -1;  // lane of a friendly booster found this step
  double shoot_lane_def = -1;  // lane of the most urgent threat of this step
  double atk_priority = 0;
  double def_priority = 0;
  // Per lane: position of the AI's own projectile nearest to its own end, -1 none.
  std::array<double, lane_count> front{-1, -1, -1};
  double linked = 0;  // 1 = part of the battle this device made or joined

  // The kind of card wanted against the most urgent threat of this step.
  int def_type = def_type_none;

 private:
  void play(battle_control& master);
  void scan_own(const battle_control& master);
  void scan_enemies(const battle_control& master);
  void defend();
  void attack();
  void hand(battle_control& master);
};

// Builds the opponent on the device that runs the battle: the species (a
// random one of its stage and generation when none is set), stage and
// generation, the stats drawn from the species' growth and the difficulty
// (rounded to whole numbers, as the LAN peer receives them), elements,
// nature and drives, the hand's size, the deck of common cards leaning to
// its own elements and nature, and the rarer cards the difficulty and
// generation bring. Then it is ready and, in a LAN game, announced.
void build_AI(pAI& ai);

// The drives {attack, defence} of a nature; a nature outside 0..3 counts as balanced.
std::pair<double, double> AI_drives(double nature);

// The AI's score of `card` for `def_type` (0 = useless): its direct score,
// else 0.6 x the score of the def_type it falls back to (chained), else a
// generic score by card type. Scores weigh the card's catalogue columns by
// the part of its cost the AI can pay now. The priority is not used.
double AI_get_card_def_factor(const pAI& ai, int def_type, double card, double priority);

// The hand slot to play for `def_type`: the slots ranked by score (ties to
// the higher slot), a weaker AI now and then taking the second or third
// best. {-1, 0} without hand slots. The priority is not used.
std::pair<int, int> AI_find_def_card(pAI& ai, int def_type, double priority);

}  // namespace vpet
