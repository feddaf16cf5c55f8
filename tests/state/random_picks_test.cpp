#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <vector>

#include "state/dialog_requests.h"
#include "state/pick_fixture.h"
#include "state/random_picks.h"
#include "support/catalogue_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::BuiltTables;
using test::PickGame;
using test::roll;
using test::script_draws;

// Raw draws that make irandom of any bound up to a billion answer its
// lowest or its highest value.
const std::uint64_t lowest = rt::Random::raw_for_irandom(0, 1e9);
const std::uint64_t highest = ~std::uint64_t{0};

TEST(RandomPicks, FoodIsDrawnUniformlyAmongItsRarity) {
  BuiltTables t;
  // Rarity 0 holds foods 0, 1 and 2.
  for (std::uint64_t k = 0; k < 3; ++k) {
    rt::Random rng;
    script_draws(rng, {{k, 2}});
    EXPECT_EQ(get_random_food(t.cat, rng, 0), double(k));
  }
  rt::Random rng;
  script_draws(rng, {{1, 1}});
  EXPECT_EQ(get_random_food(t.cat, rng, 4), 34);  // foods 21 and 34
}

TEST(RandomPicks, FoodWithALoneOrNoCandidateMakesNoDraw) {
  BuiltTables t;
  rt::Random rng;
  const auto before = rng.draws();
  EXPECT_EQ(get_random_food(t.cat, rng, 5), 22);
  EXPECT_EQ(get_random_food(t.cat, rng, 6), -1);
  EXPECT_EQ(get_random_food(t.cat, rng, -1), -1);
  EXPECT_EQ(rng.draws(), before);
}

TEST(RandomPicks, BiasedCardWeights) {
  BuiltTables t;
  const struct {
    double c1, c2, nature, card, weight;
  } cases[] = {
      // Fire and Fire, aggressive: a Fire attack card alone 200, Water defence 0.
      {1, 1, 1, 1, 200}, {1, 1, 1, 20, 0},
      // The same monster, a foil Fire attack card: a tenth.
      {1, 1, 1, 153, 20},
      // No leading element: a card without a second element weighs 30 more,
      // 10 more again when the second class is empty too; no opposites.
      {0, 0, 0, 1, 90}, {0, 0, 0, 164, 50}, {0, 2, 0, 1, 80}, {0, 2, 0, 2, 120},
      // Fire, defensive: a Fire defence card gains its type.
      {1, 0, 2, 19, 170},
      // Fire and Earth: 164 (Fire, Wind) loses 10 for Wind against Earth.
      {1, 3, 0, 164, 90},
      // Fire and Light, aggressive: 191 (Water, Dark) loses 30 and 10.
      {1, 6, 1, 191, 40},
      // Water and Fire, balanced: Water defence card 20.
      {2, 1, 0, 20, 50 + 50 + 30 + 0 - 20},
  };
  for (const auto& c : cases) {
    const CardJudge asker(c.c1, c.c2, c.nature, 3);
    EXPECT_DOUBLE_EQ(random_card_weight(t.st, asker, t.cat.bullet[std::size_t(c.card)], 1, 0), c.weight)
        << "classes " << c.c1 << "/" << c.c2 << " nature " << c.nature << " card " << c.card;
  }
}

TEST(RandomPicks, UnbiasedWeightsAndTheEnergyLimit) {
  BuiltTables t;
  const CardJudge asker(1, 1, 1, 3);
  const struct {
    double card, bias, limit, weight;
  } cases[] = {
      {1, 0, 0, 10}, {153, 0, 0, 1},
      // Card 109 costs 12: a limit of 11 (or 11.9) keeps it out, below 1 means none.
      {109, 0, 11, 0}, {109, 0, 11.9, 0}, {109, 0, 12, 10}, {109, 0, 0.5, 10}, {109, 1, 11, 0},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(random_card_weight(t.st, asker, t.cat.bullet[std::size_t(c.card)], c.bias, c.limit), c.weight)
        << "card " << c.card << " limit " << c.limit;
}

TEST(RandomPicks, CardDrawWalksTheWeightsInCatalogueOrder) {
  BuiltTables t;
  const CardJudge asker(1, 1, 1, 3);
  // Rarity 4 defence cards, unbiased: 137, 159, 161, 169 weigh 10, the foil
  // 170 weighs 1: a draw 0..40.
  const struct {
    std::uint64_t x;
    double card;
  } cases[] = {{0, 137}, {9, 137}, {10, 159}, {19, 159}, {20, 161}, {30, 169}, {39, 169}, {40, 170}};
  for (const auto& c : cases) {
    rt::Random rng;
    script_draws(rng, {{c.x, 40}});
    const auto before = rng.draws();
    EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 4, card_type_defense, 0, 0), c.card) << c.x;
    EXPECT_EQ(rng.draws() - before, 1u);
  }
}

TEST(RandomPicks, CardDrawHonoursTheEnergyLimit) {
  BuiltTables t;
  const CardJudge asker(0, 0, 0, 3);
  // With a limit of 19 only 159 and 161 (cost 18) remain: a draw 0..19.
  rt::Random rng;
  script_draws(rng, {{9, 19}});
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 4, card_type_defense, 0, 19), 159);
  script_draws(rng, {{10, 19}});
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 4, card_type_defense, 0, 19), 161);
  // An AI limited to 11 never draws a card costing 12 or more.
  rng.seed(7);
  for (int i = 0; i < 300; ++i) {
    const double card = get_random_card(t.cat, t.st, rng, asker, -1, -1, 1, 11);
    ASSERT_GE(card, 0);
    EXPECT_LE(t.cat.bullet[std::size_t(card)].energy_cost, 11) << card;
  }
}

TEST(RandomPicks, CardWithALoneOrNoCandidateMakesNoDraw) {
  BuiltTables t;
  const CardJudge asker(0, 0, 0, 3);
  rt::Random rng;
  const auto before = rng.draws();
  // Of the super rare speed cards only 164 costs 3 or less.
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 3, card_type_speed, 1, 3.5), 164);
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 4, card_type_speed, 1, 0), -1);  // only spawn-only ones
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 5, -1, 0, 0), -1);
  EXPECT_EQ(get_random_card(t.cat, t.st, rng, asker, 4, -1, 1, 9), -1);
  EXPECT_EQ(rng.draws(), before);
}

TEST(RandomPicks, CardNeverUnobtainableNorSuperFoil) {
  BuiltTables t;
  t.cat.bullet[137].is_super_foil = 1;
  for (double bias : {0.0, 1.0}) {
    rt::Random rng;
    rng.script({lowest});
    // 137 is gone: 159 is the first candidate.
    EXPECT_EQ(get_random_card(t.cat, t.st, rng, CardJudge(), 4, card_type_defense, bias, 0), 159);
    rng.seed(3);
    for (int i = 0; i < 500; ++i) {
      const double card = get_random_card(t.cat, t.st, rng, CardJudge(2, 5, 1, 6), -1, -1, bias, 0);
      ASSERT_GE(card, 0);
      EXPECT_EQ(t.cat.bullet[std::size_t(card)].is_unobtainable, 0) << card;
      EXPECT_NE(card, 137);
    }
  }
}

std::map<double, int> rarity_counts(const control& c, const rt::List& cards) {
  std::map<double, int> m;
  for (double id : cards) m[c.bullet[std::size_t(id)].rarity] += 1;
  return m;
}

TEST(RandomPicks, EvolutionCardsPerStage) {
  const struct {
    double stage;
    std::map<double, int> rarities;
  } cases[] = {
      {0, {}},
      {1, {}},
      {2, {{0, 5}}},
      {3, {{0, 4}, {1, 1}}},
      {4, {{0, 3}, {1, 1}, {2, 1}}},
      {5, {{0, 1}, {1, 2}, {2, 1}, {3, 1}}},
      {6, {{1, 3}, {2, 1}, {4, 1}}},
  };
  for (const auto& cs : cases) {
    PickGame g;
    g.c.dialog_screen = 1;  // the evolution dialog is up
    const std::vector<double> pool_before = g.c.card_pool;
    const auto before = g.w.rng.draws();
    const rt::List cards = get_cards_for_evolving(g.c, g.w, cs.stage);
    EXPECT_EQ(rarity_counts(g.c, cards), cs.rarities) << "stage " << cs.stage;
    // One draw a card, then the shuffle.
    const std::uint64_t n = cards.size();
    EXPECT_EQ(g.draws_since(before), n == 0 ? 0 : n + n - 1) << "stage " << cs.stage;
    // Every card granted once and recorded with rarity 0, in the list's order.
    EXPECT_EQ(g.c.item_drop_id_list, cards);
    EXPECT_EQ(g.c.item_drop_rarity_list, rt::List(n, 0));
    EXPECT_EQ(g.c.item_drop_type_list, rt::List(n, item_type_card));
    std::vector<double> expected_pool = pool_before;
    for (double id : cards) expected_pool[std::size_t(id)] += 1;
    EXPECT_EQ(g.c.card_pool, expected_pool);
    EXPECT_EQ(g.c.dialog_screen_map.size(), 0u) << "no items-received dialog over the evolution";
  }
}

TEST(RandomPicks, EvolutionCardsAreShuffledBeforeTheGrant) {
  PickGame g;
  g.c.dialog_screen = 1;
  // Four common cards and one uncommon, each the first candidate (1 and 55);
  // the shuffle's first step swaps the last card with the first, the others
  // leave every card in place.
  g.w.rng.script({lowest, lowest, lowest, lowest, lowest, lowest, highest, highest, highest});
  const rt::List cards = get_cards_for_evolving(g.c, g.w, 3);
  EXPECT_EQ(cards, (rt::List{55, 1, 1, 1, 1}));
  EXPECT_EQ(g.c.item_drop_id_list, cards);
}

TEST(RandomPicks, EvolutionIntoAStageWithoutSpeciesBringsNothing) {
  PickGame g;
  LogCapture log;
  const auto before = g.w.rng.draws();
  EXPECT_TRUE(get_cards_for_evolving(g.c, g.w, 7).empty());
  EXPECT_TRUE(get_cards_for_evolving(g.c, g.w, -1).empty());
  EXPECT_EQ(g.draws_since(before), 0u);
  EXPECT_EQ(log.count("get_cards_for_evolving"), 2);
}

// The draws of a pack of five: the first card's upgrade and its pick (none
// when its rarity has no card), then four times a rarity roll that stops
// after `rolls` draws and a pick, then the shuffle.
std::vector<std::uint64_t> pack_script(std::uint64_t upgrade_k, std::uint64_t roll_k, int rolls = 5,
                                       bool first_pick = true) {
  std::vector<std::uint64_t> s = {rt::Random::raw_for_irandom(upgrade_k, 9)};
  if (first_pick) s.push_back(lowest);
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < rolls; ++j) s.push_back(rt::Random::raw_for_irandom(roll_k, 10000));
    s.push_back(lowest);
  }
  for (int i = 0; i < 4; ++i) s.push_back(lowest);
  return s;
}

TEST(RandomPicks, BoosterPackDrawsGrantsChargesAndReveals) {
  const struct {
    std::uint64_t upgrade_k;
    double first_card;  // the first candidate of its rarity
  } cases[] = {{0, 109}, {1, 91}, {9, 91}};
  for (const auto& cs : cases) {
    PickGame g;
    g.c.dialog_screen = 1;  // the shop's item dialog
    g.c.money = 100;
    const auto before = g.w.rng.draws();
    g.w.rng.script(pack_script(cs.upgrade_k, 10000));
    open_booster_pack(g.c, g.w, booster_pack_rare);
    EXPECT_EQ(g.draws_since(before), 30u);
    // The price is taken even when the money does not cover it.
    EXPECT_EQ(g.c.money, 100 - 750);
    // Every roll failed: the other four are common (card 1); the shuffle
    // moved the first card last.
    const rt::List expected = {1, 1, 1, 1, cs.first_card};
    EXPECT_EQ(g.c.item_drop_id_list, expected);
    EXPECT_EQ(g.c.item_drop_rarity_list, rt::List(5, 0));
    const rt::Map& m = g.c.dialog_screen_map;
    EXPECT_EQ(m.num("type"), dialog_pack_opening);
    EXPECT_EQ(m.num("enable"), 1);
    EXPECT_EQ(m.num("item_id"), 0);
    EXPECT_EQ(m.num("card_count"), 5);
    for (int i = 0; i < 5; ++i) {
      const std::string k = std::to_string(i);
      EXPECT_EQ(m.num("card_flip" + k, -1), 0);
      EXPECT_EQ(m.num("card_animation_counter" + k, -1), 0);
      EXPECT_EQ(m.num("booster_pack_result" + k, -1), expected[std::size_t(i)]);
    }
    EXPECT_FALSE(m.has("booster_pack_result5"));
  }
}

TEST(RandomPicks, SuperRarePackLiftsItsOtherCards) {
  // A factor of 2.5: all rolls failing still give uncommon cards, and even
  // draws of 0 never pass rarity 5 or 4.
  // A draw of 0 fails rarity 5 and 4 and passes rarity 3 with the third draw.
  const struct {
    std::uint64_t roll_k;
    int rolls;
    double other_rarity;
  } cases[] = {{10000, 5, 1}, {0, 3, 3}};
  for (const auto& cs : cases) {
    PickGame g;
    g.c.dialog_screen = 1;
    const auto before = g.w.rng.draws();
    g.w.rng.script(pack_script(5, cs.roll_k, cs.rolls));
    open_booster_pack(g.c, g.w, booster_pack_super_rare);
    EXPECT_EQ(g.draws_since(before), 1u + 1u + 4u * unsigned(cs.rolls + 1) + 4u);
    ASSERT_EQ(g.c.item_drop_id_list.size(), 5u);
    int others = 0;
    for (double id : g.c.item_drop_id_list)
      if (g.c.bullet[std::size_t(id)].rarity == cs.other_rarity) ++others;
    EXPECT_EQ(others, cs.other_rarity == 3 ? 5 : 4) << "roll " << cs.roll_k;
    EXPECT_EQ(g.c.money, 50 - 1600);
  }
}

TEST(RandomPicks, PackPlaceWithoutACardStaysEmpty) {
  PickGame g;
  g.c.dialog_screen = 1;
  for (auto& b : g.c.bullet)
    if (b.rarity == 3) b.is_unobtainable = 1;
  const auto before = g.w.rng.draws();
  g.w.rng.script(pack_script(5, 10000, 5, false));
  open_booster_pack(g.c, g.w, booster_pack_super_rare);
  EXPECT_EQ(g.draws_since(before), 1u + 4u * 6u + 3u);
  const rt::Map& m = g.c.dialog_screen_map;
  EXPECT_EQ(m.num("card_count"), 4);
  for (int i = 0; i < 4; ++i) EXPECT_GE(m.num("booster_pack_result" + std::to_string(i), -1), 0);
  EXPECT_FALSE(m.has("booster_pack_result4"));
  EXPECT_EQ(g.c.item_drop_id_list.size(), 4u);
}

TEST(RandomPicks, UnknownPackOpensNothingAndChargesNothing) {
  PickGame g;
  LogCapture log;
  const double money = g.c.money;
  for (double bad : {-1.0, 2.0, 0.5}) open_booster_pack(g.c, g.w, bad);
  EXPECT_EQ(g.c.money, money);
  EXPECT_TRUE(g.c.item_drop_id_list.empty());
  EXPECT_EQ(g.c.dialog_screen, 0);
  EXPECT_EQ(log.count("open_booster_pack"), 3);
}

}  // namespace
}  // namespace vpet
