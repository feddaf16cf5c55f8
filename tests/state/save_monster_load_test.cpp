// The monster load: its list rules, the cards it refuses and the values it checks.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "shell/control.h"
#include "state/save_files.h"
#include "state/save_fixture.h"
#include "state/save_limits.h"
#include "support/case_names.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

// Stands before the sections of every file these tests write.
const std::string mark = "[check]\nsave_complete=1\nsave_inc=1\n";

// Loads slot 0 from a file of `beta` and `lists` lines.
control& load_from(SaveGame& g, const std::string& beta, const std::string& lists = "") {
  // Each argument must end in a newline when it is not empty, or the "[lists]" heading would be
  // joined to the last line of beta.
  g.put("save0.ini", mark + "[beta]\n" + beta + "[lists]\n" + lists);
  // The reference belongs to the game of the caller, which must have been started before and must
  // outlive it.
  control& c = g.c();
  load_monster_file(c, g.w(), 0);
  return c;
}

// Returns the lowest matching ids in rising order, and fewer than n when the table runs out, so a
// caller has to be sure of the size before it indexes. Passing false picks the cards marked
// unobtainable, called spawn-only in the tests.
std::vector<double> first_obtainable(const control& c, std::size_t n, bool obtainable = true) {
  std::vector<double> ids;
  for (std::size_t i = 0; i < c.bullet.size() && ids.size() < n; ++i)
    if ((c.bullet[i].is_unobtainable != 1) == obtainable) ids.push_back(double(i));
  return ids;
}

TEST(MonsterLoad, AListEndsAtItsFirstMissingOrNegativeEntry) {
  struct Case {
    const char* lines;
    rt::List expected;
  };
  // In the first case index 2 is missing, so the 0.4 at index 3 is never reached. A negative
  // number and a text that is no number end the list in the same way. Zero is a valid position and
  // does not end it.
  const Case cases[] = {
      {"poop_pos_list[0]=0.1\npoop_pos_list[1]=0.2\npoop_pos_list[3]=0.4\n", {0.1, 0.2}},
      {"poop_pos_list[0]=0.1\npoop_pos_list[1]=-1\npoop_pos_list[2]=0.3\n", {0.1}},
      {"poop_pos_list[0]=oops\npoop_pos_list[1]=0.2\n", {}},
      {"poop_pos_list[1]=0.2\n", {}},
      {"poop_pos_list[0]=0\npoop_pos_list[1]=1\n", {0, 1}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.lines);
    // A new game for each case, so no entry of an earlier case can stay behind and pass for a
    // loaded one.
    SaveGame g;
    g.start();
    LogCapture quiet;
    control& c = load_from(g, "", k.lines);
    EXPECT_EQ(c.poop_pos_list, k.expected);
    // None of these files has a kind for its droppings, so the loader has to supply one for each
    // position it keeps.
    EXPECT_EQ(c.poop_id_list.size(), c.poop_pos_list.size()) << "droppings stay paired";
  }
}

TEST(MonsterLoad, FoodOutsideTheCatalogueLeavesWithItsPositionDateAndBites) {
  SaveGame g;
  g.start();
  LogCapture log;
  control& c = load_from(g, "",
                         "food_id_list[0]=3\nfood_id_list[1]=99\nfood_id_list[2]=5\nfood_id_list[3]=2.5\n"
                         "food_id_list[4]=34\n"
                         "food_pos_list[0]=0.1\nfood_pos_list[1]=0.2\nfood_pos_list[2]=0.3\nfood_pos_list[3]=0.4\n"
                         "food_pos_list[4]=0.5\n"
                         "food_date_list[0]=45672.1\nfood_date_list[1]=45672.2\nfood_date_list[2]=45672.3\n"
                         "food_date_list[3]=45672.4\nfood_date_list[4]=45672.5\n"
                         "food_bites_list[0]=0\nfood_bites_list[1]=1\nfood_bites_list[2]=2\nfood_bites_list[3]=3\n"
                         "food_bites_list[4]=1\n");
  // Ids 99 and 2.5 are refused, which leaves the foods at indices 0, 2 and 4. The lists below must
  // keep those same indices; removing an id alone would give each later food the position, date
  // and bites of another.
  EXPECT_EQ(c.food_id_list, (rt::List{3, 5, 34}));
  EXPECT_EQ(c.food_pos_list, (rt::List{0.1, 0.3, 0.5}));
  EXPECT_EQ(c.food_date_list, (rt::List{45672.1, 45672.3, 45672.5}));
  EXPECT_EQ(c.food_bites_list, (rt::List{0, 2, 1}));
  // The file has no such list, so the loader has to make an entry of 0 for each food it keeps.
  EXPECT_EQ(c.food_y_list, (rt::List{0, 0, 0}));
  EXPECT_EQ(log.count("food_id_list"), 1) << "one line for the dropped foods";
}

TEST(MonsterLoad, AFloorFoodWithoutItsOtherEntriesStillLiesOnTheFloor) {
  SaveGame g;
  g.start();
  LogCapture log;
  control& c = load_from(g, "",
                         "food_id_list[0]=3\nfood_id_list[1]=4\nfood_pos_list[0]=0.9\nfood_date_list[0]=45672.1\n"
                         "food_date_list[1]=1e300\nfood_bites_list[0]=2\n");
  // Compared exactly with the date the load filled in, so the clock of the game must not move
  // between the two reads.
  const double now = g.w().clock.now();
  EXPECT_EQ(c.food_id_list, (rt::List{3, 4}));
  // The second food has no position and no bites, and its date is far out of range. It gets 0.5,
  // the present and 0, since the ids alone decide how many foods there are.
  EXPECT_EQ(c.food_pos_list, (rt::List{0.9, 0.5}));
  EXPECT_EQ(c.food_date_list, (rt::List{45672.1, now}));
  EXPECT_EQ(c.food_bites_list, (rt::List{2, 0}));
  EXPECT_EQ(c.food_y_list, (rt::List{0, 0}));
  // At least one line for each repaired list; the exact number is left open here.
  EXPECT_GE(log.count("food_pos_list"), 1);
  EXPECT_GE(log.count("food_date_list"), 1);
  EXPECT_GE(log.count("food_bites_list"), 1);
}

TEST(MonsterLoad, DroppingsKeepAKindForEveryPosition) {
  SaveGame g;
  g.start();
  LogCapture log;
  control& c = load_from(g, "",
                         "poop_pos_list[0]=0.1\npoop_pos_list[1]=0.2\npoop_pos_list[2]=0.3\n"
                         "poop_id_list[0]=1\npoop_id_list[1]=7\npoop_id_list[2]=0\npoop_id_list[3]=1\n");
  EXPECT_EQ(c.poop_pos_list, (rt::List{0.1, 0.2, 0.3}));
  // The unknown kind 7 becomes 0 in its place, so the third dropping keeps its own kind, and the
  // fourth kind goes because no position belongs to it. Both repairs share one log line.
  EXPECT_EQ(c.poop_id_list, (rt::List{1, 0, 0}));
  EXPECT_EQ(log.count("poop_id_list"), 1);
}

TEST(MonsterLoad, EatenFoodsThatAreNoFoodsAreDropped) {
  SaveGame g;
  g.start();
  LogCapture log;
  control& c = load_from(g, "",
                         "eaten_food_list[0]=1\neaten_food_list[1]=35\neaten_food_list[2]=2.5\n"
                         "eaten_food_list[3]=34\neaten_food_list[4]=0\n");
  // Id 35 and the fraction are removed and the rest close up in order. The ends of the catalogue,
  // 0 and 34, are both kept.
  EXPECT_EQ(c.eaten_food_list, (rt::List{1, 34, 0}));
  EXPECT_EQ(log.count("eaten_food_list"), 1);
}

TEST(MonsterLoad, DecksLoseCardsTheyCannotHoldAndFilledSlotsComeFirst) {
  SaveGame g;
  control& c0 = g.start();
  // Taken from the card table of the started game, not written as fixed ids, so the test still
  // holds when the table changes.
  const std::vector<double> ok = first_obtainable(c0, 3);
  const std::vector<double> spawn_only = first_obtainable(c0, 1, false);
  // Stops the test here if the table has too few cards, as the lines below index both lists
  // directly.
  ASSERT_EQ(ok.size(), 3u);
  ASSERT_EQ(spawn_only.size(), 1u);
  // Deck 0 mixes three good cards with four bad entries. Deck 1 holds two good cards with the
  // higher id first, so that any sorting of an untouched deck would show.
  const std::string beta = "deck[0,0]=" + rt::num_to_string(ok[0]) +
                           "\ndeck[0,1]=197\ndeck[0,2]=" + rt::num_to_string(ok[1]) +
                           "\ndeck[0,3]=" + rt::num_to_string(spawn_only[0]) +
                           "\ndeck[0,4]=" + rt::num_to_string(ok[2]) + "\ndeck[0,5]=-4\ndeck[0,6]=1.5\n" +
                           "deck[1,0]=" + rt::num_to_string(ok[2]) + "\ndeck[1,1]=" + rt::num_to_string(ok[0]) + "\n";
  LogCapture log;
  control& c = load_from(g, beta);
  // Only the set of cards in the first three slots is checked, not their order. The expected ids
  // already rise, so sorting the copy is enough to compare them.
  std::vector<double> filled(c.deck[0].begin(), c.deck[0].begin() + 3);
  std::sort(filled.begin(), filled.end());
  EXPECT_EQ(filled, ok);
  // An empty slot holds -1, and after the three cards no other value may remain.
  EXPECT_TRUE(std::all_of(c.deck[0].begin() + 3, c.deck[0].end(), [](double id) { return id == -1; }));
  // The unfinished key matches each slot of deck 0 and of no other deck.
  EXPECT_EQ(log.count("deck[0,"), 4) << "197, the spawn-only card, -4 and 1.5";
  // A deck the loader did not change keeps the order the player gave it.
  EXPECT_EQ(c.deck[1][0], ok[2]);
  EXPECT_EQ(c.deck[1][1], ok[0]);
}

TEST(MonsterLoad, ADeckWithASlotMissingFromTheFileClosesTheGap) {
  SaveGame g;
  control& c0 = g.start();
  const std::vector<double> ok = first_obtainable(c0, 2);
  LogCapture quiet;
  // Slots 0, 2, 3 and 4 are absent and count as empty, so the cards of slots 1 and 5 have to move
  // to slots 0 and 1.
  control& c = load_from(g, "deck[2,1]=" + rt::num_to_string(ok[0]) + "\ndeck[2,5]=" + rt::num_to_string(ok[1]) + "\n");
  std::vector<double> filled(c.deck[2].begin(), c.deck[2].begin() + 2);
  std::sort(filled.begin(), filled.end());
  EXPECT_EQ(filled, ok);
  EXPECT_TRUE(std::all_of(c.deck[2].begin() + 2, c.deck[2].end(), [](double id) { return id == -1; }));
}

TEST(MonsterLoad, SpawnOnlyCardsAreNeverOwnedAndOwnedCardsAreDiscovered) {
  SaveGame g;
  control& c0 = g.start();
  const std::vector<double> ok = first_obtainable(c0, 2);
  const double spawn_only = first_obtainable(c0, 1, false)[0];
  // Set before the load, because the load may raise the status of an owned card but must leave
  // this higher one as it is.
  c0.bullet_collection[std::size_t(ok[1])] = collection_status_collected;
  const std::string beta = "card_pool[" + rt::num_to_string(ok[0]) + "]=2\ncard_pool[" + rt::num_to_string(ok[1]) +
                           "]=1\ncard_pool[" + rt::num_to_string(spawn_only) + "]=3\n";
  LogCapture quiet;
  control& c = load_from(g, beta);
  EXPECT_EQ(c.card_pool[std::size_t(ok[0])], 2);
  // The file claims three copies. The count is cleared, and so the card is not marked as
  // discovered further down either.
  EXPECT_EQ(c.card_pool[std::size_t(spawn_only)], 0);
  EXPECT_EQ(c.bullet_collection[std::size_t(ok[0])], collection_status_discovered);
  EXPECT_EQ(c.bullet_collection[std::size_t(ok[1])], collection_status_collected) << "never lowered";
  EXPECT_EQ(c.bullet_collection[std::size_t(spawn_only)], collection_status_unknown);
}

// A value of the monster file at a bound of its range: the last valid value
// is kept without a word, the first invalid one (and a few far beyond) takes
// the loader's default, or the nearest bound where the game keeps the value
// in its range itself, with one log line.
struct BoundCase {
  const char* key;
  const char* raw;
  double expected;  // now: a date defaults to the present
  int log_lines;
};
void PrintTo(const BoundCase& k, std::ostream* os) { *os << k.key << "=" << k.raw; }
// A mark in the table, as the present is not known until the test runs. It must differ from every
// real expected value.
constexpr double now = -99;



class MonsterBounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(MonsterBounds, TheLastValidValueIsKeptAndTheFirstInvalidOneRefused) {
  const BoundCase& k = GetParam();
  SaveGame g;
  g.start();
  // An adult, so the vitals are not cut to an egg's maxima.
  const std::string adult = "mon_stat_id=40\nmon_stat_gen=2\n";
  LogCapture log;
  // The key under test comes after the adult lines. The mon_stat_gen cases therefore write that
  // key twice and rely on the later line being the one that counts.
  control& c = load_from(g, adult + k.key + "=" + k.raw + "\n");
  // If card 1 could not be owned, its count would be cleared for that reason and the card_pool[1]
  // cases would say nothing about the limit.
  ASSERT_EQ(c.bullet[1].is_unobtainable, 0) << "card 1 can be owned";
  EXPECT_EQ(stored_value(c, k.key), k.expected == now ? g.w().clock.now() : k.expected);
  // The closing bracket before the key and the space after it keep a longer key with the same
  // beginning out of the count.
  EXPECT_EQ(log.count(std::string("] ") + k.key + " "), k.log_lines);
}

// Short names for the table, where both limits equal 1000000000.
constexpr double count = save_limits::count;
constexpr double stat = save_limits::stat;

// The refused values show two repairs. mon_ele at 10001 goes back to its bound of 10000, and
// happiness at 1.25 to 1, but mon_stat_atk at 1000000001 falls to the default 0. Happiness at
// 1e999 is too large for a double and has no nearest bound, so it takes 0.5. mon_direction accepts
// only -1 and 1, so the 0 between them is refused. Experience may be negative down to the same
// size, while card experience may not.
INSTANTIATE_TEST_SUITE_P(
    Table, MonsterBounds,
    ::testing::Values(
        BoundCase{"mon_sel_deck", "2", 2, 0}, BoundCase{"mon_sel_deck", "3", 0, 1},
        BoundCase{"mon_sel_deck", "-1", 0, 1}, BoundCase{"mon_deck_unlocks", "2", 2, 0},
        BoundCase{"mon_deck_unlocks", "3", 0, 1}, BoundCase{"mon_deck_unlocks", "-1", 0, 1},
        BoundCase{"mon_wallpaper", "19", 19, 0}, BoundCase{"mon_wallpaper", "20", 0, 1},
        BoundCase{"mon_state", "2", 2, 0}, BoundCase{"mon_state", "3", 0, 1}, BoundCase{"mon_state", "-1", 0, 1},
        BoundCase{"mon_stat_gen", "1000000", save_limits::generation, 0},
        BoundCase{"mon_stat_gen", "1000001", 1, 1}, BoundCase{"mon_stat_gen", "0", 1, 1},
        BoundCase{"mon_stat_gen", "1.5", 1, 1}, BoundCase{"mon_stat_gen", "\"two\"", 1, 1},
        BoundCase{"mon_stat_happiness", "1", 1, 0}, BoundCase{"mon_stat_happiness", "0", 0, 0},
        BoundCase{"mon_stat_happiness", "1.25", 1, 1}, BoundCase{"mon_stat_happiness", "-0.5", 0, 1},
        BoundCase{"mon_stat_happiness", "1e999", 0.5, 1}, BoundCase{"mon_stat_hunger", "-3", 0, 1},
        BoundCase{"mon_stat_health", "12.5", 12.5, 0},
        BoundCase{"mon_stat_xp", "1000000000000", save_limits::experience, 0},
        BoundCase{"mon_stat_xp", "1000000000001", 0, 1},
        BoundCase{"mon_stat_xp", "-1000000000000", -save_limits::experience, 0},
        BoundCase{"mon_stat_xp", "-1e300", 0, 1}, BoundCase{"mon_stat_atk", "1000000000", stat, 0},
        BoundCase{"mon_stat_atk", "1000000001", 0, 1}, BoundCase{"mon_stat_atk", "-1", 0, 1},
        BoundCase{"mon_stat_gen_hp", "1e308", 0, 1}, BoundCase{"mon_stat_base_spd", "1000000000", stat, 0},
        BoundCase{"mon_ele[0]", "10000", 10000, 0}, BoundCase{"mon_ele[0]", "10001", 10000, 1},
        BoundCase{"mon_ele[5]", "-5", 0, 1}, BoundCase{"mon_pos", "1", 1, 0}, BoundCase{"mon_pos", "1.5", 1, 1},
        BoundCase{"mon_pos", "-0.5", 0, 1}, BoundCase{"mon_direction", "-1", -1, 0},
        BoundCase{"mon_direction", "0", 1, 1}, BoundCase{"mon_direction", "2", 1, 1},
        BoundCase{"mon_UID", "999999999", save_limits::uid, 0},
        BoundCase{"mon_training_stage[1]", "1000000000", count, 0}, BoundCase{"mon_training_stage[1]", "-1", 0, 1},
        BoundCase{"mon_training_stage[1]", "2.5", 0, 1}, BoundCase{"tournament_medals[2]", "1000000000", count, 0},
        BoundCase{"tournament_medals[2]", "1000000001", 0, 1}, BoundCase{"card_pool[1]", "1000000000", count, 0},
        BoundCase{"card_pool[1]", "1000000001", 0, 1}, BoundCase{"card_pool[1]", "1.5", 0, 1},
        BoundCase{"card_pool_xp[1]", "1000000000000", save_limits::experience, 0},
        BoundCase{"card_pool_xp[1]", "-1", 0, 1}, BoundCase{"mon_negative_time_warnings", "-1", 0, 1},
        BoundCase{"mon_gift_state", "0.5", 0, 1}, BoundCase{"stat_change_tick_counter", "1000000000", count, 0},
        BoundCase{"stat_change_tick_counter", "1000000001", 0, 1},
        BoundCase{"mon_date_birth", "1e300", now, 1}, BoundCase{"mon_date_last_active", "-5", now, 1},
        BoundCase{"last_daily_reward_date", "inf", now, 1}),
    [](const auto& info) { return key_value_case_name(info.param.key, info.param.raw); });

// The number 12 is good in one array and bad in the other: the evolution path keeps it, while the
// card backs end at 11. The fallback differs too, -1 for the path and 0 for a card back.
TEST(MonsterLoad, BadIdsInArraysTakeTheirDefaults) {
  SaveGame g;
  g.start();
  LogCapture log;
  control& c = load_from(g,
                         "mon_evo_path[2]=77\nmon_evo_path[3]=12\nmon_deck_card_back[1]=12\n"
                         "mon_deck_card_back[2]=11\n");
  EXPECT_EQ(c.mon_evo_path[2], -1);
  EXPECT_EQ(c.mon_evo_path[3], 12);
  EXPECT_EQ(c.mon_deck_card_back[1], 0);
  EXPECT_EQ(c.mon_deck_card_back[2], 11);
  EXPECT_EQ(log.count("mon_evo_path[2]"), 1);
  EXPECT_EQ(log.count("mon_deck_card_back[1]"), 1);
}

TEST(MonsterLoad, TheSpeciesOfBetaCountsAndAlphaStandsInWhenItIsGone) {
  struct Case {
    const char* alpha;
    const char* beta;
    double species;
  };
  // In order: beta wins over alpha, alpha fills in for a missing beta and for an impossible one,
  // and 0 remains when neither gives a usable species.
  const Case cases[] = {
      {"mon_stat_id=12\n", "mon_stat_id=20\n", 20},
      {"mon_stat_id=12\n", "", 12},
      {"mon_stat_id=12\n", "mon_stat_id=500\n", 12},
      {"", "", 0},
      {"mon_stat_id=-3\n", "", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.alpha) + "|" + k.beta);
    SaveGame g;
    control& c = g.start();
    // Starts at 0, so that a 20 or 12 found there after the load was put there by it.
    c.monster_file_id[2] = 0;
    g.put("save2.ini", mark + "[alpha]\n" + k.alpha + "[beta]\n" + k.beta);
    LogCapture quiet;
    load_monster_file(c, g.w(), 2);
    EXPECT_EQ(c.mon_stat_id, k.species);
    EXPECT_EQ(c.monster_file_id[2], k.species);
    EXPECT_EQ(c.mon_file_id, 2);
  }
}

TEST(MonsterLoad, ASlotOutsideTheSevenLoadsTheLastActiveOne) {
  SaveGame g;
  control& c = g.start();
  c.monster_file_id[4] = 0;
  // The 44 identifies this file: reading it back proves that slot 4 was loaded and not just noted
  // as the active slot.
  g.put("save4.ini", mark + "[beta]\nmon_stat_xp=44\n");
  c.last_mon_file_id = 4;
  LogCapture quiet;
  // The values just below and just above the slots 0 to 6, one between two slots, and one far too
  // large to be turned into an index.
  for (double slot : {-1.0, 7.0, 3.5, 1e300}) {
    load_monster_file(c, g.w(), slot);
    EXPECT_EQ(c.mon_file_id, 4) << slot;
    EXPECT_EQ(c.mon_stat_xp, 44) << slot;
  }
  // Now the fallback is out of range as well, so the load has to settle on slot 0 and correct the
  // stored number, with one line about it.
  c.last_mon_file_id = 12;
  quiet.clear();
  LogCapture log;
  load_monster_file(c, g.w(), -1);
  EXPECT_EQ(c.mon_file_id, 0);
  EXPECT_EQ(c.last_mon_file_id, 0);
  EXPECT_EQ(log.count("last_mon_file_id"), 1);
}

TEST(MonsterLoad, MissingKeysTakeTheLoadersDefaults) {
  SaveGame g;
  g.start();
  LogCapture quiet;
  control& c = load_from(g, "");
  // Hides the mark of the same name used by the bounds table; here it is the real time of the
  // game's clock.
  const double now = g.w().clock.now();
  // The loader's defaults, which differ from a fresh egg's in places.
  EXPECT_EQ(c.mon_stat_atk, 0);
  EXPECT_EQ(c.mon_stat_happiness, 0.5);
  EXPECT_EQ(c.mon_stat_gen, 1);
  EXPECT_EQ(c.mon_pos, 0.5);
  EXPECT_EQ(c.mon_direction, 1);
  EXPECT_EQ(c.mon_date_birth, now);
  EXPECT_EQ(c.mon_date_hatch, now);
  EXPECT_EQ(c.last_daily_reward_date, now);
  EXPECT_EQ(c.deck[2][15], -1);
  EXPECT_EQ(c.mon_evo_path[8], -1);
}

TEST(MonsterLoad, TheHatchDateDefaultsToTheBirthDateRead) {
  SaveGame g;
  g.start();
  LogCapture quiet;
  // Only the birth date is given, so the loader must have read it before it picks the default for
  // the hatch date. With neither in the file, both are the present, as the test above checks.
  control& c = load_from(g, "mon_date_birth=45600.25\n");
  EXPECT_EQ(c.mon_date_hatch, 45600.25);
}

}  // namespace
}  // namespace vpet
