#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/fwd.h"
#include "platform/runtime/random.h"

// Whole card battles played headless, for tests, benchmarks and
// `vpet-headless --battle`: not a part of the game. The current monster of a
// started game fights an AI battle made by create_AI_battle; a bot plays
// its hand through play_card, as the touch input does; the game's own frames
// run until the end test fires, the results screen's continue is taken
// (the harness does what the button does, as it cannot feed the pointer of
// every world it is given; the button has tests of its own) and the main loop's
// teardown has removed the battle. Every frame is watched for what must
// hold in any battle.
namespace vpet {

struct GameState;

// The fighting monster's battle stats; its monster's maximum energy is five
// times the battle's.
struct HarnessStats {
  double atk = 0, def = 0, spd = 0, max_health = 0, max_energy = 0;
};

struct BattleSetup {
  double stage = 4;  // of the player's monster, 2..6
  double difficulty = 1;
  bool arena = false;          // the arena of the opponent's elements
  bool field_control = false;  // a world-map battle of field control
  std::int64_t seed = 1;       // seeds the game's generator and the bot's
  double opponent = 0;         // the AI's species; 0: drawn for the player's stage, as a free battle does
  double generation = 1;       // of the player's monster
  double species = -1;         // of the player's monster; -1: drawn among the stage's
  // Unset: a typical monster of the stage (the stage's normal stats by the
  // species' growth, its normal health, full health).
  std::optional<HarnessStats> stats;
  // Empty: the stage's usable entries from the obtainable cards that the
  // battle energy can pay, taken in turn from a place the seed picks.
  std::vector<double> deck;
  // Where in those cards the default deck begins; unset: seed x the stage's usable entries.
  std::optional<std::uint64_t> deck_start;
  // Steps the bot rests after a play: from `bot_rest_min` to `bot_rest_max`.
  double bot_rest_min = 10, bot_rest_max = 40;
  // Steps after which a battle that has not ended is given up.
  long step_cap = 60L * 60 * 30;
};

struct HarnessPlayer {
  double health = 0, energy = 0, max_health = 0, max_energy = 0;
  std::vector<double> cards;  // the cards played, in order
  double clashes = 0;         // won or tied by its projectiles
};

struct BattleOutcome {
  BattleSetup setup;
  double opponent = -1;  // the AI's species
  double arena = -1;     // the field's wallpaper, -1 none
  bool ended = false;    // the end test fired within the cap
  bool torn_down = false;
  int winner = -1;       // the winning side, -1 none
  long steps = 0;        // until the end test fired (or the cap)
  long frames = 0;       // until the teardown
  HarnessPlayer player, ai;  // at the end test
  long projectiles = 0;      // made, by plays and by card effects
  // Watched at every frame.
  int most_masters = 0;     // battle masters alive at once
  int results_applied = 0;  // times the local player entered its post-battle state
  std::vector<std::string> faults;  // the first few values found out of range or not a number
};

// The bot: from time to time one of the ready cards it can pay, in a random
// lane, through the play routine the touch input uses. It plays the
// device's `p1` whenever a battle runs, is not paused or over and the
// player is ready and alive; a LAN client's play goes to the host.
class BattleBot {
 public:
  explicit BattleBot(const BattleSetup& s);
  // One step of the bot; true when it played a card (recorded in `record`).
  bool step(GameState& gs, rt::World& w, HarnessPlayer& record);

 private:
  rt::Random rng;
  double rest_min = 10, rest_max = 40;
  double wait = 0;
};

// The current monster of the game becomes the one the setup asks for: its
// species of the stage, stats and deck (see BattleSetup).
void prepare_battle_monster(GameState& gs, rt::Random& rng, const BattleSetup& setup);

// Runs a frame of the world; by default w.run_frame(). A caller with a
// clock advances it here.
using FrameRunner = std::function<void()>;

// Plays one battle to its end on the started game `gs` in `w`. The LAN is
// off for it; the card experience its plays bring is given back at the end,
// so the same setup gives the same battle again in the same game.
BattleOutcome run_battle(GameState& gs, rt::World& w, const BattleSetup& setup, const FrameRunner& frame = {});

// One JSON object on one line: the setup, the opponent, the winner, the
// steps, each player's health, energy, cards played and clashes, the
// projectiles made.
std::string battle_outcome_json(const BattleOutcome& o);

// The cards a default deck is drawn from for a battle energy of
// `max_energy`: the obtainable cards it can pay, in id order.
std::vector<double> harness_deck_pool(const GameState& gs, double max_energy);

}  // namespace vpet
