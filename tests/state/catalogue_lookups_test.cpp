/*
 * Runs the same checks over the find functions of several catalogues: a whole id inside the table
 * gives the address of that row, and anything else gives a null pointer. A shared table of lookups
 * pairs each find function with direct access to the same rows, so adding a catalogue there puts
 * it through each test below.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "state/catalogues.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

// One catalogue's checked lookup: the row it answers (as an address) and
// where that catalogue's rows lie.
struct Lookup {
  const char* name;
  std::function<const void*(const Catalogues&, double)> find;
  std::function<const void*(const Catalogues&, std::size_t)> row;
  std::size_t rows;
};

// Rows have different types, so both functions return plain addresses, which lets one loop handle
// them all. The row counts are written out here and must be changed when a table grows.
const std::vector<Lookup>& lookups() {
  static const std::vector<Lookup> all = {
      {"bullet", [](const Catalogues& c, double id) -> const void* { return find_bullet(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.bullet[i]; }, 197},
      {"bullet_effect", [](const Catalogues& c, double id) -> const void* { return find_bullet_effect(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.bullet_effect[i]; }, 39},
      {"food", [](const Catalogues& c, double id) -> const void* { return find_food(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.food[i]; }, 35},
      {"mon", [](const Catalogues& c, double id) -> const void* { return find_monster(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.mon[i]; }, 77},
      {"wallpaper", [](const Catalogues& c, double id) -> const void* { return find_wallpaper(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.wallpaper[i]; }, 20},
      {"card_backs", [](const Catalogues& c, double id) -> const void* { return find_card_back(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.card_backs[i]; }, 12},
      {"booster_pack", [](const Catalogues& c, double id) -> const void* { return find_booster_pack(c, id); },
       [](const Catalogues& c, std::size_t i) -> const void* { return &c.booster_pack[i]; }, 2},
  };
  return all;
}

TEST(CatalogueLookups, EveryWholeIdOfARowFindsThatRow) {
  test::BuiltTables t;
  for (const Lookup& l : lookups()) {
    SCOPED_TRACE(l.name);
    // Comparing addresses shows that the lookup returns the stored row itself and not an equal one
    // elsewhere.
    for (std::size_t i = 0; i < l.rows; ++i) EXPECT_EQ(l.find(t.cat, double(i)), l.row(t.cat, i)) << i;
    // Minus zero is the first row.
    EXPECT_EQ(l.find(t.cat, -0.0), l.row(t.cat, 0));
  }
}

TEST(CatalogueLookups, AnIdThatNamesNoRowFindsNone) {
  test::BuiltTables t;
  const double inf = std::numeric_limits<double>::infinity();
  for (const Lookup& l : lookups()) {
    SCOPED_TRACE(l.name);
    const double past = double(l.rows);
    // Fractions must be refused, not rounded or cut off. For the 197 cards, nextafter gives the
    // first double above 196, which cutting off would turn into the last row, just as -0.5 would
    // become row 0. NaN, the infinities and 1e300 have no integer index at all.
    for (double id : {past, past + 1, -1.0, -0.5, 0.5, past - 0.5, std::nan(""), inf, -inf, 1e300,
                      std::nextafter(past - 1, past)}) {
      EXPECT_EQ(l.find(t.cat, id), nullptr) << id;
    }
  }
}

// A game built with no rows at all finds nothing, not even id 0.
TEST(CatalogueLookups, AnEmptyCatalogueFindsNothing) {
  const Catalogues empty;
  for (const Lookup& l : lookups()) EXPECT_EQ(l.find(empty, 0), nullptr) << l.name;
}

}  // namespace
}  // namespace vpet
