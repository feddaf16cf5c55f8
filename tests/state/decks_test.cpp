/*
 * Exercises sorting, counting, clearing and automatic filling of decks on a prepared game. A deck
 * is a fixed array of card ids with -1 in empty slots, and the card pool holds the number of owned
 * copies at each card id. Each test sets the monster, pool and decks first, since the stage limits
 * the usable slots and the elements and nature steer the filling. It then calls one deck function
 * and compares the whole array, the dialog message or the captured log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "state/decks.h"
#include "state/dialog_requests.h"
#include "state/pick_fixture.h"
#include "support/log_capture.h"

namespace vpet {
namespace {

using test::PickGame;
using Deck = std::array<double, deck_slot_count>;

// Slots after the listed cards are -1, so comparing with the result also proves that the rest of a
// deck is empty. The list must not be longer than deck_slot_count, because std::copy does not
// check the target's size.
Deck deck_of(std::initializer_list<double> cards) {
  Deck d;
  d.fill(-1);
  std::copy(cards.begin(), cards.end(), d.begin());
  return d;
}

// A monster of `stage` with an empty pool and empty decks.
struct DeckGame : PickGame {
  // The pool and all decks are cleared so that the exact cards and counts expected later come only
  // from what a test puts in. A class of 0 means no element.
  explicit DeckGame(double stage, double class1 = 0, double class2 = 0, double nature = nature_balanced) {
    c.mon_evo = stage;
    c.mon_class1 = class1;
    c.mon_class2 = class2;
    c.mon_nature = nature;
    std::fill(c.card_pool.begin(), c.card_pool.end(), 0);
    for (auto& d : c.deck) d.fill(-1);
  }
  // The fallback text makes a failed comparison show that no message was set at all.
  std::string message() const { return c.dialog_screen_map.text("message", "(no message)"); }
};

TEST(Decks, SortOrdersByRarityThenCostThenIdWithEmptiesLast) {
  DeckGame g(6);
  // 1, 2 and 19 are common and cost 1, 7 costs 2, 13 costs 3; 55 is
  // uncommon; 97 (cost 3) and 103 (cost 6) are rare.
  Deck in = deck_of({103, -1, 55, 13, 97, 19, -1, 1, 7});
  // This card lies beyond a run of empty slots and must still move up to second place, so sorting
  // has to look at the whole deck and close the gaps.
  in[15] = 2;
  g.c.deck[1] = in;
  organize_deck(g.c, 1);
  EXPECT_EQ(g.c.deck[1], deck_of({1, 2, 19, 7, 13, 55, 97, 103}));
}

TEST(Decks, SortPutsRarityBeforeCost) {
  DeckGame g(6);
  // Rarities 2, 0, 0 with costs 5, 9, 3.
  g.c.bullet[10].rarity = 2, g.c.bullet[10].energy_cost = 5;
  g.c.bullet[20].rarity = 0, g.c.bullet[20].energy_cost = 9;
  g.c.bullet[30].rarity = 0, g.c.bullet[30].energy_cost = 3;
  // Sorting by cost alone would give 30, 10, 20. With rarity first, the two cards of rarity 0 lead
  // in order of cost, 3 then 9, and card 10 comes last although it is cheaper than 20.
  g.c.deck[0] = deck_of({10, 20, 30});
  organize_deck(g.c, 0);
  EXPECT_EQ(g.c.deck[0], deck_of({30, 20, 10}));
}

TEST(Decks, SortEmptiesSlotsThatNameNoCard) {
  DeckGame g(6);
  LogCapture log;
  // 500, NAN, 1.5 and -2 must all vanish, yet the message is expected three times, so one of the
  // four is dropped without it. A NAN left in the deck would fail the comparison, as it never
  // equals anything.
  g.c.deck[2] = deck_of({500, 13, NAN, 1.5, -2, 1});
  organize_deck(g.c, 2);
  EXPECT_EQ(g.c.deck[2], deck_of({1, 13}));
  EXPECT_EQ(log.count("names no card"), 3);
}

TEST(Decks, CountCoversOnlyTheUsableSlotsOfARealDeck) {
  // Stage 3 has 8 usable slots, so only 8 of the 10 cards in deck 1 count, while stages 0 and 1
  // have none. A deck number that is out of range, fractional or NAN gives 0; 0.5 is not rounded
  // down to deck 0, which would give 5.
  const struct {
    double stage, deck, count;
  } cases[] = {
      {2, 0, 4},  // 6 usable slots: the card in slot 10 is beyond them
      {6, 0, 5}, {0, 0, 0}, {1, 0, 0}, {3, 1, 8},
      {6, -1, 0}, {6, 3, 0}, {6, 0.5, 0}, {6, NAN, 0},
  };
  for (const auto& cs : cases) {
    DeckGame g(cs.stage);
    g.c.deck[0] = deck_of({1, 2, 3, 4});
    g.c.deck[0][10] = 5;
    g.c.deck[1] = deck_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    EXPECT_EQ(get_deck_count(g.c, cs.deck), cs.count) << "stage " << cs.stage << " deck " << cs.deck;
  }
}

TEST(Decks, ClearEmptiesOnlyThatDeck) {
  DeckGame g(6);
  g.c.deck[0] = deck_of({1, 2});
  g.c.deck[1] = deck_of({3});
  g.c.deck[1][15] = 4;
  clear_deck(g.c, 1);
  EXPECT_EQ(g.c.deck[1], deck_of({}));
  EXPECT_EQ(g.c.deck[0], deck_of({1, 2}));
  // The capture starts after the valid call, so the two messages counted below come from the two
  // bad deck numbers. Neither call may touch a deck.
  LogCapture log;
  clear_deck(g.c, 3);
  clear_deck(g.c, -1);
  EXPECT_EQ(g.c.deck[0], deck_of({1, 2}));
  EXPECT_EQ(log.count("clear_deck"), 2);
}

TEST(Decks, AutoFillOfAFullDeckReportsSo) {
  for (double stage : {0.0, 1.0, 2.0}) {
    // Stage 2 has six usable slots and all are taken. Stages 0 and 1 have none, so their decks
    // count as full too. The pool holds spare copies of every card, so the refusal cannot come
    // from a lack of cards.
    DeckGame g(stage);
    for (double& n : g.c.card_pool) n = 3;
    g.c.deck[0] = deck_of({1, 2, 3, 4, 5, 6});
    const Deck before = g.c.deck[0];
    auto_fill_deck(g.c, 0);
    EXPECT_EQ(g.message(), "Deck is already full.\nPlease empty the deck first.\n") << "stage " << stage;
    EXPECT_EQ(g.c.dialog_screen_map.num("type"), dialog_message);
    EXPECT_EQ(g.c.deck[0], before);
  }
}

TEST(Decks, AutoFillOfABalancedFireDeckRatesGood) {
  DeckGame g(2, element_fire, 0, nature_balanced);
  for (double id : {13, 31, 49}) g.c.card_pool[std::size_t(id)] = 2;  // attack, defence, speed; cost 3
  auto_fill_deck(g.c, 0);
  EXPECT_EQ(g.c.deck[0], deck_of({13, 13, 31, 31, 49, 49}));
  EXPECT_EQ(g.message(), "Added 6 cards to the deck.\n\nDeck Rating: Good\n");
  EXPECT_EQ(g.c.dialog_screen_map.num("type"), dialog_message);
  EXPECT_EQ(g.c.dialog_screen, 1);
}

TEST(Decks, AutoFillReportsEveryShortcoming) {
  DeckGame g(2);
  g.c.card_pool[1] = 2;
  auto_fill_deck(g.c, 0);
  EXPECT_EQ(g.c.deck[0], deck_of({1, 1}));
  // The line about the correct element has no line break of its own, so the rating follows
  // directly below it. After the other lines the same leading break leaves a blank line.
  EXPECT_EQ(g.message(),
            "Added 2 cards to the deck.\n"
            "Needs more Defensive cards.\n"
            "Needs more Speed cards.\n"
            "Not enough high cost cards.\n"
            "Needs more cards of the correct element."
            "\nDeck Rating: Bad\n");
}

TEST(Decks, AutoFillReportsExcessAndRewardsStrongElements) {
  DeckGame g(2, element_fire, element_fire);
  g.c.card_pool[133] = 5;  // pure Fire, cost 25: all of them already in the deck
  // Five of the six usable slots are taken, so the deck is not full and filling does start, but
  // five owned copies less five in the deck leave nothing to add.
  g.c.deck[0] = deck_of({133, 133, 133, 133, 133});
  auto_fill_deck(g.c, 0);
  EXPECT_EQ(g.message(),
            "Couldn't add any cards to the deck.\n"
            "Too many Offensive cards.\n"
            "Needs more Defensive cards.\n"
            "Needs more Speed cards.\n"
            "Too many high cost cards.\n"
            "\nDeck Rating: Bad\n");
}

TEST(Decks, AutoFillUsesOnlySpareCopies) {
  DeckGame g(2);
  g.c.card_pool[13] = 3;
  // The pool counts the copies already in the deck as well: 3 owned less 2 used leaves 1 to add.
  g.c.deck[0] = deck_of({13, 13});
  auto_fill_deck(g.c, 0);
  EXPECT_EQ(g.c.deck[0], deck_of({13, 13, 13}));
  // rfind with position 0 finds the text only at the very start, so this checks the first line and
  // leaves the rest of the message open.
  EXPECT_EQ(g.message().rfind("Only added 1 card to the deck.\n", 0), 0u) << g.message();
}

TEST(Decks, AutoFillNeverAddsAnUnobtainableCard) {
  DeckGame g(6);
  g.c.card_pool[0] = 5;
  g.c.card_pool[135] = 5;
  auto_fill_deck(g.c, 0);
  EXPECT_EQ(g.c.deck[0], deck_of({}));
  EXPECT_EQ(g.message().rfind("Couldn't add any cards to the deck.\n", 0), 0u) << g.message();
}

TEST(Decks, AutoFillJudgesCardsForTheAskingMonster) {
  // Card 133 (pure Fire, cost 25) scores below 0 for a Water monster, above
  // 0 for one without an element.
  {
    DeckGame g(2);
    g.c.card_pool[133] = 1;
    // The judge passed here replaces the game's own monster, which has no element in either block;
    // the second block leaves it out and the same card is accepted.
    auto_fill_deck(g.c, 0, CardJudge(element_water, element_water, nature_balanced, 2));
    EXPECT_EQ(g.c.deck[0], deck_of({}));
    EXPECT_EQ(g.message(),
              "Couldn't add any cards to the deck.\n"
              "Needs more Offensive cards.\n"
              "Needs more Defensive cards.\n"
              "Needs more Speed cards.\n"
              "Not enough high cost cards.\n"
              "Needs more cards of the correct element."
              "\nDeck Rating: Bad\n");
  }
  {
    DeckGame g(2);
    g.c.card_pool[133] = 1;
    auto_fill_deck(g.c, 0);
    EXPECT_EQ(g.c.deck[0], deck_of({133}));
  }
}

TEST(Decks, AutoFillFollowsTheNaturesShares) {
  // An aggressive monster wants 60% attack cards: 4 of 6 before the others
  // stop being short of their share.
  DeckGame g(2, 0, 0, nature_aggressive);
  // 60% of six slots is 3.6, so three attack cards are still too few and a fourth is taken. Six
  // copies of each card mean that the pool never limits the choice.
  for (double id : {13, 31, 49}) g.c.card_pool[std::size_t(id)] = 6;
  auto_fill_deck(g.c, 0);
  int attack = 0;
  for (int k = 0; k < 6; ++k) attack += g.c.deck[0][std::size_t(k)] == 13;
  EXPECT_EQ(attack, 4);
  EXPECT_EQ(get_deck_count(g.c, 0), 6);
}

TEST(Decks, AutoFillOfAnUnknownDeckDoesNothing) {
  DeckGame g(6);
  g.c.card_pool[13] = 3;
  LogCapture log;
  auto_fill_deck(g.c, 3);
  // An unknown deck number must not open a dialog either; the log line is the only trace of the
  // call.
  EXPECT_EQ(g.c.dialog_screen, 0);
  EXPECT_EQ(log.count("auto_fill_deck"), 1);
}

}  // namespace
}  // namespace vpet
