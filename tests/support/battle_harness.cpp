/*
 * Plays a whole battle between a prepared monster and an AI opponent with nobody at the controls,
 * and records the result together with the rules that were broken on the way. The monster and its
 * deck are set first, the battle is created as the game's own menus would, and then each round
 * lets the bot play, runs one frame and checks what the frame left behind. The loop ends when the
 * battle's control object is gone or a frame cap is reached. The setup's seed feeds both the
 * world's random numbers and the bot's, so the order of the draws is part of the result.
 */
#include "battle_harness.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "battle/ai_player.h"
#include "battle/battle_control.h"
#include "battle/battle_creation.h"
#include "battle/battle_values.h"
#include "battle/local_player.h"
#include "battle/projectile.h"
#include "pet/daily.h"
#include "pet/derived_stats.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/game_math.h"
#include "platform/runtime/json.h"
#include "platform/runtime/random.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"
#include "state/menu_states.h"

namespace vpet {

namespace {

// A broken value often stays broken, so one cause could add a line in each frame. After eight
// entries further faults are dropped.
constexpr std::size_t fault_limit = 8;
// Frames a finished battle may take to reach its teardown: the headline and
// the arriving results screen take 350.
constexpr long teardown_frames = 1000;

void fault(BattleOutcome& o, long frame, const std::string& what) {
  if (o.faults.size() < fault_limit) o.faults.push_back("frame " + std::to_string(frame) + ": " + what);
}

// Gives stats for a setup that names none: a tenfold table value times 0.4, scaled by the species'
// growth, or by 1 without a species. At stage 2 the base is 2 * 10 * 0.4 = 8. The stage is used as
// an index, so it has to be a whole number within the tables.
HarnessStats typical_stats(const GameState& gs, const MonRow* species, double stage, double generation) {
  const std::size_t s = std::size_t(stage);
  const double base = gs.normal_stat[s] * 10 * 0.4;
  HarnessStats st;
  st.atk = round_nearest(base * (species ? species->atk_growth : 1));
  st.def = round_nearest(base * (species ? species->def_growth : 1));
  st.spd = round_nearest(base * (species ? species->spd_growth : 1));
  st.max_health = gs.normal_hp[s] * 10;
  // At stage 6, generation 0 and speed 200 this is (5 + 96 + 0 + 9.9) / 5, about 22.18. The result
  // is a fifth of the value the game state holds, and prepare_monster multiplies it back by 5.
  st.max_energy = (5 + 16 * stage + 20 * generation + 0.7 * std::sqrt(st.spd)) / 5;
  return st;
}

// The current monster of the game becomes the one the setup asks for.
void prepare_monster(GameState& gs, rt::Random& rng, const BattleSetup& s) {
  double species = s.species;
  if (species < 0) species = get_random_monster_id(gs, rng, s.stage, s.generation);
  const MonRow* row = find_monster(gs, species);
  // A species the caller named is replaced as well if its row is missing or belongs to another
  // stage. If no species has the stage, row may still be null, which is why later uses of it check
  // for that.
  if (!row || row->evo_stage != s.stage) {
    // No species of the stage for the generation: the first of the stage.
    for (std::size_t id = 0; id < gs.mon.size(); ++id)
      if (gs.mon[id].evo_stage == s.stage) {
        species = double(id);
        row = &gs.mon[id];
        break;
      }
  }
  const HarnessStats st = s.stats ? *s.stats : typical_stats(gs, row, s.stage, s.generation);
  gs.mon_stat_id = species;
  gs.mon_evo = s.stage;
  gs.mon_stat_gen = s.generation;
  gs.mon_atk = st.atk;
  gs.mon_def = st.def;
  gs.mon_spd = st.spd;
  gs.mon_max_health = st.max_health;
  gs.mon_stat_health = st.max_health;
  gs.mon_max_energy = st.max_energy * 5;
  gs.mon_class1 = row ? row->element_primary : 0;
  gs.mon_class2 = row ? row->element_secondary : 0;
  gs.mon_nature = calculate_mon_nature(st.atk, st.def, st.spd);

  gs.mon_sel_deck = 0;
  auto& deck = gs.deck[0];
  // -1 marks an empty slot. Clearing the whole deck keeps cards of an earlier battle from staying
  // in slots that are not filled below.
  deck.fill(-1);
  const std::size_t usable = std::size_t(gs.deck_size[std::size_t(s.stage)]);
  if (!s.deck.empty()) {
    // A deck given by the caller is taken as it stands: neither the stage's deck size nor the
    // energy limit is applied, and only cards beyond the array are ignored.
    for (std::size_t k = 0; k < deck.size() && k < s.deck.size(); ++k) deck[k] = s.deck[k];
    return;
  }
  const std::vector<double> pool = harness_deck_pool(gs, st.max_energy);
  // Without this return the remainder below would divide by zero. The deck then stays empty.
  if (pool.empty()) return;
  // Consecutive seeds take neighbouring windows of the pool, so a series of seeds works through
  // all the cards. With 6 usable slots and a pool of 20, seed 3 starts at 18 and takes 18, 19, 0,
  // 1, 2, 3. A pool smaller than the deck gives repeated cards.
  const std::uint64_t from = s.deck_start ? *s.deck_start : std::uint64_t(s.seed) * usable;
  const std::size_t start = std::size_t(from % pool.size());
  for (std::size_t k = 0; k < usable && k < deck.size(); ++k) deck[k] = pool[(start + k) % pool.size()];
}

// The finite test comes first so that NaN and infinity fail even when hi is INFINITY.
bool in_range(double v, double lo, double hi) { return std::isfinite(v) && v >= lo && v <= hi; }

void check_player(BattleOutcome& o, long frame, const char* who, const battle_player& p) {
  // A maximum of 0 or less sets no upper bound, so only a negative or non-finite value counts as a
  // fault then.
  const double hmax = p.mon_max_health > 0 ? p.mon_max_health : INFINITY;
  const double emax = p.mon_max_energy > 0 ? p.mon_max_energy : INFINITY;
  if (!in_range(p.current_health, 0, hmax))
    fault(o, frame, std::string(who) + " health " + rt::num_to_string(p.current_health) + " outside 0.." +
                        rt::num_to_string(p.mon_max_health));
  if (!in_range(p.current_energy, 0, emax))
    fault(o, frame, std::string(who) + " energy " + rt::num_to_string(p.current_energy) + " outside 0.." +
                        rt::num_to_string(p.mon_max_energy));
}

void check_projectile(BattleOutcome& o, long frame, const bullet_obj& b) {
  for (double v : {b.field_pos, b.energy, b.speed_adjustment, b.total_speed, b.total_atk_strength,
                   b.total_def_strength, b.dodge_adjustment, b.combo_factor})
    if (!std::isfinite(v)) {
      fault(o, frame, "projectile " + std::to_string(b.id()) + " of card " + rt::num_to_string(b.bullet_id) +
                          " holds a value that is not a number");
      // One fault for a projectile is enough in a frame, and stopping here saves room under the
      // fault limit.
      return;
    }
}

// The record comes in by value and goes back with new numbers, so the cards collected so far are
// kept.
HarnessPlayer snapshot(const battle_player& p, HarnessPlayer kept) {
  kept.health = p.current_health;
  kept.energy = p.current_energy;
  kept.max_health = p.mon_max_health;
  kept.max_energy = p.mon_max_energy;
  return kept;
}

// Ends a battle that has not ended within the cap as leaving it from the pause screen would.
void give_up(GameState& gs, rt::World& w, battle_control& m) {
  // The battle's objects go before its control object, and the state fields are then set by hand,
  // because no further frame runs that could do it.
  w.remove_all<bullet_obj>();
  w.remove_all<pAI>();
  if (p1* own = w.first<p1>()) own->remove();
  m.remove();
  gs.battle_state = battle_state_start;
  gs.battle_controller = 0;
  gs.menu_state = menu_battle_list;
  gs.boIsingame = 0;
}

}  // namespace

// The bot has a generator of its own, so its draws do not shift the world's random sequence.
// Mixing the seed with a constant keeps the two sequences from being the same.
BattleBot::BattleBot(const BattleSetup& s) : rest_min(s.bot_rest_min), rest_max(s.bot_rest_max) {
  rng.seed(s.seed ^ 0x6a09e667f3bcc908LL);
}

// Plays at most one card per call and returns true only if one was played. It does nothing unless
// the battle is running, unpaused and undecided, and its own player is ready and alive.
bool BattleBot::step(GameState& gs, rt::World& w, HarnessPlayer& record) {
  p1* own = w.first<p1>();
  const battle_control* m = running_master(gs, w);
  if (!own || !m || gs.boIsingame != 1 || own->ready != 1 || m->pause != 0 || m->battle_is_over == 1 ||
      own->current_health <= 0)
    return false;
  // The rest counts down only while the battle is running, since the checks above return first. A
  // wait of 3 skips three such calls.
  if (wait > 0) {
    wait -= 1;
    return false;
  }
  std::vector<int> playable;
  for (int i = 0; i < used_slots(*own); ++i) {
    const auto& row = own->slot[std::size_t(i)];
    // A slot whose card has no row is skipped. The others count as playable once their cooldown is
    // 0 and the current energy covers the cost.
    const BulletRow* card = find_bullet(gs, row[slot_card]);
    if (card && row[slot_cooldown] == 0 && card->energy_cost <= own->current_energy) playable.push_back(i);
  }
  if (playable.empty()) return false;
  const int slot = playable[std::size_t(rng.irandom(double(playable.size()) - 1))];
  // Only the first lane is random. If it refuses the card, the others follow in a circle, so with
  // three lanes a start at 1 tries 1, 2, 0.
  const int lane = int(rng.irandom(2));
  // Read before the play, which is given the player object and may change the slot.
  const double card = own->slot[std::size_t(slot)][slot_card];
  for (int k = 0; k < lane_count; ++k) {
    if (play_card(gs, w, *own, slot, (lane + k) % lane_count)) {
      record.cards.push_back(card);
      wait = rest_min + rng.irandom(rest_max - rest_min);
      return true;
    }
  }
  // No lane took the card. The wait stays 0, so the next call draws a slot and a lane again.
  return false;
}

// Sets up the monster without a battle. The stage is not checked here as run_battle does, so the
// caller has to pass a valid one.
void prepare_battle_monster(GameState& gs, rt::Random& rng, const BattleSetup& setup) { prepare_monster(gs, rng, setup); }

std::vector<double> harness_deck_pool(const GameState& gs, double max_energy) {
  std::vector<double> out;
  for (std::size_t id = 0; id < gs.bullet.size(); ++id) {
    const BulletRow& c = gs.bullet[id];
    // Costs are compared with the whole part of the energy, so 22.18 admits cards up to 22. The
    // ids come out in ascending order, which keeps the window chosen by prepare_monster
    // repeatable.
    if (c.is_unobtainable == 0 && c.energy_cost <= std::floor(max_energy)) out.push_back(double(id));
  }
  return out;
}

BattleOutcome run_battle(GameState& gs, rt::World& w, const BattleSetup& s, const FrameRunner& run_frame) {
  const FrameRunner frame = run_frame ? run_frame : FrameRunner([&w] { w.run_frame(); });
  BattleOutcome o;
  o.setup = s;
  // Written as a negated range so that a NaN stage is refused too, since its comparisons are
  // false. The stage becomes an array index later, so this has to return before any state is
  // touched.
  if (!(s.stage >= 0 && s.stage < evo_species_stages && s.stage == std::floor(s.stage)) ||
      !std::isfinite(s.difficulty)) {
    fault(o, 0, "a battle needs a stage 0..6 and a difficulty that is a number");
    return o;
  }
  // Put back at the end, so card experience gained in this battle does not carry over into the
  // next run. Other changes, such as the prepared monster, stay in gs.
  const std::vector<double> card_xp = gs.card_pool_xp;
  // Has to come before prepare_monster, which may draw the species from this generator. Moving it
  // would change the battle that a seed gives.
  w.rng.seed(s.seed);
  BattleBot bot(s);
  // What the LAN status step says while no LAN game is on.
  gs.boIsLANGame = 0, gs.boIsServer = 0, gs.boIsClient = 0, gs.boIsMaster = 1, gs.number_of_players = 0;
  prepare_monster(gs, w.rng, s);

  // As the battle list's button and the world map's stage battle start one.
  battle_control& made = create_AI_battle(gs, w, s.opponent, s.difficulty, s.arena,
                                          s.field_control ? match_field_control : match_free_battle, true);
  // Ids are kept instead of pointers, because a frame may remove these objects. They are looked up
  // again after each frame.
  const std::int64_t master_id = made.id();
  gs.menu_state = menu_battle_running;
  gs.battle_state = battle_state_start;
  const std::int64_t ai_id = instance_ref(made.player_ids[1][0]);
  pAI* ai = w.find<pAI>(ai_id);
  if (ai && s.field_control) ai->mon_stat_gen = s.generation;
  o.opponent = ai ? ai->mon_stat_id : -1;
  o.arena = made.field_wallpaper;

  std::int64_t newest_projectile = 0;
  double post_battle = 0;
  // Copied in each frame while the control object exists, because the totals are needed after the
  // loop, when it may be gone.
  std::array<std::array<double, player_stat_columns>, player_stat_rows> stats{};
  for (;;) {
    // control's step (the main loop) routes the battle and tears it down.
    battle_control* m = w.find<battle_control>(master_id);
    if (!m) {
      o.torn_down = true;
      break;
    }
    bot.step(gs, w, o.player);
    // The AI's plays show in its hand: a ready slot that has just begun to rest.
    std::array<std::array<double, 2>, slot_rows> hand{};
    ai = w.find<pAI>(ai_id);
    if (ai)
      for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = {ai->slot[i][slot_card], ai->slot[i][slot_cooldown]};

    frame();
    ++o.frames;
    m = w.find<battle_control>(master_id);
    o.most_masters = std::max(o.most_masters, w.count<battle_control>());
    p1* own = w.first<p1>();
    ai = w.find<pAI>(ai_id);
    if (own) {
      // Counts changes from 0 to 1, not frames: a flag that stays 1 counts once, and more than one
      // shows that the results were applied again.
      if (own->post_battle == 1 && post_battle == 0) ++o.results_applied;
      post_battle = own->post_battle;
      check_player(o, o.frames, "the player's", *own);
    }
    if (ai) {
      check_player(o, o.frames, "the AI's", *ai);
      // A card played in this frame starts its full cooldown and loses one step in the same frame,
      // so with a cooldown of 60 the slot goes from 0 to 59. The card id comes from the copy made
      // before the frame, as the slot may hold something else by now.
      for (std::size_t i = 0; i < hand.size() && int(i) < used_slots(*ai); ++i)
        if (hand[i][1] == 0 && hand[i][0] >= 0 && ai->slot[i][slot_cooldown] == ai->cooldown - 1)
          o.ai.cards.push_back(hand[i][0]);
    }
    // New projectiles are recognised by an id above the highest one of earlier frames. The new
    // maximum is gathered separately: with 10 as the old one, both 11 and 12 count even if 12 is
    // visited first.
    std::int64_t newest = newest_projectile;
    w.for_each<bullet_obj>([&](const bullet_obj& b) {
      if (b.id() > newest_projectile) ++o.projectiles;
      newest = std::max(newest, b.id());
      check_projectile(o, o.frames, b);
    });
    newest_projectile = newest;
    if (!m) continue;  // torn down in this frame
    stats = m->player_stats;
    if (m->tc_enable == 1 && !(std::isfinite(m->tc_total[0]) && std::isfinite(m->tc_total[1])))
      fault(o, o.frames, "the field-control points are not numbers");

    // The result is fixed in the first frame that is over, so the frames of the headline and
    // results screen change neither the steps nor the final health.
    if (!o.ended && m->battle_is_over == 1) {
      o.ended = true;
      o.steps = o.frames;
      o.winner = int(m->winning_side);
      if (own) o.player = snapshot(*own, o.player);
      if (ai) o.ai = snapshot(*ai, o.ai);
    }
    // What the results screen's continue does once the screen has arrived.
    if (m->post_battle_state == post_battle_results && gs.battle_state == battle_state_results)
      gs.battle_state = battle_state_leave;
    // With a step cap of 5000 an undecided battle is given up at frame 5000, while a decided one
    // may run on to 6000 for its teardown. Only the second case is a fault. The first is reported
    // by ended staying false.
    if ((!o.ended && o.frames >= s.step_cap) || o.frames >= s.step_cap + teardown_frames) {
      if (o.ended) fault(o, o.frames, "the finished battle was never torn down");
      o.steps = o.ended ? o.steps : o.frames;
      if (!o.ended) {
        if (own) o.player = snapshot(*own, o.player);
        if (ai) o.ai = snapshot(*ai, o.ai);
      }
      give_up(gs, w, *m);
      break;
    }
  }
  // Row 0 holds the player's totals and row 2 those of the AI.
  o.player.clashes = stats[0][player_stat_clashes];
  o.ai.clashes = stats[2][player_stat_clashes];
  // Compares the plays seen in the hand with the game's own count, so a play missed by either side
  // comes to light.
  if (o.ai.cards.size() != std::size_t(stats[2][player_stat_cards_played]))
    fault(o, o.frames, "the AI played " + rt::num_to_string(stats[2][player_stat_cards_played]) +
                           " cards, its hand showed " + std::to_string(o.ai.cards.size()));
  gs.card_pool_xp = card_xp;
  return o;
}

// Writes the setup, both players and the faults as one object, with the cards as ids in the order
// they were played. Seed and counters pass through double, which is exact for whole numbers up to
// 2^53.
std::string battle_outcome_json(const BattleOutcome& o) {
  rt::JsonWriter j;
  auto player = [&j](const char* name, const HarnessPlayer& p) {
    j.key(name).begin_object();
    j.key("health").value(p.health).key("max_health").value(p.max_health);
    j.key("energy").value(p.energy).key("max_energy").value(p.max_energy);
    j.key("cards").begin_array();
    for (double c : p.cards) j.value(c);
    j.end_array();
    j.key("clashes").value(p.clashes);
    j.end_object();
  };
  j.begin_object();
  j.key("seed").value(double(o.setup.seed));
  j.key("stage").value(o.setup.stage).key("difficulty").value(o.setup.difficulty);
  j.key("arena").value_bool(o.setup.arena).key("field").value_bool(o.setup.field_control);
  j.key("opponent").value(o.opponent).key("field_wallpaper").value(o.arena);
  j.key("ended").value_bool(o.ended).key("winner").value(o.winner);
  j.key("steps").value(double(o.steps));
  player("player", o.player);
  player("ai", o.ai);
  j.key("projectiles").value(double(o.projectiles));
  j.key("faults").begin_array();
  for (const std::string& f : o.faults) j.value(f);
  j.end_array();
  j.end_object();
  return j.str();
}

}  // namespace vpet
