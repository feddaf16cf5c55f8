/*
 * Tests give_item from the rolls to the stock, the received-item lists and the dialog. A random
 * kind is rolled first, then a rarity if none was passed, then the item itself; a given id skips
 * the rolls. The result is 1 for a grant, 0 when the kind roll misses without a guarantee, and -1
 * when the request cannot be granted. Many tests script the generator's raw values in the order
 * they are used, so one draw more or less shifts the rest and shows in the result or the draw
 * count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "state/dialog_requests.h"
#include "state/item_grants.h"
#include "state/pick_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::Draw;
using test::PickGame;
using test::roll;
using test::script_draws;

// Gives the bottom of the range when used for a pick, such as 5 for common money.
const std::uint64_t lowest = rt::Random::raw_for_irandom(0, 1e9);
const std::uint64_t fail = rt::Random::raw_for_irandom(10000, 10000);

std::vector<std::uint64_t> rolls(std::initializer_list<std::uint64_t> ks) {
  std::vector<std::uint64_t> raw;
  for (auto k : ks) raw.push_back(rt::Random::raw_for_irandom(k, 10000));
  return raw;
}
std::vector<std::uint64_t> operator+(std::vector<std::uint64_t> a, const std::vector<std::uint64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The rarity roll makes up to five draws, for rarity 5 down to rarity 1. Failing them all leaves
// rarity 0, before any floor is applied.
const std::vector<std::uint64_t> all_rolls_fail = {fail, fail, fail, fail, fail};

// A draw passes when it is equal to its threshold or below. In the third case 1001 misses 1000, 51
// misses 50 and 2000 just meets 2000, so the kind is food.
TEST(ItemGrants, KindRollTakesTheFirstKindWhoseDrawPasses) {
  const struct {
    double factor;
    std::vector<std::uint64_t> kind_draws;
    double kind;
  } cases[] = {
      // Thresholds 1000 card, 50 wallpaper, 2000 food, 1000 money.
      {1, rolls({1000}), item_type_card},
      {1, rolls({1001, 50}), item_type_wallpaper},
      {1, rolls({1001, 51, 2000}), item_type_food},
      {1, rolls({1001, 51, 2001, 1000}), item_type_money},
      // Twice the factor, twice the thresholds.
      {2, rolls({2000}), item_type_card},
      {2, rolls({2001, 100}), item_type_wallpaper},
      {2, rolls({2001, 101, 4001, 2000}), item_type_money},
      // A factor of 0: each kind only on a draw of exactly 0.
      {0, rolls({0}), item_type_card},
      {0, rolls({1, 0}), item_type_wallpaper},
      {0, rolls({1, 1, 0}), item_type_food},
      {0, rolls({1, 1, 1, 0}), item_type_money},
  };
  for (const auto& cs : cases) {
    PickGame g;
    g.w.rng.script(cs.kind_draws + all_rolls_fail);
    EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 0, cs.factor), 1) << "factor " << cs.factor;
    ASSERT_EQ(g.c.item_drop_type_list.size(), 1u);
    EXPECT_EQ(g.c.item_drop_type_list[0], cs.kind) << "factor " << cs.factor;
  }
}

// An earlier entry and a running display time are planted first, so the test can tell that a miss
// leaves them alone. It costs the four kind draws and nothing more, as no rarity or item is
// rolled.
TEST(ItemGrants, KindRollMissWithoutGuaranteeGrantsAndShowsNothing) {
  PickGame g;
  add_received_item(g.c, item_type_money, 5, 0);
  g.c.droped_item_list_time = 100;
  const double money = g.c.money;
  const auto before = g.w.rng.draws();
  g.w.rng.script(rolls({1001, 51, 2001, 1001}));
  EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 0, 1), 0);
  EXPECT_EQ(g.draws_since(before), 4u);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_money});
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{5});
  EXPECT_EQ(g.c.droped_item_list_time, 100);
  EXPECT_EQ(g.c.money, money);
  EXPECT_EQ(g.c.dialog_screen, 0);
  EXPECT_TRUE(g.c.dialog_screen_map.empty());
}

TEST(ItemGrants, KindRollMissWithGuaranteeGrantsMoney) {
  PickGame g;
  g.w.rng.script(rolls({10000, 10000, 10000, 10000}) + all_rolls_fail + std::vector<std::uint64_t>{lowest});
  EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 1, 1), 1);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_money});
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{5});
}

// With nothing left to unlock, the wallpaper step must not use up a draw. If it did, the 50 would
// meet its threshold of 50 and the kind would be wallpaper. The total is 2 kind draws, 5 rarity
// draws and 1 pick.
TEST(ItemGrants, KindRollSkipsTheWallpaperDrawWhenEveryWallpaperIsOwned) {
  PickGame g;
  for (double& u : g.c.wallpaper_unlocks) u = 1;
  const auto before = g.w.rng.draws();
  // The second draw is the food's: 50 passes its threshold of 2000.
  g.w.rng.script(rolls({1001, 50}) + all_rolls_fail + std::vector<std::uint64_t>{lowest});
  EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 0, 1), 1);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_food});
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{0});
  EXPECT_EQ(g.draws_since(before), 2u + 5u + 1u);
}

// With the factor of 1.2 the four thresholds become 1200, 60, 2400 and 1200. The first game meets
// the card threshold exactly, and the second misses each of the four by one.
TEST(ItemGrants, MedalDropRateRaisesEveryThreshold) {
  PickGame g;
  g.c.mon_medal_effects[0] = 100;  // factor 1.2
  g.w.rng.script(rolls({1200}) + all_rolls_fail);
  EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 0, 1), 1);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_card});

  PickGame h;
  h.c.mon_medal_effects[0] = 100;
  h.w.rng.script(rolls({1201, 61, 2401, 1201}));
  EXPECT_EQ(give_item(h.c, h.w, item_type_random, -1, -1, 0, 1), 0);
}

// Each draw is compared with the threshold of its own rarity, from 5 downwards, and the first pass
// ends the roll. With medal 100 the thresholds are 12, 120, 360, 840 and 1800, so 13, 121, 361 and
// 841 each miss by one and 1800 gives rarity 1. A negative threshold cannot be met, since draws
// start at 0. Floors that come with higher factors are applied to the result afterwards.
TEST(ItemGrants, RarityRollBounds) {
  const struct {
    double factor, medal;
    std::vector<std::uint64_t> draws;
    double rarity;
  } cases[] = {
      // Factor 1: thresholds 10, 100, 300, 700, 1500.
      {1, 0, rolls({10}), 5},
      {1, 0, rolls({11, 100}), 4},
      {1, 0, rolls({11, 101, 300}), 3},
      {1, 0, rolls({11, 101, 301, 700}), 2},
      {1, 0, rolls({11, 101, 301, 701, 1500}), 1},
      {1, 0, rolls({11, 101, 301, 701, 1501}), 0},
      {1, 100, rolls({12}), 5},
      {1, 100, rolls({13, 121, 361, 841, 1800}), 1},
      // Factor 2: -90, 0, 1300, 750, 3500; a common result becomes uncommon.
      {2, 0, rolls({0, 0}), 4},
      {2, 0, rolls({0, 1, 1300}), 3},
      {2, 0, rolls({0, 1, 1301, 750}), 2},
      {2, 0, rolls({0, 1, 1301, 751, 3501}), 1},
      // Factor 2.5 (the 2048 goal): at least uncommon, never 4 or 5.
      {2.5, 0, rolls({0, 0, 0}), 3},
      {2.5, 0, rolls({0, 0, 1801, 776, 4501}), 1},
      // Factor 3: anything below rare becomes rare.
      {3, 0, rolls({0, 0, 2301, 801, 5500}), 2},
      {3, 0, rolls({0, 0, 2300}), 3},
      // Factor 0.5: 60, 150, -200, 675, 500.
      {0.5, 0, rolls({60}), 5},
      {0.5, 0, rolls({61, 150}), 4},
      {0.5, 0, rolls({61, 151, 0, 676, 500}), 1},
      {0.5, 0, rolls({61, 151, 0, 676, 501}), 0},
      // A factor of 20 counts as 10: rare's threshold is 9300, not 19300.
      {20, 0, rolls({0, 0, 9301, 1151, 10000}), 2},
  };
  // The smallest amount of each rarity, indexed by rarity. It matches only if the lowest draw
  // lands on the amount pick, so it also shows that the roll stopped where expected.
  const double base_amount[] = {5, 10, 30, 50, 250, 1250};
  for (const auto& cs : cases) {
    PickGame g;
    g.c.mon_medal_effects[0] = cs.medal;
    g.w.rng.script(cs.draws + std::vector<std::uint64_t>{lowest});
    EXPECT_EQ(give_item(g.c, g.w, item_type_money, -1, -1, 1, cs.factor), 1);
    ASSERT_EQ(g.c.item_drop_rarity_list.size(), 1u);
    EXPECT_EQ(g.c.item_drop_rarity_list[0], cs.rarity) << "factor " << cs.factor << " draws " << cs.draws.size();
    EXPECT_EQ(g.c.item_drop_id_list[0], base_amount[int(cs.rarity)]);
  }
}

// Each pair is the drawn number and the top of its range. The amount is a base plus steps: rarity
// 4 pays 250 plus 100 for each point, so 1 gives 350 and 10 gives 1250. Passing the rarity skips
// its roll, which leaves one draw.
TEST(ItemGrants, MoneyAmountByRarity) {
  const struct {
    double rarity;
    Draw draw;
    double amount;
  } cases[] = {
      {0, {0, 5}, 5},    {0, {5, 5}, 10},     {1, {0, 20}, 10},     {1, {20, 20}, 30},
      {2, {1, 4}, 35},   {2, {4, 4}, 50},     {3, {1, 4}, 100},     {3, {4, 4}, 250},
      {4, {1, 10}, 350}, {4, {10, 10}, 1250}, {5, {0, 10}, 1250},   {5, {10, 10}, 6250},
  };
  for (const auto& cs : cases) {
    PickGame g;
    const double money = g.c.money;
    const double earned = g.c.statistics_global[TotalMoneyEarned];
    const auto before = g.w.rng.draws();
    script_draws(g.w.rng, {cs.draw});
    EXPECT_EQ(give_item(g.c, g.w, item_type_money, -1, cs.rarity, 1, 1), 1);
    EXPECT_EQ(g.draws_since(before), 1u);
    EXPECT_EQ(g.c.money, money + cs.amount) << "rarity " << cs.rarity;
    EXPECT_EQ(g.c.statistics_global[TotalMoneyEarned], earned + cs.amount);
    // A picked amount keeps the rarity it was picked for.
    EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{cs.rarity});
  }
}

// An amount passed as the id is paid as it is, without a draw, and the passed rarity is ignored.
// The upper bounds are inclusive: 10 is still rarity 0 and 11 is rarity 1. So a given 1250 records
// 4, while the same sum picked for rarity 5 records 5.
TEST(ItemGrants, GivenMoneyRecordsItsRarityByAmount) {
  const struct {
    double amount, rarity;
  } cases[] = {{0, 0},  {5, 0},   {10, 0},  {11, 1},   {30, 1},   {31, 2},
               {50, 2}, {51, 3},  {250, 3}, {251, 4},  {1250, 4}, {1251, 5}};
  for (const auto& cs : cases) {
    for (double passed : {-1.0, 0.0, 3.0}) {
      PickGame g;
      const auto before = g.w.rng.draws();
      EXPECT_EQ(give_item(g.c, g.w, item_type_money, cs.amount, passed, 1, 1), 1);
      EXPECT_EQ(g.draws_since(before), 0u);
      EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{cs.rarity}) << cs.amount << " passed " << passed;
      EXPECT_EQ(g.c.item_drop_id_list, rt::List{cs.amount});
    }
  }
}

// Foods, wallpapers and card backs record their own rarity whatever was passed, as wallpaper 1
// shows with 4 passed and 2 recorded. A card uses its own only when -1 is passed. The factor of 0
// has no effect because nothing is rolled.
TEST(ItemGrants, GivenItemsLandInTheirStockWithTheirRecordedRarity) {
  const struct {
    double kind, id, passed, recorded;
  } cases[] = {
      {item_type_food, 3, 0, 1},       {item_type_food, 22, -1, 5},   {item_type_wallpaper, 5, 0, 3},
      {item_type_wallpaper, 1, 4, 2},  {item_type_card_back, 11, 0, 4}, {item_type_card, 61, -1, 1},
      // Evolution and pack cards are recorded as common; a passed rarity stays.
      {item_type_card, 61, 0, 0},      {item_type_card, 133, 2, 2},
  };
  for (const auto& cs : cases) {
    PickGame g;
    const auto before = g.w.rng.draws();
    const std::size_t i = std::size_t(cs.id);
    // Card ids in the table go up to 133 but food_amount is shorter, so the index is capped to
    // stay inside it. The value is only used for food.
    const double food_before = g.c.food_amount[std::min<std::size_t>(i, g.c.food_amount.size() - 1)];
    const double pool_before = g.c.card_pool[i];
    EXPECT_EQ(give_item(g.c, g.w, cs.kind, cs.id, cs.passed, 1, 0), 1);
    EXPECT_EQ(g.draws_since(before), 0u);
    EXPECT_EQ(g.c.item_drop_type_list, rt::List{cs.kind});
    EXPECT_EQ(g.c.item_drop_id_list, rt::List{cs.id});
    EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{cs.recorded}) << "kind " << cs.kind << " id " << cs.id;
    EXPECT_EQ(g.c.droped_item_list_time, 350);
    if (cs.kind == item_type_food) {
      EXPECT_EQ(g.c.food_amount[i], food_before + 1);
      EXPECT_EQ(g.c.new_food_list.back(), cs.id);
    } else if (cs.kind == item_type_wallpaper) {
      EXPECT_EQ(g.c.wallpaper_unlocks[i], 1);
    } else if (cs.kind == item_type_card_back) {
      EXPECT_EQ(g.c.card_back_unlocks[i], 1);
    } else {
      EXPECT_EQ(g.c.card_pool[i], pool_before + 1);
      EXPECT_EQ(g.c.card_pool_new[i], 1);
    }
  }
}

// A card seen for the first time frees its cached surface and resets the entry to -1, because the
// old face was drawn for an unknown card.
TEST(ItemGrants, CardGrantDiscoversTheCardAndRedrawsItsFace) {
  PickGame g;
  const int face = g.w.gfx.surface_create(8, 8);
  ASSERT_GE(face, 0);
  g.c.bullet_collection[61] = collection_status_unknown;
  g.c.card_surface[61] = face;
  give_item(g.c, g.w, item_type_card, 61, -1, 1, 1);
  EXPECT_EQ(g.c.bullet_collection[61], collection_status_discovered);
  EXPECT_EQ(g.c.card_surface[61], -1);
  EXPECT_FALSE(g.w.gfx.surface_exists(face));

  // A card already known keeps its status and its face.
  const int face2 = g.w.gfx.surface_create(8, 8);
  g.c.bullet_collection[62] = collection_status_collected;
  g.c.card_surface[62] = face2;
  give_item(g.c, g.w, item_type_card, 62, -1, 1, 1);
  EXPECT_EQ(g.c.bullet_collection[62], collection_status_collected);
  EXPECT_EQ(g.c.card_surface[62], face2);
  EXPECT_TRUE(g.w.gfx.surface_exists(face2));
}

// The rarity is passed as 0, so the roll and its floors are skipped and the single draw picks the
// card.
TEST(ItemGrants, FloorsApplyOnlyAfterARoll) {
  // The developer key: a common card with a factor of 2 stays common.
  PickGame g;
  const auto before = g.w.rng.draws();
  g.w.rng.script({lowest});
  EXPECT_EQ(give_item(g.c, g.w, item_type_card, -1, 0, 1, 2), 1);
  EXPECT_EQ(g.draws_since(before), 1u);
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{1});
  EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{0});
}

// Five failed draws give rarity 0, which is raised to 3 for a wallpaper. The last draw is 2 in a
// range of 0 to 5, which selects the third of wallpapers 5 to 10, number 7.
TEST(ItemGrants, RandomWallpaperIsAtLeastSuperRare) {
  PickGame g;
  const auto before = g.w.rng.draws();
  // Kind wallpaper, every rarity draw failing: rarity 3, one of 5..10 unowned.
  g.w.rng.script(rolls({1001, 50}) + all_rolls_fail + std::vector<std::uint64_t>{rt::Random::raw_for_irandom(2, 5)});
  EXPECT_EQ(give_item(g.c, g.w, item_type_random, -1, -1, 0, 1), 1);
  EXPECT_EQ(g.draws_since(before), 8u);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_wallpaper});
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{7});
  EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{3});
  EXPECT_EQ(g.c.wallpaper_unlocks[7], 1);
}

// The first roll fails throughout and ends at rarity 3, where all wallpapers are owned, so a
// second roll is made for food. Its rarity-5 threshold is 10, where the medal factor would make it
// 20. A draw of 15 therefore misses, the next four fail too, and the food still comes out at
// rarity 3. A draw of 10 passes and ends the second roll after one draw.
TEST(ItemGrants, WallpaperWithNoneLeftBecomesFoodOfAReRolledRarity) {
  const struct {
    std::uint64_t reroll_first;  // the rarity-5 draw of the second roll
    double food, rarity;
    std::uint64_t draws;
  } cases[] = {
      // 15 passes rarity 5 only with the medal factor, which the second roll leaves out.
      {15, 15, 3, 5 + 5 + 1},
      // 10 passes: the lone legendary food, picked without a draw.
      {10, 22, 5, 5 + 1},
  };
  for (const auto& cs : cases) {
    PickGame g;
    g.c.mon_medal_effects[0] = 500;  // a medal factor of 2
    for (int i = 5; i <= 10; ++i) g.c.wallpaper_unlocks[std::size_t(i)] = 1;
    const auto before = g.w.rng.draws();
    g.w.rng.script(all_rolls_fail + rolls({cs.reroll_first, 10000, 10000, 10000, 10000}) +
                   std::vector<std::uint64_t>{lowest});
    EXPECT_EQ(give_item(g.c, g.w, item_type_wallpaper, -1, -1, 1, 1), 1);
    EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_food});
    EXPECT_EQ(g.c.item_drop_id_list, rt::List{cs.food});
    EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{cs.rarity});
    EXPECT_EQ(g.draws_since(before), cs.draws);
  }
}

// Moves the foods of rarity 4 away so that none can be picked. The fallback pays money of the same
// rarity, and its draw of 3 gives 250 + 3 * 100 = 550.
TEST(ItemGrants, FoodOfARarityWithoutFoodsBecomesMoney) {
  PickGame g;
  for (auto& f : g.c.food)
    if (f.rarity == 4) f.rarity = 3;
  const double money = g.c.money;
  const auto before = g.w.rng.draws();
  script_draws(g.w.rng, {{3, 10}});
  EXPECT_EQ(give_item(g.c, g.w, item_type_food, -1, 4, 1, 1), 1);
  EXPECT_EQ(g.draws_since(before), 1u);
  EXPECT_EQ(g.c.item_drop_type_list, rt::List{item_type_money});
  EXPECT_EQ(g.c.item_drop_id_list, rt::List{550});
  EXPECT_EQ(g.c.item_drop_rarity_list, rt::List{4});
  EXPECT_EQ(g.c.money, money + 550);
}

// Unlike food, a card request has no fallback: it returns -1 and leaves the card pool, lists,
// timer and dialog as they were, even with the guarantee set.
TEST(ItemGrants, CardOfARarityWithoutCardsGrantsNothing) {
  PickGame g;
  const std::vector<double> pool = g.c.card_pool;
  EXPECT_EQ(give_item(g.c, g.w, item_type_card, -1, 5, 1, 1), -1);
  EXPECT_TRUE(g.c.item_drop_type_list.empty());
  EXPECT_EQ(g.c.droped_item_list_time, 0);
  EXPECT_EQ(g.c.dialog_screen, 0);
  EXPECT_EQ(g.c.card_pool, pool);
}

// The grant itself succeeds in all four cases. Only the dialog and its menu delay depend on both
// flags being 0.
TEST(ItemGrants, ItemsReceivedDialogOpensOnlyOverTheBareScreen) {
  const struct {
    double in_game, dialog_up;
    bool opens;
  } cases[] = {{0, 0, true}, {1, 0, false}, {0, 1, false}, {1, 1, false}};
  for (const auto& cs : cases) {
    PickGame g;
    g.c.boIsingame = cs.in_game;
    g.c.dialog_screen = cs.dialog_up;
    g.c.menu_changed_delay = 0;
    EXPECT_EQ(give_item(g.c, g.w, item_type_money, 10, -1, 1, 1), 1);
    EXPECT_EQ(g.c.dialog_screen_map.has("type"), cs.opens) << cs.in_game << "," << cs.dialog_up;
    if (cs.opens) {
      EXPECT_EQ(g.c.dialog_screen_map.num("type"), dialog_items_received);
      EXPECT_EQ(g.c.dialog_screen_map.text("message", "?"), "");
      EXPECT_EQ(g.c.dialog_screen, 1);
      EXPECT_EQ(g.c.menu_changed_delay, 10);
    } else {
      EXPECT_EQ(g.c.menu_changed_delay, 0);
    }
  }
}

// The three received lists run in parallel, so each grant appends one entry to all of them. The
// message set in between must survive, because later grants may not open the dialog anew.
TEST(ItemGrants, LaterGrantsJoinTheOpenDialog) {
  PickGame g;
  give_item(g.c, g.w, item_type_money, 10, -1, 1, 1);
  g.c.dialog_screen_map.set("message", "Daily Goal Complete");
  give_item(g.c, g.w, item_type_food, 3, -1, 1, 1);
  give_item(g.c, g.w, item_type_card, 61, -1, 1, 1);
  EXPECT_EQ(g.c.dialog_screen_map.text("message"), "Daily Goal Complete");
  EXPECT_EQ(g.c.item_drop_type_list, (rt::List{item_type_money, item_type_food, item_type_card}));
  EXPECT_EQ(g.c.item_drop_id_list, (rt::List{10, 3, 61}));
  EXPECT_EQ(g.c.item_drop_rarity_list, (rt::List{0, 1, 1}));
  EXPECT_EQ(received_item_count(g.c), 3);
  clear_received_items(g.c);
  EXPECT_EQ(received_item_count(g.c), 0);
  EXPECT_TRUE(g.c.item_drop_id_list.empty() && g.c.item_drop_rarity_list.empty());
}

// Covers kinds that cannot be granted, ids past the end, a fractional id and numbers that are not
// finite. The guarantee is set in each case and must not turn a refused request into money.
TEST(ItemGrants, UngrantableRequestsAreRefusedWithALogLine) {
  const struct {
    double kind, id;
  } cases[] = {
      {item_type_egg, 0},  {item_type_booster_pack, 0}, {item_type_deck_slot, 1}, {9, 0},
      {item_type_card, 0},  // spawn-only
      {item_type_card, 197}, {item_type_food, 35}, {item_type_wallpaper, 1.5}, {item_type_card_back, 12},
      {item_type_card_back, -1},  // sleeves come by id only
      {item_type_money, INFINITY}, {NAN, 0}, {item_type_food, NAN},
  };
  for (const auto& cs : cases) {
    PickGame g;
    LogCapture log;
    const double money = g.c.money;
    EXPECT_EQ(give_item(g.c, g.w, cs.kind, cs.id, 0, 1, 1), -1) << cs.kind << " " << cs.id;
    EXPECT_TRUE(g.c.item_drop_type_list.empty());
    EXPECT_EQ(g.c.money, money);
    EXPECT_EQ(g.c.dialog_screen, 0);
    EXPECT_GE(log.lines().size(), 1u) << cs.kind << " " << cs.id;
  }
}

}  // namespace
}  // namespace vpet
