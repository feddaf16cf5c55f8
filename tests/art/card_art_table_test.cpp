/*
 * Checks the card art table against the built catalogue from both sides: each card must start a
 * run whose attributes equal its own, and the runs, walked in order, must cover the sheet without
 * a gap and each have a card. The last test then asks the assembled art whether its sheets hold
 * enough frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "art/card_art_table.h"
#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "support/catalogue_fixture.h"

namespace vpet {
namespace {

// Sorting the two makes (3, 1) and (1, 3) compare equal, so the order of a card's elements does
// not matter.
std::pair<int, int> element_pair(double a, double b) {
  // A family card has no second element; its run stores 0 as well.
  return {int(std::min(a, b)), int(std::max(a, b))};
}

class CardArtTable : public ::testing::Test {
 protected:
  test::BuiltTables t;
};

TEST_F(CardArtTable, EveryCardFindsItsOwnRunOfFrames) {
  // A fixed count keeps a catalogue that came out short from passing on a shorter loop; it has to
  // change along with the number of cards.
  ASSERT_EQ(t.bullets, 197);
  for (int id = 0; id < t.bullets; ++id) {
    const BulletRow& row = t.cat.bullet[std::size_t(id)];
    const CardArtRange* r = card_art_range_of(int(row.first_frame));
    ASSERT_NE(r, nullptr) << "card " << id << " starts at frame " << row.first_frame << ", outside the art table";
    // Finding a run is not enough, as the frame could lie in the middle of it.
    EXPECT_EQ(r->first_frame, int(row.first_frame)) << "card " << id << " starts inside another card's run";
    EXPECT_EQ(r->animation, int(row.animation)) << "card " << id;
    EXPECT_EQ(r->card_type, int(row.card_type)) << "card " << id;
    EXPECT_EQ(r->size, int(row.size)) << "card " << id;
    EXPECT_EQ(element_pair(r->element_primary, r->element_secondary),
              element_pair(row.element_primary, row.element_secondary))
        << "card " << id;
  }
}

TEST_F(CardArtTable, RunsCoverTheSheetOnceAndEachIsShownBySomeCard) {
  std::map<int, std::pair<int, int>> users;  // first frame -> (cards, foil cards)
  for (const BulletRow& row : t.cat.bullet) {
    // Cards may share a run, so they are counted per first frame; a new key starts at (0, 0).
    auto& u = users[int(row.first_frame)];
    ++u.first;
    u.second += row.is_foil != 0;
  }
  // Where the next run has to begin: one starting at 10 with 4 frames puts it at 14. The check
  // after the loop catches frames missing at the end.
  int next = 0;
  for (const CardArtRange& r : card_art_ranges()) {
    EXPECT_EQ(r.first_frame, next) << "gap or overlap before frame " << r.first_frame;
    next = r.first_frame + r.animation;
    auto it = users.find(r.first_frame);
    ASSERT_NE(it, users.end()) << "no card shows the frames from " << r.first_frame;
    // The foil sparkle is painted into a run only when every card showing it is foil.
    EXPECT_EQ(r.foil, it->second.second == it->second.first) << "frames from " << r.first_frame;
  }
  EXPECT_EQ(next, card_art_frame_count);
}

TEST_F(CardArtTable, SheetsTheCatalogueNamesHoldEveryFrameItAsksFor) {
  auto art = make_game_art();
  struct Need {
    int sheet;
    int frames;
    const char* what;
  };
  // First frame plus length is one past a run's last index, so the largest sum is the number of
  // frames the sheet needs.
  int last_card_frame = 0;
  for (const BulletRow& row : t.cat.bullet)
    last_card_frame = std::max(last_card_frame, int(row.first_frame + row.animation));
  const Need needs[] = {
      {spr_card_art, last_card_frame, "card pictures"},
      {spr_card_effect_icons, t.effects, "card effect icons"},
      {spr_card_backs, t.card_backs, "card sleeves"},
      {spr_booster_packs, 3 * t.packs, "booster packs, three frames each"},
      {spr_card_frame, 15, "card face parts"},
      {spr_rarity, 4, "rarity parts"},
  };
  for (const Need& n : needs) {
    const SheetInfo* info = art->sheet_info(n.sheet);
    ASSERT_NE(info, nullptr) << n.what;
    EXPECT_GE(info->frames, n.frames) << n.what;
  }
  // Covers each role and theme pair in the table, not just the current look.
  for (int role = 0; role < ui_role_count; ++role)
    for (int theme = 0; theme < ui_theme_count; ++theme) {
      const int sheet = t.st.UI_theme_sprites[std::size_t(role)][std::size_t(theme)];
      EXPECT_TRUE(art->has_sheet(sheet)) << "UI role " << role << " theme " << theme << " (sheet " << sheet << ")";
    }
}

}  // namespace
}  // namespace vpet
