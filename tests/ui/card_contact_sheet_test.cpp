// A contact sheet of card faces drawn the way the game draws them, through
// the SDL software renderer offscreen: every element at every rarity,
// foils, levels, proficiencies, collection marks, costs, half faces and the
// phases of the flip. The picture is written to the build folder
// (tests/output/card_faces.png) to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/sound_bank.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/control.h"
#include "state/card_progression.h"
#include "state/game_state.h"
#include "ui/card_face.h"

namespace vpet::uitest {
namespace {

constexpr int sheet_w = 1180, sheet_h = 910;
constexpr Colour backdrop = make_colour_rgb(46, 52, 70);

// Draws whatever the sheet asks for in the world's draw pass.
// Paints the sheet in the draw pass. Its step comes after control's, which
// lays the screen out for the game, and gives the view the sheet's own size.
class SheetPainter : public rt::Object {
 public:
  SheetPainter(std::function<void()> size_view, std::function<void()> paint)
      : size_view_(std::move(size_view)), paint_(std::move(paint)) {}
  void step() override { size_view_(); }
  void draw() override { paint_(); }

 private:
  std::function<void()> size_view_;
  std::function<void()> paint_;
};

// Obtainable cards of one element, in catalogue order, not used before.
class CardPicker {
 public:
  explicit CardPicker(const GameState& c) : c_(c) {}
  double take(double element, double min_rarity = 0, bool pure = false) {
    for (std::size_t i = 1; i < c_.bullet.size(); ++i) {
      const BulletRow& b = c_.bullet[i];
      if (used_.count(i) || b.is_unobtainable != 0 || b.element_primary != element || b.rarity < min_rarity)
        continue;
      if (pure && b.element_secondary != b.element_primary) continue;
      used_.insert(i);
      return double(i);
    }
    return -1;
  }

 private:
  const GameState& c_;
  std::set<std::size_t> used_;
};

std::string output_dir() {
#ifdef VPET_TEST_OUTPUT_DIR
  return VPET_TEST_OUTPUT_DIR;
#else
  return (std::filesystem::temp_directory_path() / "vpet-test-output").string();
#endif
}

TEST(CardContactSheet, EveryFaceDrawnThroughTheRealRenderer) {
  auto art = make_game_art();
  SoundBank sounds;
  SdlOptions options;
  options.offscreen = true;
  options.view_w = sheet_w;
  options.view_h = sheet_h;
  auto sdl = SdlPlatform::create(*art, sounds, options);
  if (!sdl) GTEST_SKIP() << "the offscreen renderer did not start";
  auto fonts = make_ttf_fonts();
  MemoryFiles files;
  HeadlessMachine machine(*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0));
  rt::World w(machine.backends(Profile{}, &sdl->canvas()));
  w.rng.pin_fresh_seed(7);
  control& c = w.create<control>(0, 0, "instances");
  ASSERT_FALSE(c.bullet.empty());
  // The start-up lays the screen out for the game; the sheet has its own size.
  sdl->set_view(sheet_w, sheet_h);

  // Where each face went, to check that it was drawn.
  std::vector<std::pair<double, double>> centres;
  CardPicker pick(c);
  rt::Graphics& g = w.gfx;
  const double pitch = 100, row = 134;
  auto label = [&](double x, double y, const std::string& s) {
    g.set_font(font_bold_12);
    g.set_colour(c_white);
    g.set_halign(HAlign::left);
    g.set_valign(VAlign::top);
    g.draw_text(x, y, s);
  };
  auto face = [&](double card, double x, double y, double size = card_face_full, double flip = -1) {
    if (flip >= 0)
      draw_card(c, w, card, x, y, size, 1, false, false, -100, -100, flip);
    else
      draw_card(c, w, card, x, y, size, 1, false, false, -100, -100);
    const double s = size == card_face_full ? 6 : 3;
    centres.push_back({x + 6.5 * s, y + 9.5 * s});
  };

  // The monster: a fire monster with energy enough for costs up to 8.
  c.mon_class1 = element_fire;
  c.mon_class2 = 0;
  c.mon_max_energy = 40;

  // Cards chosen and set up before the first drawing, as the cache keeps
  // what it first composed.
  std::vector<std::vector<double>> grid;  // [element][rarity]
  for (double e = 1; e <= 6; ++e) {
    std::vector<double> cards;
    for (int r = 0; r <= 4; ++r) {
      const double id = pick.take(e);
      if (id < 0) continue;
      c.bullet[std::size_t(id)].rarity = r;
      c.bullet[std::size_t(id)].is_foil = 0;
      c.bullet_collection[std::size_t(id)] = collection_status_collected;
      cards.push_back(id);
    }
    grid.push_back(cards);
  }
  std::vector<double> foils;
  for (int r = 0; r <= 4; ++r) {
    const double id = pick.take(1 + r);
    c.bullet[std::size_t(id)].rarity = r;
    c.bullet[std::size_t(id)].is_foil = 1;
    c.bullet_collection[std::size_t(id)] = collection_status_collected;
    foils.push_back(id);
  }
  std::vector<double> levels;
  for (int lv = 0; lv <= 5; ++lv) {
    const double id = pick.take(element_water);
    const BulletRow& b = c.bullet[std::size_t(id)];
    const double m = c.card_upgrade_req_multiplier[std::size_t(b.rarity)];
    c.card_pool_xp[std::size_t(id)] = lv == 0 ? 0 : c.card_upgrade_req[std::size_t(lv - 1)] * m;
    c.bullet_collection[std::size_t(id)] = collection_status_collected;
    levels.push_back(id);
  }
  std::vector<double> marks;
  for (double status : {collection_status_unknown, collection_status_discovered, collection_status_collected}) {
    const double id = pick.take(element_earth);
    c.bullet_collection[std::size_t(id)] = status;
    marks.push_back(id);
  }
  const double cheap = pick.take(element_wind), dear = pick.take(element_wind);
  c.bullet[std::size_t(cheap)].energy_cost = 8;
  c.bullet[std::size_t(dear)].energy_cost = 9;
  const double flipper = pick.take(element_light, 3);
  // A card of one element through and through: its proficiency runs 0..4.
  double pure = -1;
  for (double e = 1; e <= 6 && pure < 0; ++e) pure = pick.take(e, 0, true);
  ASSERT_GE(pure, 0);
  c.mon_deck_card_back = {3, 3, 3};

  w.create<SheetPainter>(0, 0, "instances", [&] { sdl->set_view(sheet_w, sheet_h); }, [&] {
    g.set_colour(backdrop);
    g.set_alpha(1);
    g.draw_rectangle(0, 0, sheet_w, sheet_h, false);
    double y = 8;
    // Rarities across, elements down.
    label(10, y, "elements 1..6 (fire, water / earth, wind / dark, light), rarities 0..4 across");
    for (std::size_t e = 0; e < grid.size(); ++e) {
      const double gy = y + 18 + double(e / 2) * row;
      const double gx = 10 + double(e % 2) * 5.6 * pitch;
      for (std::size_t r = 0; r < grid[e].size(); ++r) face(grid[e][r], gx + 18 + double(r) * pitch, gy);
    }
    y += 18 + 3 * row + 10;
    label(10, y, "foil, rarities 0..4");
    label(10 + 5.6 * pitch, y, "levels 0..5");
    for (std::size_t i = 0; i < foils.size(); ++i) face(foils[i], 28 + double(i) * pitch, y + 18);
    for (std::size_t i = 0; i < levels.size(); ++i) face(levels[i], 10 + 5.6 * pitch + double(i) * pitch, y + 18);
    y += 18 + row + 10;
    label(10, y, "unknown, discovered, collected");
    label(10 + 3.4 * pitch, y, "cost 8 and 9 of energy 40");
    label(10 + 5.6 * pitch, y, "proficiency 0..4 (half size)");
    for (std::size_t i = 0; i < marks.size(); ++i) face(marks[i], 28 + double(i) * pitch, y + 18);
    face(cheap, 28 + 3.4 * pitch, y + 18);
    face(dear, 28 + 4.4 * pitch, y + 18);
    // Proficiency 0..4 of one card for monsters of other classes, half size
    // (composed where it shows, so each monster is its own).
    const double p = c.bullet[std::size_t(pure)].element_primary, o = element_opposite(int(p));
    const double classes[5][2] = {{o, o}, {o, 0}, {0, 0}, {p, 0}, {p, p}};
    for (int k = 0; k < 5; ++k) {
      c.mon_class1 = classes[k][0];
      c.mon_class2 = classes[k][1];
      face(pure, 10 + 5.6 * pitch + double(k) * 60, y + 18, card_face_half);
    }
    c.mon_class1 = element_fire;
    c.mon_class2 = 0;
    y += 18 + row + 10;
    label(10, y, "the flip: 0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1");
    const double flips[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1};
    for (int i = 0; i < 11; ++i) {
      face(flipper, 28 + double(i) * pitch, y + 18, card_face_full, flips[i]);
      // A turning face is not where a flat one is; only the flat ends are checked.
      if (flips[i] != 0 && flips[i] != 1) centres.pop_back();
    }
  });
  w.run_frame();
  const std::string dir = output_dir();
  std::filesystem::create_directories(dir);
  const std::string png = dir + "/card_faces.png";
  ASSERT_TRUE(sdl->save_screenshot(png));
  const std::optional<Image> read = load_png(png);
  ASSERT_TRUE(read);
  const Image& shot = *read;
  ASSERT_EQ(shot.w, sheet_w);
  ASSERT_EQ(shot.h, sheet_h);
  // Every face left its pixels where it was drawn.
  const Pixel back = pixel_argb(255, 46, 52, 70);
  int drawn = 0;
  for (const auto& [x, y] : centres)
    if (shot.at(int(x), int(y)) != back) ++drawn;
  EXPECT_EQ(drawn, int(centres.size()));
  EXPECT_EQ(centres.size(), 30u + 5 + 6 + 3 + 2 + 5 + 2);
  std::cout << "card faces: " << png << "\n";
}

}  // namespace
}  // namespace vpet::uitest
