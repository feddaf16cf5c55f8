// The small card face: its layers, its cache, the flip, and the press, hold
// and tap of a face in the deck editor, the collection, a dialog and elsewhere.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/card_face.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "state/card_progression.h"
#include "state/dialog_requests.h"
#include "state/game_state.h"
#include "state/menu_states.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "ui/card_face.h"
#include "ui/press.h"
#include "ui_game.h"

namespace vpet::uitest {
namespace {

// Draws single cards with draw_card on a recording canvas and checks both the picture and the
// input it takes. A full face is composed once into a surface kept in card_surface and then shown
// from there, while a half face is composed directly on the screen at each draw. Input runs
// through shared fields of the game state: a press sets card_edit_menu_Clicked, held steps raise
// the hold counter, and a release or a long hold turns them into a dialog or a pickup. Each step
// therefore needs a touch followed by a draw, in that order.
constexpr double rich = 10;

// Card 10 made to show every layer: ultra rare foil with an effect, a cost
// above a fifth of the monster's energy, levelled, discovered.
void make_rich(GameState& c) {
  BulletRow& b = c.bullet[std::size_t(rich)];
  b.rarity = rarity_ultra_rare;
  b.is_foil = 1;
  b.effect_id = 5;
  b.energy_cost = 9;
  b.size = 1;
  c.mon_max_energy = 44;  // a fifth is 8.8, cut to 8
  c.mon_class1 = b.element_primary;
  c.card_pool_xp[std::size_t(rich)] = 1e6;
  // Discovered is chosen because it gives a green mark; a collected card would have no mark and
  // the face one layer fewer.
  c.bullet_collection[std::size_t(rich)] = collection_status_discovered;
}

struct Layer {
  DrawKind kind;
  int sheet = -1;
  double frame = 0;
};

// Keeps the drawing order but leaves out target switches and surface creation, so an index into
// the result counts only what was painted on that target.
std::vector<DrawRecord> records_on(UiGame& ui, int target) {
  std::vector<DrawRecord> out;
  for (const auto& r : ui.canvas().records())
    if (r.target == target && r.kind != DrawKind::set_target && r.kind != DrawKind::reset_target &&
        r.kind != DrawKind::surface_create)
      out.push_back(r);
  return out;
}

TEST(CardFace, LayersOfARichCardInTheirOrder) {
  UiGame ui;
  GameState& c = ui.c();
  make_rich(c);
  // The expected frames come from the same progression functions the game state feeds, so the test
  // holds when the catalogue gives card 10 another proficiency or level. The level must be above 0
  // for this to count as a levelled card.
  const double prof = get_card_proficency(c, c, c, rich);
  const double level = get_card_level(c, c, c, rich);
  ASSERT_GT(level, 0);
  const Colour rc = c.rarity_color[rarity_ultra_rare];
  ui.touch(hover_at(0, 0));
  EXPECT_EQ(draw_card(c, ui.w(), rich, 300, 400, card_face_full, 0.7, false, true), 0);
  const int surf = int(c.card_surface[std::size_t(rich)]);
  ASSERT_GE(surf, 0);
  const auto face = records_on(ui, surf);
  // One clear and twelve drawings: the cost takes two of them, for its shadow and its digits, and
  // the other ten layers take one each.
  ASSERT_EQ(face.size(), 13u);
  auto sprite = [&](std::size_t i) { return face[i].as<SpriteCmd>(); };
  EXPECT_EQ(face[0].kind, DrawKind::clear);
  EXPECT_EQ(face[0].as<ClearArgs>().alpha, 0);
  // 1. The blank card at scale 6.
  EXPECT_EQ(sprite(1).sheet, spr_card_frame);
  EXPECT_EQ(sprite(1).frame, card_frame_blank);
  EXPECT_EQ(sprite(1).xscale, 6);
  EXPECT_EQ(sprite(1).x, 0);
  EXPECT_EQ(sprite(1).alpha, 1);
  // 2. The glow in the rarity's colour.
  EXPECT_EQ(sprite(2).sheet, spr_rarity);
  EXPECT_EQ(sprite(2).frame, rarity_part_glow);
  // The negative offset is in the surface's own space. It works because the glow's picture has an
  // empty margin on its left; the last test in the file checks that no painted pixel is cut off.
  EXPECT_EQ(sprite(2).x, -18);
  EXPECT_EQ(sprite(2).y, 10);
  EXPECT_EQ(sprite(2).colour, rc);
  // 3. The foil mark.
  EXPECT_EQ(sprite(3).frame, rarity_part_foil);
  EXPECT_EQ(sprite(3).x, -14);
  EXPECT_EQ(sprite(3).y, 7);
  EXPECT_EQ(sprite(3).xscale, 1);
  // 4. The rarity frame.
  EXPECT_EQ(sprite(4).frame, rarity_part_frame);
  EXPECT_EQ(sprite(4).colour, rc);
  // The frame's opacity is 0.8 times the face's opacity plus 0.03 per rarity step. The cache is
  // composed at 1, which gives 0.92; the half face below, at 0.5, gives 0.52.
  EXPECT_DOUBLE_EQ(sprite(4).alpha, 0.8 + 0.03 * 4);
  // 5. The effect's icon.
  EXPECT_EQ(sprite(5).sheet, spr_card_effect_icons);
  EXPECT_EQ(sprite(5).frame, 5);
  EXPECT_EQ(sprite(5).x, 39);
  EXPECT_EQ(sprite(5).y, 85.5);
  EXPECT_DOUBLE_EQ(sprite(5).xscale, 0.6);
  EXPECT_DOUBLE_EQ(sprite(5).alpha, 0.6);
  // 6. The picture.
  EXPECT_EQ(sprite(6).sheet, spr_card_picture);
  EXPECT_EQ(sprite(6).frame, int(c.bullet[std::size_t(rich)].first_frame));
  EXPECT_EQ(sprite(6).x, 39);
  // Positions scale with the face: the picture sits at 6.5 and 7.6 units, so at scale 6 that is 39
  // and 45.6, and at the half face's scale 3 it is 19.5 and 22.8.
  EXPECT_DOUBLE_EQ(sprite(6).y, 45.6);
  EXPECT_EQ(sprite(6).xscale, 1);
  // 7. The cost, red over its shadow, in the bold 16.
  const TextCmd& shadow = face[7].as<TextCmd>();
  const TextCmd& cost = face[8].as<TextCmd>();
  EXPECT_EQ(cost.text, "9");
  EXPECT_EQ(cost.font, font_bold_16);
  EXPECT_EQ(cost.colour, c_red);
  EXPECT_EQ(cost.halign, HAlign::center);
  EXPECT_EQ(cost.valign, VAlign::top);
  EXPECT_DOUBLE_EQ(cost.x, 9.1 * 6);
  EXPECT_EQ(cost.y, 2);
  EXPECT_EQ(shadow.colour, c_black);
  EXPECT_DOUBLE_EQ(shadow.x, 9.1 * 6 + 1);
  EXPECT_EQ(shadow.y, 3);
  // 8. Proficiency, 9. level at 0.6, 10. the collection mark in green, 11. the ornament.
  EXPECT_EQ(sprite(9).frame, card_frame_proficiency_0 + int(prof));
  EXPECT_EQ(sprite(10).frame, card_frame_level_0 + int(level));
  EXPECT_DOUBLE_EQ(sprite(10).alpha, 0.6);
  EXPECT_EQ(sprite(11).frame, card_frame_collection_mark);
  EXPECT_EQ(sprite(11).colour, c_green);
  EXPECT_EQ(sprite(12).sheet, spr_rarity);
  EXPECT_EQ(sprite(12).frame, rarity_part_ornament);

  // Shown from the cache, at the given opacity; the alpha is left at 1.
  const auto shown = records_on(ui, -1);
  ASSERT_EQ(shown.size(), 1u);
  const SurfaceCmd& s = shown[0].as<SurfaceCmd>();
  EXPECT_EQ(s.surface, surf);
  EXPECT_EQ(s.x, 300);
  EXPECT_EQ(s.y, 400);
  // The layers were composed at opacity 1 and 0.7 is applied only when the surface is shown, so
  // one cached face can serve draws at different opacities.
  EXPECT_EQ(s.alpha, 0.7);
  EXPECT_EQ(ui.w().gfx.alpha(), 1);
  // The surface is larger than the 78 by 114 px box that takes presses, which leaves room on the
  // right for parts that reach past the card.
  EXPECT_EQ(ui.w().gfx.surface_get_width(surf), 95);
  EXPECT_EQ(ui.w().gfx.surface_get_height(surf), 115);
}

TEST(CardFace, CacheIsComposedOnceAndAgainAfterALoss) {
  UiGame ui;
  GameState& c = ui.c();
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 3, 0, 0, card_face_full, 1, false, false);
  const int first = int(c.card_surface[3]);
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 3, 50, 60, card_face_full, 1, false, false);
  // One draw of the cached surface and nothing else.
  ASSERT_EQ(ui.canvas().records().size(), 1u);
  EXPECT_EQ(ui.canvas().records()[0].kind, DrawKind::surface_draw);
  EXPECT_EQ(c.card_surface[3], first);

  // The entry in card_surface still names the lost surface, so draw_card has to find out that it
  // is gone and compose the face again under a new handle.
  ui.canvas().drop_surface(first);
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 3, 50, 60, card_face_full, 1, false, false);
  EXPECT_EQ(ui.canvas().count(DrawKind::surface_create), 1);
  EXPECT_NE(c.card_surface[3], first);
  EXPECT_GT(ui.canvas().sprites(spr_card_frame).size(), 0u);

  // Freeing also resets the entry to -1, which makes the next draw compose the face anew. The two
  // draws after it fill entries 3 and 4 so that freeing all faces has something to clear.
  free_card_face(c, ui.w(), 3);
  EXPECT_EQ(c.card_surface[3], -1);
  draw_card(c, ui.w(), 3, 50, 60, card_face_full, 1, false, false);
  draw_card(c, ui.w(), 4, 50, 60, card_face_full, 1, false, false);
  free_card_faces(c, ui.w());
  EXPECT_EQ(c.card_surface[3], -1);
  EXPECT_EQ(c.card_surface[4], -1);
}

TEST(CardFace, CostColourStaysAsCachedUntilTheFaceIsFreed) {
  UiGame ui;
  GameState& c = ui.c();
  c.bullet[7].energy_cost = 9;
  c.mon_max_energy = 45;  // a fifth is 9: not less than the cost
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 7, 0, 0, card_face_full, 1, false, false);
  ASSERT_TRUE(ui.canvas().find_text("9"));
  // The cost is drawn after its shadow, so the last text record is the one with the colour that
  // matters. At energy 45 the limit is 45 / 5 = 9 and a cost of 9 does not exceed it, hence white.
  EXPECT_EQ(ui.canvas().texts().back().colour, c_white);
  c.mon_max_energy = 44;
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 7, 0, 0, card_face_full, 1, false, false);
  // With energy 44 the limit falls to 8 and the cost should turn red, but the cached face is shown
  // without composing any text. Code that changes the monster's energy must free the faces for the
  // new colour to appear.
  EXPECT_TRUE(ui.canvas().texts().empty());
  free_card_face(c, ui.w(), 7);
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 7, 0, 0, card_face_full, 1, false, false);
  EXPECT_EQ(ui.canvas().texts().back().colour, c_red);
}

// The colour is compared only when a mark is expected; the cases without one carry 0 as a filler.
struct MarkCase {
  const char* name;
  double card, status;
  bool drawn;
  Colour colour;
};

class CollectionMark : public ::testing::TestWithParam<MarkCase> {};

TEST_P(CollectionMark, TintedByStatusAndNeverOnCardZero) {
  UiGame ui;
  GameState& c = ui.c();
  c.bullet_collection[std::size_t(GetParam().card)] = GetParam().status;
  ui.touch(hover_at(0, 0));
  // A half face is composed on the spot, so its mark is among the records of this very draw, with
  // no cache in between.
  draw_card(c, ui.w(), GetParam().card, 0, 0, card_face_half, 1, false, false);
  std::vector<SpriteRecord> marks;
  for (const auto& s : ui.sprites(spr_card_frame))
    if (s.frame == card_frame_collection_mark) marks.push_back(s);
  ASSERT_EQ(marks.size(), GetParam().drawn ? 1u : 0u);
  if (GetParam().drawn) EXPECT_EQ(marks[0].colour, GetParam().colour);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CollectionMark,
    ::testing::Values(MarkCase{"UnknownIsCyan", 5, collection_status_unknown, true, c_cyan},
                      MarkCase{"DiscoveredIsGreen", 5, collection_status_discovered, true, c_green},
                      MarkCase{"CollectedHasNone", 5, collection_status_collected, false, 0},
                      MarkCase{"CardZeroUnknownHasNone", 0, collection_status_unknown, false, 0},
                      MarkCase{"CardZeroDiscoveredHasNone", 0, collection_status_discovered, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardFace, HalfFaceIsComposedWhereItShowsWithoutGlow) {
  UiGame ui;
  GameState& c = ui.c();
  make_rich(c);
  ui.touch(hover_at(0, 0));
  // The last argument is a flip of 0.75, which on a full face would show the card back.
  draw_card(c, ui.w(), rich, 20, 30, card_face_half, 0.5, false, false, 0, 0, 0.75);
  EXPECT_EQ(ui.canvas().count(DrawKind::surface_create), 0);
  EXPECT_EQ(ui.canvas().count(DrawKind::surface_draw), 0);
  EXPECT_EQ(c.card_surface[std::size_t(rich)], -1);
  const auto rarity = ui.sprites(spr_rarity);
  // Foil, frame and ornament; no glow at half size.
  ASSERT_EQ(rarity.size(), 3u);
  EXPECT_EQ(rarity[0].frame, rarity_part_foil);
  // The full face's offset of -14 is halved: 20 - 7 = 13. Vertically the mark sits 4 px below the
  // top of the face, where half of 7 would be 3.5.
  EXPECT_EQ(rarity[0].x, 13);
  EXPECT_EQ(rarity[0].y, 34);
  EXPECT_EQ(rarity[0].xscale, 0.5);
  EXPECT_EQ(rarity[1].xscale, 0.5);
  EXPECT_DOUBLE_EQ(rarity[1].alpha, 0.8 * 0.5 + 0.12);
  const auto blank = ui.sprites(spr_card_frame)[0];
  EXPECT_EQ(blank.xscale, 3);
  EXPECT_EQ(blank.x, 20);
  EXPECT_EQ(blank.alpha, 0.5);
  const auto cost = ui.canvas().texts().back();
  EXPECT_EQ(cost.font, font_bold_12);
  EXPECT_DOUBLE_EQ(cost.x, 20 + 9.1 * 3);
  EXPECT_EQ(cost.y, 32);
  // A flip is ignored at half size: no card back.
  EXPECT_TRUE(ui.sprites(spr_card_backs).empty());
}

TEST(CardFace, PictureOfAThreeLaneCardFillsTheWindowToo) {
  UiGame ui;
  GameState& c = ui.c();
  // A card three lanes wide must not get a smaller or wider picture: it keeps scale 0.5 and the
  // same centre as a card of size 1, and is taken from the picture sheet rather than the card art.
  c.bullet[12].size = 3;
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 12, 0, 0, card_face_half, 1, false, false);
  const auto pictures = ui.sprites(spr_card_picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].frame, int(c.bullet[12].first_frame));
  EXPECT_EQ(pictures[0].xscale, 0.5);
  EXPECT_EQ(pictures[0].x, 19.5);
  EXPECT_DOUBLE_EQ(pictures[0].y, 22.8);
  EXPECT_TRUE(ui.sprites(spr_card_art).empty());
}

// --- The flip

struct FlipCase {
  // The width shrinks to nothing at 0.5 and grows back: xscale is |1 - 2 * flip|. The face stays
  // centred, so x is 100 + 39 * (1 - xscale), and the tilt is 15 * (1 - xscale) degrees. For 0.25
  // that gives 0.5, 119.5 and 7.5.
  double flip;
  bool back;
  double x, xscale, angle;
};

class Flip : public ::testing::TestWithParam<FlipCase> {};

TEST_P(Flip, FaceTurnsOverToTheDecksCardBack) {
  UiGame ui;
  GameState& c = ui.c();
  c.mon_sel_deck = 1;
  // The three backs differ so that the frame shows which deck was used: selected deck 1 must give
  // 5.
  c.mon_deck_card_back = {2, 5, 7};
  // Composing the face beforehand keeps its layers out of the records, which then hold either one
  // cached face or one card back for the flipped draw.
  draw_card(c, ui.w(), 3, 0, 0, card_face_full, 1, false, false);  // the cache is made
  ui.touch(hover_at(0, 0));
  draw_card(c, ui.w(), 3, 100, 200, card_face_full, 0.9, false, false, 0, 0, GetParam().flip);
  const auto backs = ui.sprites(spr_card_backs);
  std::vector<SurfaceCmd> faces;
  for (const auto& r : ui.canvas().records())
    if (r.kind == DrawKind::surface_draw) faces.push_back(r.as<SurfaceCmd>());
  ASSERT_EQ(backs.size() + faces.size(), 1u);
  double x, xscale, yscale, angle, alpha;
  if (GetParam().back) {
    ASSERT_EQ(backs.size(), 1u);
    EXPECT_EQ(backs[0].frame, 5);
    x = backs[0].x, xscale = backs[0].xscale, yscale = backs[0].yscale, angle = backs[0].angle;
    alpha = backs[0].alpha;
    EXPECT_EQ(backs[0].y, 200);
  } else {
    ASSERT_EQ(faces.size(), 1u);
    x = faces[0].x, xscale = faces[0].xscale, yscale = faces[0].yscale, angle = faces[0].angle;
    alpha = faces[0].alpha;
    EXPECT_EQ(faces[0].y, 200);
  }
  EXPECT_DOUBLE_EQ(x, GetParam().x);
  EXPECT_DOUBLE_EQ(xscale, GetParam().xscale);
  EXPECT_EQ(yscale, 1);
  EXPECT_DOUBLE_EQ(angle, GetParam().angle);
  EXPECT_EQ(alpha, 0.9);
}

// Values outside 0..1 act as the nearest end: -0.3 is a flat face and 1.5 a flat back. At exactly
// 0.5 the face is still the side drawn, at zero width; the back comes only above that.
INSTANTIATE_TEST_SUITE_P(Cases, Flip,
                         ::testing::Values(FlipCase{0, false, 100, 1, 0}, FlipCase{-0.3, false, 100, 1, 0},
                                           FlipCase{0.25, false, 119.5, 0.5, 7.5},
                                           FlipCase{0.5, false, 139, 0, 15}, FlipCase{0.75, true, 119.5, 0.5, 7.5},
                                           FlipCase{1, true, 100, 1, 0}, FlipCase{1.5, true, 100, 1, 0}),
                         [](const auto& info) { return "flip" + vpet::test::case_number(info.param.flip); });

// --- Size, catalogue and ids

TEST(CardFace, SizeOneDrawsNothingAndTakesNoInput) {
  UiGame ui;
  GameState& c = ui.c();
  // The press lies where a full face would take it, so an untouched Clicked shows that this size
  // skips input as well as drawing.
  ui.touch(press_at(10, 10));
  EXPECT_EQ(draw_card(c, ui.w(), 3, 0, 0, card_face_none, 1, true, true), 0);
  EXPECT_TRUE(ui.canvas().records().empty());
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
}

TEST(CardFace, EmptyCatalogueDrawsNothing) {
  UiGame ui;
  GameState& c = ui.c();
  c.bullet.clear();
  ui.touch(press_at(10, 10));
  // An empty catalogue has no id to clamp to, so the call gives -1, unlike the 0 of a draw on
  // which nothing happened.
  EXPECT_EQ(draw_card(c, ui.w(), 3, 0, 0, card_face_full, 1, true, true), -1);
  EXPECT_TRUE(ui.canvas().records().empty());
}

TEST(CardFace, OutOfRangeIdsAreClampedIntoTheCatalogue) {
  UiGame ui;
  GameState& c = ui.c();
  const double last = double(c.bullet.size() - 1);
  ui.touch(press_at(10, 10));
  // The press falls inside the 39 by 57 half face, so Clicked reveals which id was really used:
  // 1000 becomes the last row, and the negative id further down becomes 0.
  draw_card(c, ui.w(), 1000, 0, 0, card_face_half, 1, false, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, last);
  EXPECT_EQ(ui.sprites(spr_card_picture)[0].frame, int(c.bullet.back().first_frame));
  ui.touch(press_at(10, 10));
  draw_card(c, ui.w(), -3, 0, 0, card_face_half, 1, false, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, 0);
  draw_card(c, ui.w(), std::numeric_limits<double>::quiet_NaN(), 0, 0, card_face_half, 1, false, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, 0);
}

// --- Holds and taps

enum class Where { deck_editor, collection, dialog, elsewhere };

// The press itself is not a held step, so holds is also the value the counter would reach on a
// face that can be picked up.
struct HoldCase {
  const char* name;
  Where where;
  bool pickupable;
  int holds;        // steps held after the press
  bool release;     // released over the card after them
  int result;       // of the last call
  double pickup;    // card_edit_menu_pickup afterwards
  int dialog;       // 0 none, 1 the primary map, 2 the overlay
  double type;      // of the dialog opened
  double buttons;   // its "show_card_buttons"
};

// On a pickupable face, 7 held steps still leave a tap, 8 are too many for a tap but too few for a
// pickup, and the ninth picks the card up. Faces that cannot be picked up do not count, so even 30
// steps end in a tap. A tap returns 2 in the deck editor and 1 elsewhere; a pickup returns 1.
const HoldCase hold_cases[] = {
    {"DeckEditorTap", Where::deck_editor, true, 0, true, 2, -1, 1, dialog_card_view, 1},
    {"DeckEditorTapAfterSevenHeldSteps", Where::deck_editor, true, 7, true, 2, -1, 1, dialog_card_view, 1},
    {"DeckEditorReleaseAtExactlyEightIsNeither", Where::deck_editor, true, 8, true, 0, -1, 0, 0, 0},
    {"DeckEditorHoldNotYetPickedUp", Where::deck_editor, true, 8, false, 0, -1, 0, 0, 0},
    {"DeckEditorHoldPicksUpWhenTheCountExceedsEight", Where::deck_editor, true, 9, false, 1, rich, 0, 0, 0},
    {"DeckEditorPickedUpThenReleasedIsNoTap", Where::deck_editor, true, 9, true, 0, rich, 0, 0, 0},
    {"CollectionTapOpensTheCollectionView", Where::collection, false, 0, true, 1, -1, 1, dialog_collection_card, 1},
    {"CollectionLongPressIsStillATap", Where::collection, false, 30, true, 1, -1, 1, dialog_collection_card, 1},
    {"DialogTapOpensAViewOnlyOverlay", Where::dialog, false, 2, true, 1, -1, 2, dialog_card_view, 0},
    {"ElsewhereTapOpensAViewOnlyCard", Where::elsewhere, false, 0, true, 1, -1, 1, dialog_card_view, 0},
    {"ElsewherePickupableHoldPicksUp", Where::elsewhere, true, 9, false, 1, rich, 0, 0, 0},
};

class HoldAndTap : public ::testing::TestWithParam<HoldCase> {};

TEST_P(HoldAndTap, Outcome) {
  const HoldCase& hc = GetParam();
  UiGame ui;
  GameState& c = ui.c();
  c.menu_state = hc.where == Where::deck_editor ? menu_deck
                 : hc.where == Where::collection ? menu_card_collection
                                                 : menu_info;
  // An open dialog sends the card view to the second map, so the dialog underneath keeps its own
  // settings.
  if (hc.where == Where::dialog) c.dialog_screen = 1;
  // The card at (100, 100) spans to (178, 214).
  auto card = [&](const TouchAt& t) {
    ui.touch(t);
    return draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, hc.pickupable, true);
  };
  int result = card(press_at(150, 150));
  // The pointer wanders by up to 2 px between steps, and a hold must survive that as long as it
  // stays on the face.
  for (int i = 0; i < hc.holds; ++i) result = card(hold_at(150 + i % 3, 150));
  if (hc.release) result = card(release_at(150, 150));
  EXPECT_EQ(result, hc.result);
  EXPECT_EQ(c.card_edit_menu_pickup, hc.pickup);
  EXPECT_EQ(ui.audio().count(sound_woop1), hc.pickup == rich ? 1 : 0);
  if (hc.pickup == rich) {
    // A pickup clears the record of the press, which is why letting go afterwards is not taken for
    // a tap as well. The pickup field itself stays set after that release.
    EXPECT_EQ(c.card_edit_menu_Clicked, -1);
    EXPECT_EQ(c.card_edit_menu_hold, -1);
    EXPECT_EQ(c.card_edit_menu_hold_counter, 0);
  }
  const rt::Map& primary = c.dialog_screen_map;
  const rt::Map& overlay = c.dialog_screen_map2;
  EXPECT_EQ(primary.num(dialog_key::enable), hc.dialog == 1 ? 1 : 0);
  EXPECT_EQ(overlay.num(dialog_key::enable), hc.dialog == 2 ? 1 : 0);
  if (hc.dialog) {
    const rt::Map& m = hc.dialog == 1 ? primary : overlay;
    EXPECT_EQ(m.num(dialog_key::type), hc.type);
    EXPECT_EQ(m.num(dialog_key::card_id), rich);
    EXPECT_EQ(m.num(dialog_key::show_card_buttons), hc.buttons);
    // Opening the view also starts the menu lock, and while it runs a release is refused as a tap.
    EXPECT_EQ(c.menu_changed_delay, 10);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HoldAndTap, ::testing::ValuesIn(hold_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(HoldAndTap, HoldCountsOnlyOnAPickupableFaceItsPressBeganOn) {
  UiGame ui;
  GameState& c = ui.c();
  c.menu_state = menu_deck;
  ui.touch(press_at(150, 150));
  draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, true, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, rich);
  EXPECT_EQ(c.card_edit_menu_hold, rich);
  EXPECT_EQ(c.card_edit_menu_hold_counter, 0);
  for (int i = 1; i <= 3; ++i) {
    ui.touch(hold_at(150, 150));
    draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, true, true);
    EXPECT_EQ(c.card_edit_menu_hold_counter, i);
  }
  // Held over another card, which the press did not begin on: no count.
  ui.touch(hold_at(350, 150));
  // The counter belongs to the card in card_edit_menu_hold. Drawing card 11 under the pointer
  // neither raises it nor takes it over, so sliding across a list does not pick up a neighbour.
  draw_card(c, ui.w(), 11, 300, 100, card_face_full, 1, true, true);
  EXPECT_EQ(c.card_edit_menu_hold, rich);
  EXPECT_EQ(c.card_edit_menu_hold_counter, 3);
}

TEST(HoldAndTap, PressRecordStaysUntilAPickupOrTheDeckEditorsRelease) {
  UiGame ui;
  GameState& c = ui.c();
  auto card_a = [&](const TouchAt& t) {
    ui.touch(t);
    return draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, false, true);
  };
  card_a(press_at(150, 150));
  // Letting go beside the card gives no tap but leaves Clicked set, and a press on empty space
  // does not clear it either. The later release over the card therefore still counts as a tap and
  // returns 1.
  EXPECT_EQ(card_a(release_at(400, 400)), 0);
  EXPECT_EQ(card_a(press_at(400, 400)), 0);
  EXPECT_EQ(card_a(release_at(150, 150)), 1);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::card_id), rich);
}

TEST(HoldAndTap, NoTapWhileTheLockRunsOrAfterAScroll) {
  UiGame ui;
  GameState& c = ui.c();
  auto card = [&](const TouchAt& t) {
    ui.touch(t);
    return draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, false, true);
  };
  card(press_at(150, 150));
  c.menu_changed_delay = 1;
  // A refused release leaves the press record in place, so the one press above serves all three
  // releases, and only the lock and the scroll amount decide the outcome.
  EXPECT_EQ(card(release_at(150, 150)), 0);
  c.menu_changed_delay = 0;
  c.menu_scroll_amount = 20;
  EXPECT_EQ(card(release_at(150, 150)), 0);
  // The limit is 20 px, exclusive: 19.5 still allows a tap, while exactly 20 does not.
  c.menu_scroll_amount = 19.5;
  EXPECT_EQ(card(release_at(150, 150)), 1);
  // A press that begins on a list scrolled 20 px or more is not taken.
  c.card_edit_menu_Clicked = -1;
  c.menu_scroll_amount = 20;
  card(press_at(150, 150));
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
}

TEST(HoldAndTap, NoPressWhileAnotherCardIsDragged) {
  UiGame ui;
  GameState& c = ui.c();
  // Any card id here means a drag is under way, and -1 means none. A new press must not start a
  // second one.
  c.card_edit_menu_pickup = 4;
  ui.touch(press_at(150, 150));
  draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, true, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
  EXPECT_EQ(c.card_edit_menu_hold, -1);
}

TEST(HoldAndTap, BoxIsStrictAndThePointerMayBeGivenInTheFacesSpace) {
  UiGame ui;
  GameState& c = ui.c();
  // The left edge itself is outside, as x must be greater than 100. The next press, at 177.9 and
  // 213.9, lies just within the far edges at 178 and 214.
  ui.touch(press_at(100, 150));
  draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, false, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
  ui.touch(press_at(177.9, 213.9));
  draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, false, true);
  EXPECT_EQ(c.card_edit_menu_Clicked, rich);
  c.card_edit_menu_Clicked = -1;
  ui.touch(press_at(900, 900));
  // The pointer given as 120, 120 replaces the real one at 900, 900. This serves faces drawn on a
  // surface whose origin is not that of the screen.
  draw_card(c, ui.w(), rich, 100, 100, card_face_half, 1, false, true, 120, 120);
  EXPECT_EQ(c.card_edit_menu_Clicked, rich);
  // A half face is 39 x 57.
  c.card_edit_menu_Clicked = -1;
  // The half face ends at 100 + 39 = 139, so an x of 140 misses it, although a full face would
  // have been hit.
  draw_card(c, ui.w(), rich, 100, 100, card_face_half, 1, false, true, 140, 120);
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
}

TEST(HoldAndTap, FaceInsideAnInputOffScopeTakesNoPress) {
  UiGame ui;
  GameState& c = ui.c();
  c.menu_state = menu_deck;
  // The scope lives until the end of the test, so both the press and the release fall inside it.
  InputOffScope off(c);
  ui.touch(press_at(150, 150));
  draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, true, true);
  ui.touch(release_at(150, 150));
  EXPECT_EQ(draw_card(c, ui.w(), rich, 100, 100, card_face_full, 1, true, true), 0);
  EXPECT_EQ(c.card_edit_menu_Clicked, -1);
  EXPECT_EQ(c.dialog_screen_map.num(dialog_key::enable), 0);
  // It is still drawn.
  EXPECT_EQ(ui.canvas().count(DrawKind::surface_draw), 1);
}

// --- The art keeps the glow and the foil mark inside the cache

TEST(CardFace, GlowAndFoilMarkLandInsideTheCache) {
  UiGame ui;
  const struct {
    int frame;
    int dx, dy;
  } parts[] = {{rarity_part_glow, -18, 10}, {rarity_part_foil, -14, 7}};
  // Each painted pixel is moved by its part's offset into the surface's space. The glow's column
  // 17, for instance, would land at 17 - 18 = -1 and be cut off in the cached face, so it has to
  // be fully transparent.
  for (const auto& p : parts) {
    const Image& img = ui.art().sheet_frame(spr_rarity, p.frame);
    int painted = 0;
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        // The top eight bits of a pixel are its alpha; pixels with none leave no mark and may lie
        // outside.
        if ((img.at(x, y) >> 24) == 0) continue;
        ++painted;
        const int sx = x + p.dx, sy = y + p.dy;
        EXPECT_TRUE(sx >= 0 && sx < card_surface_w && sy >= 0 && sy < card_surface_h)
            << "frame " << p.frame << " pixel " << x << "," << y;
      }
    // Without this a blank picture would pass, as the loop would have had nothing to check.
    EXPECT_GT(painted, 0) << "frame " << p.frame;
  }
}

}  // namespace
}  // namespace vpet::uitest
