/*
 * Checks the built card catalogue cell by cell against numbers written out here. Most cards come
 * in families of six, which generate_bullet_for_all_elements expands from one base row by scaling
 * attack, defence and speed, moving the first frame and, for some effects, shifting the argument;
 * the other rows are stored as written. The expected values use a local copy of the element
 * factors, so they do not lean on the static table. Further tests run the expansion on small
 * catalogues of their own or check rules across the rows, such as spawn targets and art frames.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

// The element factors (attack, defence, speed) as the game states them,
// written out here so a slip in the static table shows up in the cards.
constexpr double factor[7][3] = {
    {1, 1, 1},
    {1.07, 0.9, 1.1},   // fire
    {0.9, 1.1, 1.1},    // water
    {1.07, 1.1, 0.9},   // earth
    {0.95, 0.9, 1.25},  // wind
    {1.1, 0.95, 0.95},  // dark
    {0.95, 1.2, 0.95},  // light
};

// The three stats are the written ones, before the element factor, while first_frame and
// effect_argument are the final values of the card itself.
struct ExpandedCard {
  int id;
  int element;
  double base_atk, base_def, base_spd;
  double first_frame;
  double effect_argument;
};

class CardCatalogue : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture anew for each TEST_F, so the tables are built again for
  // every test.
  test::BuiltTables t;
  // at() throws on an id outside the table, and a negative id turns into a huge index, so a bad id
  // fails the test instead of reading stray memory.
  const BulletRow& card(int id) const { return t.cat.bullet.at(std::size_t(id)); }
};

TEST_F(CardCatalogue, ElementVariantsScaleTheWrittenBaseByTheirOwnElement) {
  // A card's place in its family drives both derived columns. Card 94 is the fourth member of the
  // family at 91, so its frame is 390 + 3 * 7 = 411 and its argument 97 + 3 = 100.
  const ExpandedCard cases[] = {
      {1, element_fire, 35, 20, 25, 0, 0},
      {2, element_water, 35, 20, 25, 5, 0},
      {4, element_wind, 35, 20, 25, 15, 0},
      {6, element_light, 35, 20, 25, 25, 0},
      {82, element_wind, 20, 5, 40, 252 + 3 * 6, 3},       // clone: argument follows the element
      {94, element_wind, 60, 30, 35, 390 + 3 * 7, 100},    // shield ahead: the Wind shield
      {107, element_dark, 40, 40, 75, 324 + 4 * 6, 53},    // split in two
      {109, element_fire, 37.5, 40, 35, 522, 115},         // power up at half way
      {146, element_light, 62, 30, 35, 390 + 5 * 7, 102},  // foil copy spawns the same shields
      {152, element_light, 35, 20, 52, 324 + 5 * 6, 2.2},  // drain: an amount, not a card
  };
  for (const ExpandedCard& c : cases) {
    SCOPED_TRACE(c.id);
    const BulletRow& r = card(c.id);
    // The comparison is exact on purpose: both sides do the same single multiplication, so
    // rounding or a second factor in the catalogue would show up.
    EXPECT_EQ(r.atk, c.base_atk * factor[c.element][0]);
    EXPECT_EQ(r.def, c.base_def * factor[c.element][1]);
    EXPECT_EQ(r.spd, c.base_spd * factor[c.element][2]);
    EXPECT_EQ(r.element_primary, c.element);
    EXPECT_EQ(r.element_secondary, 0);
    EXPECT_EQ(r.first_frame, c.first_frame);
    EXPECT_EQ(r.effect_argument, c.effect_argument);
  }
}

TEST_F(CardCatalogue, LightStarterIsTheBaseTimesTheLightFactors) {
  const BulletRow& r = card(6);
  EXPECT_EQ(r.atk, 35 * 0.95);
  EXPECT_EQ(r.def, 20 * 1.2);
  EXPECT_EQ(r.spd, 25 * 0.95);
  // The decimal values are compared with DOUBLE_EQ because a product such as 35 * 0.95 need not
  // hit the double nearest to 33.25 in its last bit.
  EXPECT_DOUBLE_EQ(r.atk, 33.25);
  EXPECT_DOUBLE_EQ(r.def, 24);
  EXPECT_DOUBLE_EQ(r.spd, 23.75);
  // Nothing is rounded either.
  EXPECT_EQ(card(109).atk, 37.5 * 1.07);
  EXPECT_DOUBLE_EQ(card(109).atk, 40.125);
}

// Every family's written base (first id, attack, defence, speed): each
// variant must be exactly one factor away from it, never two.
TEST_F(CardCatalogue, TheElementFactorNeverCompounds) {
  const double bases[][4] = {
      {1, 35, 20, 25},     {7, 40, 22, 25},   {13, 45, 25, 25},   {19, 10, 35, 20},  {25, 15, 45, 20},
      {31, 10, 40, 20},    {37, 20, 15, 35},  {43, 22, 18, 40},   {49, 25, 20, 45},  {55, 40, 30, 40},
      {61, 50, 35, 30},    {67, 25, 60, 25},  {73, 25, 50, 20},   {79, 20, 5, 40},   {85, 35, 20, 50},
      {91, 60, 30, 35},    {97, 10, 45, 35},  {103, 40, 40, 75},  {109, 37.5, 40, 35}, {115, 75, 20, 40},
      {121, 10, 75, 20},   {127, 65, 35, 80}, {141, 62, 30, 35},  {147, 35, 20, 52}, {153, 52, 35, 30},
      {181, 40, 30, 40},
  };
  // The row at the base id is itself a scaled card, the Fire member, so the expansion has to work
  // from the unscaled values. Card 2 must have attack 35 * 0.9 = 31.5; derived from the finished
  // card 1 it would be 35 * 1.07 * 0.9 = 33.705. The index is e + 1 because row 0 of factor is
  // neutral.
  for (const auto& b : bases) {
    for (int e = 0; e < 6; ++e) {
      const int id = int(b[0]) + e;
      SCOPED_TRACE(id);
      const BulletRow& r = card(id);
      EXPECT_EQ(r.atk, b[1] * factor[e + 1][0]);
      EXPECT_EQ(r.def, b[2] * factor[e + 1][1]);
      EXPECT_EQ(r.spd, b[3] * factor[e + 1][2]);
      EXPECT_EQ(r.element_primary, e + 1);
      EXPECT_EQ(r.element_secondary, 0);
    }
  }
}

// The card catalogue as the game writes it. A family row gives the base id,
// then first_frame, size, card_type, atk, def, spd, energy_cost, animation,
// rarity, effect_id, effect_argument, the step of the argument per element
// (1 where the element-k card names the element-k member), is_unobtainable
// and is_foil.
struct WrittenFamily {
  // id is the Fire member, and the other five elements take id + 1 to id + 5. The stats are
  // unscaled, and there is no column for the collection set, which the test derives from rarity
  // and is_unobtainable.
  int id;
  double first_frame, size, card_type, atk, def, spd, energy_cost, animation, rarity, effect_id,
      effect_argument, argument_step, is_unobtainable, is_foil;
};
// The 26 families cover 156 cards. With a step of 1 the argument runs in parallel with the family:
// cards 91 to 96 name 97 to 102, the matching members of the next family. With a step of 0 the
// argument is the same for all six, as with the 2 of cards 85 to 90.
constexpr WrittenFamily written_families[] = {
      {1, 0, 1, 1, 35, 20, 25, 1, 5, 0, -1, 0, 0, 0, 0},
      {7, 30, 1, 1, 40, 22, 25, 2, 6, 0, -1, 0, 0, 0, 0},
      {13, 66, 1, 1, 45, 25, 25, 3, 8, 0, -1, 0, 0, 0, 0},
      {19, 114, 1, 2, 10, 35, 20, 1, 7, 0, -1, 0, 0, 0, 0},
      {25, 156, 1, 2, 15, 45, 20, 2, 8, 0, -1, 0, 0, 0, 0},
      {31, 204, 2, 2, 10, 40, 20, 3, 8, 0, -1, 0, 0, 0, 0},
      {37, 252, 1, 3, 20, 15, 35, 1, 6, 0, -1, 0, 0, 0, 0},
      {43, 288, 1, 3, 22, 18, 40, 2, 6, 0, -1, 0, 0, 0, 0},
      {49, 324, 1, 3, 25, 20, 45, 3, 6, 0, -1, 0, 0, 0, 0},
      {55, 360, 1, 1, 40, 30, 40, 4, 5, 1, -1, 0, 0, 0, 0},
      {61, 390, 1, 1, 50, 35, 30, 5, 7, 1, -1, 0, 0, 0, 0},
      {67, 432, 1, 2, 25, 60, 25, 5, 7, 1, -1, 0, 0, 0, 0},
      {73, 474, 2, 2, 25, 50, 20, 5, 8, 1, -1, 0, 0, 0, 0},
      {79, 252, 1, 3, 20, 5, 40, 4, 6, 1, 18, 0, 1, 0, 0},
      {85, 324, 1, 3, 35, 20, 50, 5, 6, 1, 3, 2, 0, 0, 0},
      {91, 390, 1, 1, 60, 30, 35, 8, 7, 2, 1, 97, 1, 0, 0},
      {97, 156, 1, 2, 10, 45, 35, 3, 8, 2, 2, 0, 0, 1, 0},
      {103, 324, 1, 3, 40, 40, 75, 6, 6, 2, 0, 49, 1, 0, 0},
      {109, 522, 1, 1, 37.5, 40, 35, 12, 5, 3, 10, 115, 1, 0, 0},
      {115, 552, 1, 1, 75, 20, 40, 12, 5, 3, -1, 0, 0, 1, 0},
      {121, 432, 1, 2, 10, 75, 20, 16, 7, 3, 9, 67, 1, 0, 0},
      {127, 324, 1, 3, 65, 35, 80, 10, 6, 3, 9, 79, 1, 0, 0},
      {141, 390, 1, 1, 62, 30, 35, 8, 7, 2, 1, 97, 1, 0, 1},
      {147, 324, 1, 3, 35, 20, 52, 5, 6, 1, 3, 2.2, 0, 0, 1},
      {153, 390, 1, 1, 52, 35, 30, 5, 7, 1, -1, 0, 0, 0, 1},
      {181, 360, 1, 1, 40, 30, 40, 4, 5, 2, 32, 0, 0, 0, 0},
};

// A single row gives every column but evo_requirment and is_super_foil,
// which are 0 in every row.
struct WrittenSingle {
  // The stats here are final, with no element factor to apply. effect_argument stands before
  // collection_set, the reverse of their order in BulletRow, so the test has to swap them when it
  // fills a row.
  int id;
  double first_frame, size, card_type, element_primary, element_secondary, atk, def, spd, energy_cost,
      animation, rarity, effect_id, effect_argument, collection_set, is_unobtainable, is_foil;
};
// These 41 rows fill the ids that the families leave open. An unobtainable row does not imply set
// 0 here: card 188 keeps set 30.
constexpr WrittenSingle written_singles[] = {
      {0, 0, 1, 1, 1, 0, 15, 15, 15, 1, 5, 0, -1, 0, 0, 1, 0},
      {133, 582, 3, 1, 1, 1, 80, 20, 30, 25, 5, 4, -1, 0, 28, 0, 0},
      {134, 587, 1, 1, 2, 2, 70, 60, 30, 20, 5, 4, 5, 135, 28, 0, 0},
      {135, 615, 1, 1, 2, 6, 5, 5, 45, 8, 6, 4, 13, 200, 0, 1, 0},
      {136, 592, 1, 1, 4, 4, 20, 20, 5, 10, 6, 4, 14, 3, 28, 0, 0},
      {137, 598, 3, 2, 3, 3, 65, 80, 20, 25, 5, 4, -1, 0, 28, 0, 0},
      {138, 603, 1, 1, 5, 5, 65, 20, 10, 10, 6, 4, 7, 0, 28, 0, 0},
      {139, 609, 1, 1, 6, 6, 20, 20, 10, 15, 6, 4, 6, 3, 28, 0, 0},
      {140, 621, 1, 1, 5, 3, 65, 10, 50, 9, 6, 3, 12, 0, 27, 0, 0},
      {159, 627, 2, 2, 5, 3, 10, 43, 0, 18, 6, 4, 24, 160, 29, 0, 0},
      {160, 633, 1, 3, 4, 0, 20, 0, 100, 1, 4, 4, -1, 0, 0, 1, 0},
      {161, 637, 2, 2, 6, 4, 10, 43, 0, 18, 6, 4, 24, 160, 29, 0, 0},
      {162, 643, 2, 2, 6, 2, 5, 65, 10, 8, 6, 3, 8, 163, 27, 0, 0},
      {163, 615, 1, 1, 6, 2, 5, 5, 30, 1, 6, 3, 13, 25, 0, 1, 0},
      {164, 649, 1, 3, 1, 4, 5, 5, 80, 3, 6, 3, 11, 1.8, 27, 0, 0},
      {165, 655, 2, 2, 1, 6, 45, 65, 20, 16, 19, 3, -1, 0, 30, 0, 1},
      {166, 674, 2, 2, 2, 4, 25, 55, 20, 7, 8, 2, 21, 1, 19, 0, 0},
      {167, 682, 2, 2, 3, 1, 20, 40, 32, 7, 12, 2, 17, 1, 19, 0, 0},
      {168, 694, 1, 1, 6, 4, 1, 1, 60, 6, 9, 3, 27, 0.8, 26, 0, 0},
      {169, 703, 2, 2, 5, 1, 35, 65, 15, 20, 9, 4, 26, 0.2, 29, 0, 0},
      {170, 712, 2, 2, 5, 1, 37, 67, 15, 20, 9, 4, 26, 0.18, 30, 0, 1},
      {171, 721, 1, 1, 6, 3, 15, 5, 80, 10, 8, 3, 31, 1.8, 26, 0, 0},
      {172, 729, 1, 1, 4, 2, 15, 5, 80, 10, 11, 3, 31, 1.8, 26, 0, 0},
      {173, 740, 1, 1, 6, 6, 5, 5, 80, 6, 6, 3, 20, 2, 26, 0, 0},
      {174, 746, 1, 1, 4, 0, 45, 5, 45, 7, 7, 2, 29, 0, 19, 0, 0},
      {175, 753, 1, 1, 1, 0, 45, 5, 45, 7, 7, 2, 29, 0, 19, 0, 0},
      {176, 760, 1, 1, 1, 4, 65, 5, 50, 14, 9, 3, 29, 0, 27, 0, 0},
      {177, 769, 1, 1, 1, 4, 66, 5, 50, 14, 9, 3, 29, 0, 30, 0, 1},
      {178, 778, 1, 2, 3, 0, 25, 60, 10, 7, 14, 2, 25, 0, 19, 0, 0},
      {179, 792, 1, 2, 2, 0, 25, 60, 10, 7, 14, 2, 25, 0, 19, 0, 0},
      {180, 806, 1, 2, 6, 0, 20, 62, 10, 7, 14, 2, 25, 0, 19, 0, 0},
      {187, 820, 1, 1, 1, 4, 30, 10, 10, 12, 8, 3, 33, 188, 30, 0, 1},
      {188, 828, 1, 1, 1, 4, 72, 10, 100, 12, 6, 3, -1, 0, 30, 1, 1},
      {189, 834, 1, 1, 3, 2, 5, 5, 80, 3, 5, 2, 20, 1.15, 26, 0, 0},
      {190, 839, 1, 1, 1, 0, 40, 5, 50, 4, 8, 3, 37, 0, 31, 0, 0},
      {191, 847, 1, 1, 2, 5, 40, 5, 50, 4, 8, 3, 37, 192, 31, 0, 0},
      {192, 855, 1, 1, 6, 0, 60, 30, 40, 14, 14, 3, 29, 193, 27, 0, 0},
      {193, 869, 2, 2, 3, 0, 30, 55, 18, 8, 1, 2, 3, 1.5, 19, 0, 0},
      {194, 870, 2, 2, 6, 0, 30, 55, 18, 8, 1, 2, 3, 1.5, 19, 0, 0},
      {195, 871, 1, 1, 3, 6, 40, 5, 35, 5, 6, 3, 38, 0, 31, 0, 0},
      {196, 877, 1, 1, 6, 4, 42, 5, 35, 5, 6, 3, 38, 0, 31, 0, 1},
};

// Every column of all 197 rows, from the written rows alone: a slip in any
// value of the catalogue shows up here.
TEST_F(CardCatalogue, EveryRowIsItsWrittenSingleRowOrItsFamilysExpansion) {
  std::vector<std::array<double, 18>> expected(197);
  // Counts how often each id is written, because a second write to expected would replace the
  // first without a trace.
  std::vector<int> written(197, 0);
  for (const WrittenFamily& f : written_families) {
    for (int e = 0; e < 6; ++e) {
      const int id = f.id + e;
      // Stops the test before the two vectors are indexed, since operator[] does not check its
      // range.
      ASSERT_LT(id, 197);
      ++written[id];
      // Families of rarity 0 to 3 fall into the element sets I to IV.
      const double first_set[4] = {1, 7, 13, 20};
      // Family 109 has rarity 3, so its cards get sets 20 to 25, while family 97 is unobtainable
      // and gets 0. Rarity 3 starts at 20 because set 19 is used by single cards of rarity 2. An
      // obtainable family of rarity 4 would index past the end of first_set.
      const double set = f.is_unobtainable == 1 ? 0 : first_set[int(f.rarity)] + e;
      // The values must stand in BulletRow's column order, since they are compared by column
      // number. The two literal zeros that follow the rarity and the foil flag are evo_requirment
      // and is_super_foil.
      expected[id] = {f.first_frame + e * f.animation,
                      f.size,
                      f.card_type,
                      double(e + 1),
                      0,
                      f.atk * factor[e + 1][0],
                      f.def * factor[e + 1][1],
                      f.spd * factor[e + 1][2],
                      f.energy_cost,
                      f.animation,
                      f.rarity,
                      0,
                      f.effect_id,
                      set,
                      f.effect_argument + f.argument_step * e,
                      f.is_unobtainable,
                      f.is_foil,
                      0};
    }
  }
  for (const WrittenSingle& s : written_singles) {
    ++written[s.id];
    expected[s.id] = {s.first_frame, s.size,   s.card_type,       s.element_primary, s.element_secondary,
                      s.atk,         s.def,    s.spd,             s.energy_cost,     s.animation,
                      s.rarity,      0,        s.effect_id,       s.collection_set,  s.effect_argument,
                      s.is_unobtainable, s.is_foil, 0};
  }
  // A count of 0 means a gap in the written rows and 2 an overlap. 26 families of six and 41
  // singles give 197.
  for (int id = 0; id < 197; ++id) EXPECT_EQ(written[id], 1) << "card " << id;
  ASSERT_EQ(t.cat.bullet.size(), 197u);
  for (int id = 0; id < 197; ++id) {
    for (int c = 0; c < BulletRow::column_count; ++c) {
      // Columns are compared exactly, and a failure names the card and the column, which leads
      // straight to the value that differs.
      EXPECT_EQ(card(id).col(c), expected[id][c]) << "card " << id << " " << BulletRow::column_names[c];
    }
  }
}

TEST_F(CardCatalogue, ArgumentFollowsTheElementOnlyForTheSpawningEffects) {
  // For these effects the argument names a card that has one version per element, so it has to
  // move along with the element.
  const std::set<int> shifting = {effect_split_two,  effect_shield_ahead,  effect_spawn_secondary,
                                  effect_split_three, effect_power_up_half, effect_clone_lane};
  for (int effect = -1; effect < 39; ++effect) {
    SCOPED_TRACE(effect);
    // A separate catalogue keeps the made-up row out of the fixture's tables; only the static
    // table is borrowed from there.
    Catalogues cat;
    BulletRow base;
    base.effect_id = effect;
    base.effect_argument = 40;
    base.atk = 10;
    base.animation = 3;
    base.first_frame = 12;
    // All six rows start as copies of the base, with frame 12 and argument 40. The checks below
    // thus prove that the expansion rewrote them: the frames must become 12, 15, 18, 21, 24 and
    // 27.
    cat.bullet.assign(6, base);
    generate_bullet_for_all_elements(cat, t.st, 0);
    for (int e = 0; e < 6; ++e) {
      // A shifting effect yields 40 to 45 over the six elements; any other effect, including -1,
      // leaves 40 in each row.
      const double expected = shifting.count(effect) ? 40.0 + e : 40.0;
      EXPECT_EQ(cat.bullet[e].effect_argument, expected);
      EXPECT_EQ(cat.bullet[e].first_frame, 12 + 3 * e);
      EXPECT_EQ(cat.bullet[e].effect_id, effect);
    }
  }
}

TEST_F(CardCatalogue, ExpansionMakesAPureCardOnlyFromASecondaryOfOne) {
  // A written secondary of 1 acts as a marker for a pure card: the Wind variant then gets 4 in
  // both element fields. A 3 is an ordinary second element and stays 3 in all six.
  const struct {
    double written_secondary;
    bool pure;
  } cases[] = {{0, false}, {1, true}, {3, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written_secondary);
    Catalogues cat;
    BulletRow base;
    base.element_secondary = c.written_secondary;
    cat.bullet.assign(1, base);  // the expansion makes room for the variants
    generate_bullet_for_all_elements(cat, t.st, 0);
    // An assertion and not an expectation, because the loop below indexes six rows without a range
    // check.
    ASSERT_EQ(cat.bullet.size(), 6u);
    for (int e = 0; e < 6; ++e) {
      EXPECT_EQ(cat.bullet[e].element_secondary, c.pure ? e + 1 : c.written_secondary);
    }
  }
}

TEST_F(CardCatalogue, ExpandingAMissingBaseRowChangesNothing) {
  Catalogues cat;
  cat.bullet.assign(3, BulletRow{});
  // Index 5 lies past the three rows and -1 before them. The table grows only to hold the variants
  // of a base row that exists, so the size must still be 3.
  generate_bullet_for_all_elements(cat, t.st, 5);
  generate_bullet_for_all_elements(cat, t.st, -1);
  EXPECT_EQ(cat.bullet.size(), 3u);
}

TEST_F(CardCatalogue, WaterCloneNamesCardOneAsWritten) {
  // The clone family's written argument is 0, so each member names
  // 0 + its element index.
  for (int e = 0; e < 6; ++e) EXPECT_EQ(card(79 + e).effect_argument, e);
  EXPECT_EQ(card(80).effect_argument, 1);
}

TEST_F(CardCatalogue, HasOneHundredNinetySevenRowsOfWhichSeventeenAreSpawnOnly) {
  EXPECT_EQ(t.bullets, 197);
  ASSERT_EQ(t.cat.bullet.size(), 197u);
  std::vector<int> spawn_only;
  for (int id = 0; id < 197; ++id) {
    if (card(id).is_unobtainable == 1) spawn_only.push_back(id);
    // Code that tests the flag with == 1 would treat any other value as obtainable, so only 0 and
    // 1 are allowed.
    EXPECT_TRUE(card(id).is_unobtainable == 0 || card(id).is_unobtainable == 1);
  }
  const std::vector<int> expected = {0,   97,  98,  99,  100, 101, 102, 115, 116,
                                     117, 118, 119, 120, 135, 160, 163, 188};
  // The ids were gathered in ascending order, so the lists can be compared element by element.
  EXPECT_EQ(spawn_only, expected);
}

TEST_F(CardCatalogue, ObtainableCardsSplitByRarityTypeAndFoilAsTheGameCountsThem) {
  int by_rarity[5] = {}, by_type[4] = {}, obtainable = 0;
  std::vector<int> foil;
  int lanes[4] = {};
  for (int id = 0; id < 197; ++id) {
    const BulletRow& r = card(id);
    // Foils and lanes are counted before the skip below, so they cover all 197 rows: 173 + 22 + 2
    // = 197, and spawn-only card 188 is among the foils. Rarity and type count the 180 obtainable
    // cards only.
    if (r.is_foil == 1) foil.push_back(id);
    lanes[int(r.size)]++;
    EXPECT_EQ(r.is_super_foil, 0);
    EXPECT_EQ(r.evo_requirment, 0);
    if (r.is_unobtainable == 1) continue;
    ++obtainable;
    // The assertions protect by_rarity, which has five slots, from an index outside it.
    ASSERT_GE(r.rarity, 0);
    ASSERT_LE(r.rarity, 4);
    by_rarity[int(r.rarity)]++;
    by_type[int(r.card_type)]++;
  }
  EXPECT_EQ(obtainable, 180);
  EXPECT_EQ(by_rarity[0], 54);
  EXPECT_EQ(by_rarity[1], 48);
  EXPECT_EQ(by_rarity[2], 34);
  EXPECT_EQ(by_rarity[3], 34);
  EXPECT_EQ(by_rarity[4], 10);
  EXPECT_EQ(by_type[card_type_attack], 81);
  EXPECT_EQ(by_type[card_type_defense], 50);
  EXPECT_EQ(by_type[card_type_speed], 49);
  std::vector<int> expected_foil;
  // Ids 141 to 158 are three whole foil families, starting at 141, 147 and 153; the six ids after
  // them are single rows.
  for (int id = 141; id <= 158; ++id) expected_foil.push_back(id);
  for (int id : {165, 170, 177, 187, 188, 196}) expected_foil.push_back(id);
  EXPECT_EQ(foil, expected_foil);
  EXPECT_EQ(lanes[1], 173);
  EXPECT_EQ(lanes[2], 22);
  EXPECT_EQ(lanes[3], 2);
  EXPECT_EQ(card(133).size, 3);
  EXPECT_EQ(card(137).size, 3);
}

TEST_F(CardCatalogue, EveryRowStaysInsideTheArtSheetAndNamesValidEffects) {
  for (int id = 0; id < 197; ++id) {
    SCOPED_TRACE(id);
    const BulletRow& r = card(id);
    EXPECT_GE(r.first_frame, 0);
    EXPECT_GE(r.animation, 1);
    EXPECT_LE(r.animation, 19);
    // Frames count from 0, so a strip starting at first_frame ends at first_frame + animation - 1.
    // Card 196 starts at 877 with 6 frames and ends exactly on 882.
    EXPECT_LE(r.first_frame + r.animation - 1, 882);
    EXPECT_TRUE(r.effect_id == -1 || find_bullet_effect(t.cat, r.effect_id) != nullptr);
    EXPECT_GE(r.element_primary, 1);
    EXPECT_LE(r.element_primary, 6);
    EXPECT_GE(r.element_secondary, 0);
    EXPECT_LE(r.element_secondary, 6);
    EXPECT_GE(r.energy_cost, 1);
    EXPECT_LE(r.energy_cost, 25);
    EXPECT_TRUE(r.size >= 1 && r.size <= 3);
    EXPECT_TRUE(r.card_type >= card_type_attack && r.card_type <= card_type_speed);
  }
  // The last frame of the sheet is used.
  EXPECT_EQ(card(196).first_frame + card(196).animation - 1, 882);
}

TEST_F(CardCatalogue, SpawningEffectsNameCardsThatExist) {
  const std::set<int> spawning = {0, 1, 4, 5, 8, 9, 10, 18, 24, 33};
  for (int id = 0; id < 197; ++id) {
    const BulletRow& r = card(id);
    // Other effects may use the argument as an amount, such as the 2.2 of card 152, which must not
    // be looked up as a card id.
    if (!spawning.count(int(r.effect_id))) continue;
    SCOPED_TRACE(id);
    // Only existence is asked for, because a spawned card may also be obtainable: card 103 names
    // card 49.
    EXPECT_NE(find_bullet(t.cat, r.effect_argument), nullptr);
  }
  // What each spawn-only card is brought into play by.
  const struct {
    int card, spawns;
  } spawns[] = {{91, 97}, {96, 102}, {141, 97}, {146, 102}, {109, 115}, {114, 120},
                {134, 135}, {159, 160}, {161, 160}, {162, 163}, {187, 188}};
  // For the families only the first and last members are listed, such as 91 to 97 and 96 to 102,
  // which shows that both families advance in step.
  for (const auto& s : spawns) {
    SCOPED_TRACE(s.card);
    EXPECT_EQ(card(s.card).effect_argument, s.spawns);
    EXPECT_EQ(card(s.spawns).is_unobtainable, 1);
  }
  // Cards 135 and 163 are the targets of 134 and 162 above. They share the heal effect and differ
  // in its amount.
  EXPECT_EQ(card(135).effect_id, effect_heal);
  EXPECT_EQ(card(135).effect_argument, 200);
  EXPECT_EQ(card(163).effect_id, effect_heal);
  EXPECT_EQ(card(163).effect_argument, 25);
}

TEST_F(CardCatalogue, SingleRowsAreStoredAsWritten) {
  const BulletRow& c159 = card(159);
  EXPECT_EQ(c159.spd, 0);  // the turret does not move
  EXPECT_EQ(c159.effect_id, effect_turret);
  EXPECT_EQ(card(161).spd, 0);
  EXPECT_EQ(card(164).effect_argument, 1.8);
  EXPECT_EQ(card(169).effect_argument, 0.2);
  EXPECT_EQ(card(170).effect_argument, 0.18);
  EXPECT_EQ(card(191).effect_argument, 192);
  EXPECT_EQ(card(192).effect_argument, 193);
  EXPECT_EQ(card(140).element_primary, element_dark);
  EXPECT_EQ(card(140).element_secondary, element_earth);
  // Card 0 has Fire as its element yet keeps attack 15. The Fire factor would make it 16.05, so no
  // scaling reaches a single row.
  EXPECT_EQ(card(0).atk, 15);
  EXPECT_EQ(card(0).element_primary, element_fire);
  EXPECT_EQ(card(188).collection_set, 30);
}

TEST(CardRow, ColumnsByNumberFollowTheColumnOrder) {
  BulletRow r;
  // Each column is given its own number plus 100, so a field's value reveals which column it sits
  // in: rarity reads 110 and is therefore column 10. A field moved within the row would break
  // these checks.
  for (int i = 0; i < BulletRow::column_count; ++i) r.col(i) = 100 + i;
  EXPECT_EQ(r.first_frame, 100);
  EXPECT_EQ(r.atk, 100 + bullet_col_atk);
  EXPECT_EQ(r.def, 100 + bullet_col_def);
  EXPECT_EQ(r.spd, 100 + bullet_col_spd);
  EXPECT_EQ(r.rarity, 110);
  EXPECT_EQ(r.effect_id, 112);
  EXPECT_EQ(r.collection_set, 113);
  EXPECT_EQ(r.effect_argument, 114);
  EXPECT_EQ(r.is_super_foil, 117);
  // The names are an array apart from the fields, so their order needs its own check. Index 13
  // must agree with collection_set reading 113 above.
  EXPECT_EQ(std::string(BulletRow::column_names[13]), "collection_set");
  EXPECT_EQ(std::string(BulletRow::column_names[11]), "evo_requirment");
  // Outside the row: a read answers 0 and never touches memory.
  const BulletRow& cr = r;
  // The const reference selects the read-only col, which returns 0 outside the row. Column 17,
  // is_super_foil, is the last one, so 18 is the first number past the end.
  EXPECT_EQ(cr.col(-1), 0);
  EXPECT_EQ(cr.col(18), 0);
}

}  // namespace
}  // namespace vpet
