/*
 * Draws projectiles and explosions onto a recording canvas and compares the records with worked
 * positions, scales, colours and alphas. A test shapes a card, places a projectile with its fields
 * set by hand and draws it through a helper that clears the canvas first, so the checks see the
 * last draw alone. Sprites and blend changes are picked out of one record list, which keeps the
 * drawing order. Two calls move state on: a draw advances the popup counters, while the step works
 * out the scale and fades the foil glow, so which of them a test calls, and how often, decides
 * what it sees.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "art/icon_frames.h"
#include "art/sheet_ids.h"
#include "battle/projectile_draw.h"
#include "projectile_fixture.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "ui/pixel_explosion.h"

// What a projectile and an explosion draw, read off the recording canvas.
namespace vpet {
namespace {

using test::ProjectileTest;

class ProjectileDraw : public ProjectileTest {
 public:
  ProjectileDraw() {
    // The first argument is the number of frames. It has to reach past the frames these tests ask
    // for, 100 and 101, since a card's art starts at its first frame inside this one shared sheet.
    g.rig.fake_sheets().add(spr_card_art, FakeSheets::info(900, 48, 48, 24, 24));
    g.rig.fake_sheets().add(spr_icons, FakeSheets::info(80, 16, 16, 8, 8));
  }
  RecordingCanvas& canvas() { return g.rig.canvas(); }

  // A player's projectile of card 40 (first frame 100, two art frames) at
  // the point (300, 80), drawn once; the canvas then holds what it drew.
  bullet_obj& placed(battle_player& who, double type = card_type_attack) {
    // shape() hands back the catalogue entry, so the first frame is set on the card and not on the
    // projectile; later changes through c().bullet[40] reach the same entry.
    shape(40, type).first_frame = 100;
    bullet_obj& b = shoot(who, 40);
    // The draw reads the display position, so writing it here fixes the point without any step. A
    // test that steps afterwards can't count on (300, 80) any longer.
    b.display_x = 300, b.display_y = 80;
    b.float_animation_counter = 0;  // no bob unless a test sets one
    return b;
  }
  void draw(bullet_obj& b) {
    // Without the clearing, records of an earlier draw would add to the counts, and a test that
    // draws twice would see both.
    canvas().clear_records();
    b.draw();
  }
  std::vector<SpriteRecord> art() { return g.rig.canvas().sprites(spr_card_art); }
  // Returns the blend changes alone. An empty result means the whole draw stayed in the normal
  // mode, which is how the tests tell that no glow was drawn.
  std::vector<DrawRecord> blends() {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : g.rig.canvas().records())
      if (r.kind == DrawKind::blend) out.push_back(r);
    return out;
  }
};

// --- The card's art --------------------------------------------------------------------------------

// A single card in each orientation and direction, with a bob of
// 2 sin(1) when it is a defence card.
struct PoseCase {
  // The flags choose the situation; the numbers after them are the expected sprite record for a
  // projectile at (300, 80) with a draw scale of 3.
  const char* name;
  bool portrait, own_side, defence;
  double x, y, xscale, yscale, angle;
};
class ProjectilePose : public ProjectileDraw, public ::testing::WithParamInterface<PoseCase> {};

TEST_P(ProjectilePose, TurnsAndMirrorsTheArtForTheLayoutAndDirection) {
  const PoseCase& k = GetParam();
  c().screen_layout = k.portrait ? 1 : 0;
  // The two calls return different fighter types, so one arm is cast to the shared base to give
  // the conditional a single type.
  bullet_obj& b = placed(k.own_side ? static_cast<battle_player&>(own()) : ai(),
                         k.defence ? card_type_defense : card_type_attack);
  b.float_animation_counter = 1;
  // The fraction is dropped, not rounded: 100 + 1.7 shows frame 101, where rounding would show
  // 102.
  b.index_plus = 1.7;
  b.draw_scale = 3;
  draw(b);
  const auto s = art();
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].frame, 101);
  // The position contains a sine and is compared with a tolerance of a few last digits. The scales
  // and the angle are whole numbers and must match exactly.
  EXPECT_DOUBLE_EQ(s[0].x, k.x);
  EXPECT_DOUBLE_EQ(s[0].y, k.y);
  EXPECT_EQ(s[0].xscale, k.xscale);
  EXPECT_EQ(s[0].yscale, k.yscale);
  EXPECT_EQ(s[0].angle, k.angle);
  EXPECT_EQ(s[0].colour, c_white);
  EXPECT_EQ(s[0].alpha, 1);
  EXPECT_TRUE(blends().empty());
}

// Every card is drawn with the bob of its phase; the step moves only a
// defence card's phase, so the bob is seen on defence cards alone in play.
const double bob = 2 * std::sin(1.0);
// With a phase of 1 the bob is about 1.683. In landscape it goes into y, giving 81.683, and in
// portrait into x, giving 301.683. The player's side flips the sign of the horizontal scale in
// both layouts, while portrait alone flips the vertical one.
INSTANTIATE_TEST_SUITE_P(
    Table, ProjectilePose,
    ::testing::Values(PoseCase{"landscape_ai", false, false, false, 300, 80 + bob, 3, 3, 0},
                      PoseCase{"landscape_own_mirrored", false, true, false, 300, 80 + bob, -3, 3, 0},
                      PoseCase{"landscape_defence", false, false, true, 300, 80 + bob, 3, 3, 0},
                      // Portrait: a quarter clockwise, mirrored vertically, the bob across.
                      PoseCase{"portrait_ai", true, false, false, 300 + bob, 80, 3, -3, 270},
                      PoseCase{"portrait_own_mirrored_both_ways", true, true, false, 300 + bob, 80, -3, -3, 270},
                      PoseCase{"portrait_defence", true, true, true, 300 + bob, 80, -3, -3, 270}),
    [](const ::testing::TestParamInfo<PoseCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileDraw, TheArtGrowsWithEnergyAsTheStepScalesIt) {
  bullet_obj& b = placed(ai());
  b.energy = 1.4;
  // The test sets no draw scale itself: the step derives it from the energy, so it has to run
  // between the change of energy and the draw. The step may move the projectile too, which is why
  // the position isn't checked here.
  b.step();
  draw(b);
  ASSERT_EQ(art().size(), 1u);
  EXPECT_DOUBLE_EQ(art()[0].xscale, 3.6);
  EXPECT_DOUBLE_EQ(art()[0].yscale, 3.6);
}

TEST_F(ProjectileDraw, AProjectileWithoutACardIsARedDisc) {
  bullet_obj& b = placed(ai());
  // An id of -1 stands for no card at all and gets the disc. An id past the end of the catalogue
  // is a different case, tested next, and gets nothing.
  b.bullet_id = -1;
  draw(b);
  EXPECT_TRUE(art().empty());
  ASSERT_EQ(canvas().records().size(), 1u);
  const CircleCmd& disc = canvas().records()[0].as<CircleCmd>();
  EXPECT_EQ(disc.x, 300);
  EXPECT_EQ(disc.y, 80);
  EXPECT_EQ(disc.r, 30);
  EXPECT_EQ(disc.colour, c_red);
  EXPECT_EQ(disc.alpha, 1);
  EXPECT_FALSE(disc.outline);
  // The disc is red, yet the colour must be white again afterwards, or the next thing drawn with
  // the current colour would come out red.
  EXPECT_EQ(w().gfx.colour(), c_white);
}

TEST_F(ProjectileDraw, ACardOutsideTheCatalogueDrawsNothingAndIsLoggedOnce) {
  bullet_obj& b = placed(ai());
  // The size is the first index past the end, so this is the smallest id that has no card. An
  // upper bound that is off by one would read beyond the list here.
  b.bullet_id = double(c().bullet.size());
  LogCapture log;
  draw(b);
  // The second draw proves the limit on logging: two draws, one line. The canvas was cleared in
  // between, so the check for no records covers this second draw.
  draw(b);
  EXPECT_TRUE(canvas().records().empty());
  EXPECT_EQ(log.count("not in the card catalogue"), 1);
}

// --- The foil glow ---------------------------------------------------------------------------------

TEST_F(ProjectileDraw, AFreshFoilCardGlowsWithFourAdditiveTintedCopiesUnderIt) {
  c().screen_layout = 1;
  bullet_obj& b = placed(own());
  b.foil_glow = 0.6;
  b.draw_scale = 3;
  draw(b);
  const auto s = art();
  ASSERT_EQ(s.size(), 5u);
  struct Copy {
    double x, y;
    Colour tint;
  };
  // The offsets are 4 pixels along both axes, in the order (+4, +4), (+4, -4), (-4, -4), (-4, +4)
  // from the card at (300, 80). The order counts, because the tints are compared index by index.
  const Copy copies[] = {{304, 84, make_colour_rgb(228, 29, 231)},
                         {304, 76, make_colour_rgb(33, 118, 235)},
                         {296, 76, make_colour_rgb(2, 199, 245)},
                         {296, 84, make_colour_rgb(44, 243, 86)}};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s[i].x, copies[i].x);
    EXPECT_EQ(s[i].y, copies[i].y);
    EXPECT_EQ(s[i].colour, copies[i].tint);
    // The glow value is used directly as the alpha of the copies. The card itself stays at alpha
    // 1, checked below.
    EXPECT_DOUBLE_EQ(s[i].alpha, 0.6);
    // The same size and turn as the card itself.
    EXPECT_EQ(s[i].xscale, -3);
    EXPECT_EQ(s[i].yscale, -3);
    EXPECT_EQ(s[i].angle, 270);
    EXPECT_EQ(s[i].frame, 100);
  }
  EXPECT_EQ(s[4].x, 300);
  EXPECT_EQ(s[4].y, 80);
  EXPECT_EQ(s[4].colour, c_white);
  EXPECT_EQ(s[4].alpha, 1);

  // Additive for the four copies only: blend, four copies, blend back, the card.
  const auto& r = canvas().records();
  // Seven records are 1 blend change, 4 copies, 1 blend change and 1 card. The card comes last so
  // that it covers the middle of the glow and is itself drawn in the normal mode.
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0].kind, DrawKind::blend);
  EXPECT_EQ(r[0].as<BlendArgs>().mode, BlendMode::add);
  EXPECT_EQ(r[5].kind, DrawKind::blend);
  EXPECT_EQ(r[5].as<BlendArgs>().mode, BlendMode::normal);
  EXPECT_EQ(r[6].kind, DrawKind::sprite);
  // The mode outlives the draw, so leaving it additive would brighten whatever is drawn next.
  EXPECT_EQ(w().gfx.blend(), BlendMode::normal);
}

TEST_F(ProjectileDraw, TheFoilGlowFadesWithTheStepsAndThenIsGone) {
  bullet_obj& b = placed(ai());
  // The foil flag is set after the shot, which works because the first step reads it from the card
  // and not the creation of the projectile.
  c().bullet[40].is_foil = 1;
  frame();  // the first step lights it
  EXPECT_EQ(b.foil_glow, 1);
  // The glow loses 0.02 a step: after 10 steps 1 - 0.2 leaves 0.8. The 40 steps further down bring
  // it to 50 x 0.02 = 1, so it must stand at exactly 0 and the four copies disappear.
  frames(10);
  draw(b);
  ASSERT_EQ(art().size(), 5u);
  EXPECT_DOUBLE_EQ(art()[0].alpha, 0.8);
  frames(40);
  EXPECT_EQ(b.foil_glow, 0);
  draw(b);
  EXPECT_EQ(art().size(), 1u);
  EXPECT_TRUE(blends().empty());
}

// --- The split forms -----------------------------------------------------------------------------------

// Card 40 splitting into `copies`, of the player (moving -1) at (300, 80)
// with a bob f = 2 sin(1); positions as drawn.
struct SplitCase {
  // The list holds one position for each copy in drawing order, so its length is also the expected
  // number of sprites.
  const char* name;
  double effect;
  bool portrait;
  std::vector<std::pair<double, double>> at;
};
class SplitForm : public ProjectileDraw, public ::testing::WithParamInterface<SplitCase> {};

TEST_P(SplitForm, ShowsSmallCopiesThatFadeAtTheEnd) {
  const SplitCase& k = GetParam();
  c().screen_layout = k.portrait ? 1 : 0;
  bullet_obj& b = placed(own());
  // The split is read from the card's effect when drawing, so changing the catalogue after the
  // shot is enough.
  c().bullet[40].effect_id = k.effect;
  b.float_animation_counter = 1;
  b.draw_scale = 4;
  b.foil_glow = 1;  // a split form shows no glow
  m().battle_is_over = 1;
  // The alpha is 1 less this counter, 0.75 here. It applies because the battle is also marked as
  // over.
  m().post_battle_counter = 0.25;
  draw(b);
  const auto s = art();
  ASSERT_EQ(s.size(), k.at.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_DOUBLE_EQ(s[i].x, k.at[i].first);
    EXPECT_DOUBLE_EQ(s[i].y, k.at[i].second);
    // Half of the draw scale 4 is 2. Unlike a single card, a copy in portrait keeps a positive
    // vertical scale although it turns by 270 as well.
    EXPECT_EQ(s[i].xscale, -2);  // half, mirrored by the direction
    EXPECT_EQ(s[i].yscale, 2);   // never vertically
    EXPECT_EQ(s[i].angle, k.portrait ? 270 : 0);
    EXPECT_DOUBLE_EQ(s[i].alpha, 0.75);
    EXPECT_EQ(s[i].colour, c_white);
  }
  EXPECT_TRUE(blends().empty());
}

const double f = 2 * std::sin(1.0);
// With f about 1.683, the three landscape copies lie at y 93.366, 72.524 and 81.683. Their bobs
// are 2, 1.5 and 1 times f, so they sway apart. The player's shots move towards smaller x, so the
// pair at 310 trails the copy at 300, which is drawn last and on top. Two copies share a single
// bob and sit 10 to either side of the centre.
INSTANTIATE_TEST_SUITE_P(
    Table, SplitForm,
    ::testing::Values(
        SplitCase{"three_landscape", effect_split_three, false, {{310, 90 + 2 * f}, {310, 70 + 1.5 * f}, {300, 80 + f}}},
        SplitCase{"three_portrait", effect_split_three, true, {{310 + 2 * f, 90}, {290 + 1.5 * f, 90}, {300 + f, 80}}},
        SplitCase{"two_landscape", effect_split_two, false, {{300, 90 + f}, {300, 70 + f}}},
        SplitCase{"two_portrait", effect_split_two, true, {{310 + f, 80}, {290 + f, 80}}}),
    [](const ::testing::TestParamInfo<SplitCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileDraw, ASingleCardStaysOpaqueAfterTheEnd) {
  bullet_obj& b = placed(ai());
  m().battle_is_over = 1;
  // If the fade of the split forms applied here, the alpha would be 0.5.
  m().post_battle_counter = 0.5;
  draw(b);
  ASSERT_EQ(art().size(), 1u);
  EXPECT_EQ(art()[0].alpha, 1);
}

// --- The popups ------------------------------------------------------------------------------------

struct PopupTextCase {
  const char* name;
  int kind;
  double amount;
  const char* text;
};
// stat_popup_text needs no world or projectile, so the plain gtest base is enough.
class PopupText : public ::testing::TestWithParam<PopupTextCase> {};

TEST_P(PopupText, CountsTheChangeInSigns) {
  EXPECT_EQ(stat_popup_text(GetParam().kind, GetParam().amount), GetParam().text);
}

// The number of signs follows the size of the change and the sign its direction. A limit belongs
// to the larger class on both sides: 0.08 and -0.08 both give two signs. The limits depend on the
// kind, so 0.5 gives three signs for energy but two for speed. A dodge ignores the amount, and an
// unknown kind gives an empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, PopupText,
    ::testing::Values(PopupTextCase{"energy_small_gain", stat_popup_energy, 0.0799, "+"},
                      PopupTextCase{"energy_gain_at_0_08", stat_popup_energy, 0.08, "++"},
                      PopupTextCase{"energy_gain_below_0_5", stat_popup_energy, 0.4999, "++"},
                      PopupTextCase{"energy_gain_at_0_5", stat_popup_energy, 0.5, "+++"},
                      PopupTextCase{"energy_small_loss", stat_popup_energy, -0.0799, "-"},
                      PopupTextCase{"energy_loss_at_0_08", stat_popup_energy, -0.08, "--"},
                      PopupTextCase{"energy_loss_above_0_5", stat_popup_energy, -0.4999, "--"},
                      PopupTextCase{"energy_loss_at_0_5", stat_popup_energy, -0.5, "---"},
                      PopupTextCase{"speed_small_gain", stat_popup_speed, 0.4999, "+"},
                      PopupTextCase{"speed_gain_at_0_5", stat_popup_speed, 0.5, "++"},
                      PopupTextCase{"speed_gain_below_2", stat_popup_speed, 1.999, "++"},
                      PopupTextCase{"speed_gain_at_2", stat_popup_speed, 2, "+++"},
                      PopupTextCase{"speed_small_loss", stat_popup_speed, -0.4999, "-"},
                      PopupTextCase{"speed_loss_at_0_5", stat_popup_speed, -0.5, "--"},
                      PopupTextCase{"speed_loss_above_2", stat_popup_speed, -1.999, "--"},
                      PopupTextCase{"speed_loss_at_2", stat_popup_speed, -2, "---"},
                      PopupTextCase{"dodge", stat_popup_dodge, 0, "Dodge"},
                      PopupTextCase{"unknown_kind", 7, 1, ""}),
    [](const ::testing::TestParamInfo<PopupTextCase>& i) { return test::case_name(i.param.name); });

TEST_F(ProjectileDraw, PopupsShowTheirKindWithItsIconFontAndColour) {
  bullet_obj& b = placed(ai());
  b.add_popup(stat_popup_energy, 0.1);
  b.add_popup(stat_popup_speed, -3);
  b.add_popup(stat_popup_dodge, 0);
  // The three popup lists run in parallel, so there is one counter for each added popup. Setting
  // them to 10 gives offsets of 7, 11 and 15 without ten draws.
  b.display_stat_change_counter_list = {10, 10, 10};
  draw(b);

  // A rising green "++" with the energy icon, 0.7 a frame.
  const auto texts = canvas().texts();
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "++");
  // The pace goes by the place in the list, 0.7, 1.1 and 1.5, and not by the kind. The sign of the
  // amount decides between rising and sinking.
  EXPECT_DOUBLE_EQ(texts[0].y, 80 - 7);
  EXPECT_EQ(texts[0].colour, c_green);
  EXPECT_EQ(texts[0].font, font_bold_16);
  EXPECT_EQ(texts[0].halign, HAlign::left);
  EXPECT_EQ(texts[0].valign, VAlign::middle);
  EXPECT_EQ(texts[0].x, 300);
  // A sinking red "---" with the speed icon, 1.1 a frame.
  EXPECT_EQ(texts[1].text, "---");
  EXPECT_DOUBLE_EQ(texts[1].y, 80 + 11);
  EXPECT_EQ(texts[1].colour, c_red);
  EXPECT_EQ(texts[1].font, font_bold_16);
  // A rising green "Dodge", centred, smaller, with no icon.
  EXPECT_EQ(texts[2].text, "Dodge");
  EXPECT_DOUBLE_EQ(texts[2].y, 80 - 15);
  EXPECT_EQ(texts[2].colour, c_green);
  EXPECT_EQ(texts[2].font, font_bold_12);
  EXPECT_EQ(texts[2].halign, HAlign::center);
  EXPECT_EQ(texts[2].valign, VAlign::middle);

  const auto icons = canvas().sprites(spr_icons);
  // Two icons for three texts, as the dodge has none. An icon sits 10 to the left of its text and
  // shares its height and colour.
  ASSERT_EQ(icons.size(), 2u);
  EXPECT_EQ(icons[0].frame, icon_energy);
  EXPECT_DOUBLE_EQ(icons[0].x, 290);
  EXPECT_DOUBLE_EQ(icons[0].y, 73);
  EXPECT_EQ(icons[0].xscale, 1.5);
  EXPECT_EQ(icons[0].yscale, 1.5);
  EXPECT_EQ(icons[0].colour, c_green);
  EXPECT_EQ(icons[1].frame, icon_speed);
  EXPECT_DOUBLE_EQ(icons[1].y, 91);
  EXPECT_EQ(icons[1].colour, c_red);

  // The drawing state is left as a screen expects it.
  EXPECT_EQ(w().gfx.alpha(), 1);
  EXPECT_EQ(w().gfx.halign(), HAlign::left);
  EXPECT_EQ(w().gfx.valign(), VAlign::top);
  EXPECT_EQ(w().gfx.colour(), c_white);
}

TEST_F(ProjectileDraw, ThreePopupsRiseAtTheirPacesFadeFromTheThirtyFirstFrameAndGoAfterSixty) {
  bullet_obj& b = placed(ai());
  for (int i = 0; i < 3; ++i) b.add_popup(stat_popup_dodge, 0);
  std::vector<std::vector<double>> ys, alphas;
  // A draw shows the popups and then advances their counters, so pass k sees counter k. The
  // sixty-first pass is there to catch the empty list.
  for (int k = 0; k < 61; ++k) {
    draw(b);
    std::vector<double> y, a;
    for (const TextRecord& t : canvas().texts()) y.push_back(t.y), a.push_back(t.alpha);
    ys.push_back(y), alphas.push_back(a);
  }
  ASSERT_EQ(ys[0].size(), 3u);
  EXPECT_EQ(ys[0], (std::vector<double>{80, 80, 80}));
  for (int k : {1, 30, 59}) {
    SCOPED_TRACE(k);
    ASSERT_EQ(ys[std::size_t(k)].size(), 3u);
    EXPECT_DOUBLE_EQ(ys[std::size_t(k)][0], 80 - 0.7 * k);
    EXPECT_DOUBLE_EQ(ys[std::size_t(k)][1], 80 - 1.1 * k);
    EXPECT_DOUBLE_EQ(ys[std::size_t(k)][2], 80 - 1.5 * k);
  }
  // Opaque for the first thirty frames, then fading by a thirtieth a frame.
  EXPECT_EQ(alphas[29], (std::vector<double>{1, 1, 1}));
  EXPECT_EQ(alphas[30], (std::vector<double>{1, 1, 1}));
  // From counter 30 on, the alpha is (60 - k) / 30: 29/30 at 31 and 1/30 at 59, the last time they
  // are seen.
  EXPECT_DOUBLE_EQ(alphas[31][0], 1 - 1.0 / 30);
  EXPECT_DOUBLE_EQ(alphas[59][2], 1.0 / 30);
  // Drawn sixty times; gone at the sixty-first frame.
  EXPECT_TRUE(ys[60].empty());
  EXPECT_TRUE(b.display_stat_change_type_list.empty());
  EXPECT_TRUE(b.display_stat_change_amount_list.empty());
  EXPECT_TRUE(b.display_stat_change_counter_list.empty());
}

TEST_F(ProjectileDraw, APauseFreezesThePopupsWhichStayDrawn) {
  bullet_obj& b = placed(ai());
  b.add_popup(stat_popup_energy, -0.2);
  b.display_stat_change_counter_list = {59};
  m().pause = 1;
  // At 59 one unpaused draw would end the popup. Five paused ones must leave the counter alone and
  // still draw it at 80 + 41.3 = 121.3, below the projectile because it is a loss.
  for (int k = 0; k < 5; ++k) draw(b);
  ASSERT_EQ(canvas().texts().size(), 1u);
  EXPECT_EQ(canvas().texts()[0].text, "--");
  EXPECT_DOUBLE_EQ(canvas().texts()[0].y, 80 + 59 * 0.7);
  EXPECT_EQ(b.display_stat_change_counter_list, (std::vector<double>{59}));
  m().pause = 0;
  draw(b);
  EXPECT_EQ(canvas().texts().size(), 1u);
  EXPECT_TRUE(b.display_stat_change_counter_list.empty());
}

TEST_F(ProjectileDraw, TheOldestPopupsGoFirstAndTheYoungerMoveUpTheOrder) {
  bullet_obj& b = placed(ai());
  b.add_popup(stat_popup_energy, 0.6);
  b.add_popup(stat_popup_speed, 1);
  b.display_stat_change_counter_list = {59, 20};
  // Both popups are drawn, then both counters advance: 59 reaches 60 and its entry leaves all
  // three lists, while 20 becomes 21.
  draw(b);  // the oldest is drawn once more and goes
  ASSERT_EQ(b.display_stat_change_type_list, (std::vector<double>{stat_popup_speed}));
  EXPECT_EQ(b.display_stat_change_amount_list, (std::vector<double>{1}));
  EXPECT_EQ(b.display_stat_change_counter_list, (std::vector<double>{21}));
  draw(b);
  ASSERT_EQ(canvas().texts().size(), 1u);
  EXPECT_EQ(canvas().texts()[0].text, "++");
  // The survivor now has the first place and its pace of 0.7, so it stands at 65.3. In the draw
  // before, it stood at 80 - 20 x 1.1 = 58, so it drops back a little.
  EXPECT_DOUBLE_EQ(canvas().texts()[0].y, 80 - 21 * 0.7);  // now the oldest
}

TEST_F(ProjectileDraw, AFieldBonusShowsAsAnEnergyPopupInTheSecondStep) {
  bullet_obj& b = placed(ai());
  // The first step has to pass before the energy changes: the second one then finds the difference
  // of 0.1, which is above 0.08 and so shows two signs.
  frame();
  b.energy += 0.1;  // what a field bonus adds at the creation event
  frame();
  draw(b);
  ASSERT_EQ(canvas().texts().size(), 1u);
  EXPECT_EQ(canvas().texts()[0].text, "++");
  EXPECT_EQ(canvas().texts()[0].colour, c_green);
}

// --- The explosion -----------------------------------------------------------------------------------

class ExplosionDraw : public ProjectileDraw {
 public:
  ExplosionDraw() { g.rig.fake_sheets().add(spr_explosion_bullet, FakeSheets::info(4, 48, 48, 24, 24)); }
  std::vector<SpriteRecord> drawn(explosion_bullet& e) {
    // Returns the sprites of all sheets, so a stray sprite from another sheet would show up in the
    // count.
    canvas().clear_records();
    e.draw();
    return canvas().sprites();
  }
};

TEST_F(ExplosionDraw, PlaysEachFrameOnceAtItsSpeedAndEndsAfterTheLast) {
  explosion_bullet& e =
      make_explosion_bullet(c(), w(), 120, 60, spr_explosion_bullet, -1, 1, 0.5, make_colour_rgb(38, 197, 231));
  e.image_alpha = 0.9;
  std::vector<int> frames_drawn;
  frames_drawn.push_back(drawn(e).at(0).frame);  // before its first step
  int steps = 0;
  // The limit ends the loop if the explosion never removes itself; the count of steps then fails
  // below.
  while (steps < 20) {
    e.step();
    ++steps;
    if (e.removed()) break;
    const auto s = drawn(e);
    ASSERT_EQ(s.size(), 1u);
    frames_drawn.push_back(s[0].frame);
    EXPECT_EQ(s[0].x, 120);
    EXPECT_EQ(s[0].y, 60);
    EXPECT_EQ(s[0].xscale, -1);
    EXPECT_EQ(s[0].yscale, 1);
    EXPECT_EQ(s[0].angle, 0);
    EXPECT_EQ(s[0].colour, make_colour_rgb(38, 197, 231));
    EXPECT_DOUBLE_EQ(s[0].alpha, 0.9);
  }
  // The first 0 is the draw before any step. Steps then bring the index to 0.5, 1, 1.5 and so on
  // up to 3.5, and the eighth reaches 4, the number of frames, and removes the explosion before it
  // is drawn again.
  EXPECT_EQ(frames_drawn, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
  EXPECT_EQ(steps, 8);  // 4 frames at half a frame a step
  EXPECT_TRUE(e.removed());
}

TEST_F(ExplosionDraw, TurnsAQuarterClockwiseMoreInPortrait) {
  c().screen_layout = 1;
  explosion_bullet& e = make_explosion_bullet(c(), w(), 0, 0, spr_explosion_bullet, 3, 3, 0.15, c_white);
  e.image_angle = 10;
  const auto s = drawn(e);
  ASSERT_EQ(s.size(), 1u);
  // Portrait adds 270 to the explosion's own angle: 10 + 270 = 280.
  EXPECT_EQ(s[0].angle, 280);
  EXPECT_EQ(s[0].xscale, 3);
}

TEST_F(ExplosionDraw, AnArtOutsideTheCatalogueDrawsNothingAndEndsAfterOneFrame) {
  LogCapture log;
  explosion_bullet& e = make_explosion_bullet(c(), w(), 0, 0, 5000, 1, 1, 0.5, c_white);
  EXPECT_TRUE(drawn(e).empty());
  // Unknown art counts as a single frame, so at 0.5 a step the index reaches 1 on the second step
  // and the explosion goes. Otherwise it would stay in the world unseen.
  e.step();
  EXPECT_TRUE(drawn(e).empty());
  e.step();
  EXPECT_TRUE(e.removed());
  EXPECT_LE(log.lines().size(), 1u);
}

// Each kind of burst has its own art: a destroyed projectile's in its
// element's colour, a clash's over a strong loser, a strong tie's large one.
TEST_F(ProjectileDraw, EachBurstHasItsOwnArt) {
  shape(40);
  shape(41);
  // Lists the bursts in the order the world visits them; the expected lists below depend on that
  // order.
  auto sheets = [&] {
    std::vector<std::pair<int, double>> out;
    w().for_each<explosion_bullet>([&](const explosion_bullet& e) { out.push_back({e.sprite_index, e.image_xscale}); });
    return out;
  };
  bullet_obj& a = flying(ai(), 40, 1, 300, 100, 1);
  bullet_obj& b = flying(own(), 41, 1, 340, 60, 1);
  // 100 against 60 is far from a tie. The loser at 60 is just strong enough for the clash art,
  // which comes before the loser's own explosion.
  bullet_event(a, bullet_event_clash, b.id());
  EXPECT_EQ(sheets(), (std::vector<std::pair<int, double>>{{spr_explosion_clash, -3}, {spr_explosion_bullet, -1}}));
  // Clears the bursts of the first clash, so the second list holds those of the tie alone.
  w().remove_all<explosion_bullet>();
  bullet_obj& c1 = flying(ai(), 40, 1, 300, 100, 1);
  bullet_obj& c2 = flying(own(), 41, 1, 340, 100, 1);
  bullet_event(c1, bullet_event_clash, c2.id());
  EXPECT_EQ(sheets(), (std::vector<std::pair<int, double>>{
                          {spr_explosion_large, 5}, {spr_explosion_bullet, -1}, {spr_explosion_bullet, 1}}));
}

}  // namespace
}  // namespace vpet
