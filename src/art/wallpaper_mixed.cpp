// Environments of two elements: canyon (fire and earth), golden ruins
// (earth and light), waterfall valley (water and earth), moonlit sea (water
// and dark), stormy sea (water and wind) and the heavens (wind and light).
#include <array>
#include <cmath>
#include <tuple>

#include "art/scene_paint.h"
#include "art/wallpaper_scenes.h"

namespace vpet::scene {

namespace {

using namespace paint;

// Paints six scenes on the same small image, chosen by id 14 to 19 in the switch at the end;
// another id draws nothing and answers false, so that the caller can go on. The scenes are layered
// from back to front: sky, distant shapes, then ground or cloud floor, which also trims the feet
// of what was painted before it. Moving a call therefore changes what hides what. Random details
// come from a Dice with a fixed seed inside the scene, and no state passes between scenes.
void cactus(Image& img, double x, double base, double h) {
  outlined(img, [=](Image& l) {
    const Pixel c = rgb(70, 150, 80);
    // The extra row makes the trunk reach the base: for base 50 and h = 14 it covers rows 36 to
    // 50.
    fill_round_rect(l, int(x - 2), int(base - h), 4, int(h) + 1, 2, c);
    fill_round_rect(l, int(x - 6), int(base - h * 0.7), 3, int(h * 0.35), 1, c);
    // This bar joins the left arm to the trunk, and its height has to match the arm's lower end.
    // With base 50 and h = 14 the arm covers rows 40 to 43 and the bar rows 44 and 45.
    fill_rect(l, int(x - 5), int(base - h * 0.4), 4, 2, c);
    fill_round_rect(l, int(x + 3), int(base - h * 0.8), 3, int(h * 0.4), 1, c);
    fill_rect(l, int(x + 1), int(base - h * 0.45), 4, 2, c);
  });
}

void canyon(Image& img) {
  sky(img, rgb(70, 34, 74), rgb(252, 150, 76), 0, 47);
  glow(img, 120, 40, 30, pal::yellow, 0.6);
  // The sun sits in the gap between the second and third mesa. Its disc would reach row 50, but
  // the ground painted later from row 47 cuts it off, so it appears to set.
  fill_circle(img, 120, 40, 10, rgb(255, 214, 120));
  for (auto [x0, x1, top] : {std::tuple{0, 46, 18}, {62, 96, 26}, {136, 170, 14}}) {
    // Bindings are captured by copy under their own names (some compilers
    // refuse to capture a structured binding directly).
    outlined(img, [x0 = x0, x1 = x1, top = top](Image& l) {
      // The foot is wider than the top: for (0, 46, 18) the top runs from 2 to 44 on row 18 and
      // the foot from -4 to 50 on row 47.
      fill_polygon(l, {{x0 - 4.0, 47}, {x0 + 2.0, double(top)}, {x1 - 2.0, double(top)}, {x1 + 4.0, 47}}, rgb(176, 84, 56));
      for (int y = top + 5; y < 46; y += 6) fill_rect(l, x0, y, x1 - x0, 1, rgb(140, 62, 46));
    });
  }
  sky(img, rgb(232, 150, 90), rgb(188, 104, 64), 47, 59);
  Dice d(141);
  for (int i = 0; i < 26; ++i) img.set(d.range(0, width - 1), d.range(48, 59), rgb(160, 86, 56));
  cactus(img, 56, 50, 14);
  cactus(img, 150, 52, 11);
  rock(img, 110, 53, 10, 6, rgb(150, 78, 56));
}

void golden_ruins(Image& img) {
  sky(img, rgb(120, 196, 255), rgb(255, 246, 210), 0, 44);
  glow(img, 30, 6, 30, rgb(255, 250, 200), 0.6);
  ridge(img, 40, 4, 90, 2.2, rgb(130, 196, 110), rgb(160, 214, 130));
  // Broken golden arches.
  outlined(img, [](Image& l) {
    const Pixel stone = rgb(248, 226, 150);
    // The last column is broken: it starts eight rows lower and is eight shorter, so all four
    // still end on row 45, right above the slab.
    for (int x : {56, 78, 100, 122}) fill_rect(l, x, 18 + (x == 122 ? 8 : 0), 6, 28 - (x == 122 ? 8 : 0), stone);
    // The beam covers columns 54 to 107, which spans the first three columns and leaves the broken
    // one at 122 free.
    fill_rect(l, 54, 15, 54, 4, stone);
    fill_rect(l, 50, 46, 82, 2, rgb(230, 206, 130));
  });
  for (auto [x, h] : {std::pair{30.0, 12.0}, {148.0, 15.0}, {158.0, 9.0}}) {
    // The glow is centred at half the crystal's height and painted first, so the crystal stands on
    // top of it: h = 12 gives row 42 and a size of 15.6.
    glow(img, x, 48 - h / 2, h * 1.3, pal::gold_light, 0.5);
    crystal(img, x, 49, h * 0.45, h, rgb(255, 236, 150));
  }
  sky(img, rgb(120, 190, 96), rgb(80, 150, 70), 48, 59);
  for (int x = 60; x < 120; x += 8) fill_round_rect(img, x, 53, 6, 3, 1, rgb(226, 212, 170));
  tufts(img, 151, 30, 51, rgb(70, 140, 64));
}

void waterfall(Image& img) {
  sky(img, rgb(110, 190, 245), rgb(220, 244, 250), 0, 43);
  cloud(img, 40, 8, 26, pal::white, rgb(214, 230, 246));
  // Cliffs on both sides and the fall between them.
  outlined(img, [](Image& l) {
    fill_polygon(l, {{0, 10}, {34, 14}, {52, 44}, {0, 46}}, rgb(120, 110, 80));
    fill_polygon(l, {{170, 6}, {118, 12}, {104, 44}, {170, 46}}, rgb(120, 110, 80));
    fill_rect(l, 0, 10, 34, 3, rgb(90, 160, 80));
    fill_rect(l, 118, 6, 52, 3, rgb(90, 160, 80));
  });
  // The fall comes after the cliffs, since it fills the wedge beside the right one's slanting
  // face. It ends on row 44, and the river painted next from row 43 covers its foot.
  fill_rect(img, 104, 12, 14, 33, rgb(150, 214, 250));
  for (int x = 105; x < 118; x += 3) fill_rect(img, x, 12, 1, 33, pal::white);
  fill_rect(img, 0, 43, width, 6, rgb(60, 150, 200));
  // The remainder scatters the foam over three rows: x = 96, 98 and 100 give rows 43, 45 and 44.
  for (int x = 96; x < 128; x += 2) img.set(x, 43 + x % 3, pal::white);
  for (auto [x, y] : {std::pair{40, 45}, {70, 46}, {146, 45}}) fill_ellipse(img, x, y, 3, 1, pal::green);
  sky(img, rgb(100, 170, 80), rgb(66, 128, 60), 49, 59);
  for (int x : {10, 16, 150, 158}) {
    fill_rect(img, x, 44, 1, 8, pal::green_dark);
    // The brown head is painted after the stem because they share row 44.
    fill_rect(img, x, 43, 1, 2, pal::brown);
  }
  tufts(img, 161, 30, 52, rgb(60, 120, 56));
}

void moon_sea(Image& img) {
  const Pixel top = rgb(12, 14, 40);
  sky(img, top, rgb(44, 36, 90), 0, 32);
  stars(img, 171, 50, 28, pal::cream);
  glow(img, 84, 14, 22, rgb(230, 236, 255), 0.5);
  fill_circle(img, 84, 14, 8, rgb(236, 238, 255));
  sky(img, rgb(20, 30, 74), rgb(10, 16, 44), 33, 47);
  // The moon's path on the water.
  Dice d(172);
  // The path widens towards the viewer: strips start within 4 pixels of column 80 on row 34 and
  // within 10 on row 46.
  for (int y = 34; y < 47; ++y)
    for (int i = 0; i < 3; ++i) fill_rect(img, 80 + d.range(-4 - (y - 34) / 2, 4 + (y - 34) / 2), y, d.range(2, 4), 1, rgb(200, 210, 255));
  for (auto [x, y] : {std::pair{30, 38}, {140, 36}}) {
    glow(img, x, y, 6, pal::cyan, 0.7);
    fill_ellipse(img, x, y, 2.5, 1.6, rgb(170, 240, 255));
    for (int k = -1; k <= 1; ++k) fill_rect(img, x + k, y + 2, 1, 3, rgb(120, 210, 240));
  }
  sky(img, rgb(60, 56, 76), rgb(30, 28, 44), 48, 59);
  rock(img, 14, 52, 14, 7, rgb(60, 58, 80));
  rock(img, 158, 53, 12, 6, rgb(60, 58, 80));
}

void stormy_sea(Image& img) {
  sky(img, rgb(70, 78, 100), rgb(150, 160, 176), 0, 30);
  for (auto [x, y, w] : {std::tuple{30.0, 6.0, 44.0}, {100.0, 4.0, 52.0}, {160.0, 10.0, 36.0}, {66.0, 14.0, 30.0}})
    cloud(img, x, y, w, rgb(120, 128, 148), rgb(90, 98, 118));
  sky(img, rgb(50, 96, 120), rgb(30, 64, 90), 31, 47);
  // Big swells with white crests.
  for (int row = 0; row < 3; ++row) {
    const double base = 34 + row * 5;
    for (int x = 0; x < width; ++x) {
      // The absolute sine makes round humps with sharp dips, about 29 columns apart and three rows
      // high. Shifting each row by 17 columns keeps the crests from lining up. In the first row, x
      // = 0 gives row 34 and x = 14 gives row 31.
      const double y = base - std::fabs(std::sin((x + row * 17) * 0.11)) * 3;
      img.set(x, int(y), pal::white);
      img.set(x, int(y) + 1, rgb(120, 170, 190));
    }
  }
  Dice d(181);
  for (int i = 0; i < 40; ++i) {
    const int x = d.range(0, width), y = d.range(10, 46);
    line(img, x, y, x + 3, y - 1, rgba(220, 236, 246, 150));
  }
  sky(img, rgb(74, 76, 90), rgb(46, 48, 60), 48, 59);
  rock(img, 24, 52, 18, 8, rgb(84, 86, 100));
  rock(img, 150, 51, 16, 9, rgb(84, 86, 100));
  outlined(img, [](Image& l) {
    fill_rect(l, 138, 14, 8, 28, pal::white);
    for (int y = 18; y < 42; y += 8) fill_rect(l, 138, y, 8, 3, pal::red);
    fill_rect(l, 136, 10, 12, 4, pal::grey_dark);
    fill_polygon(l, {{135, 10}, {142, 5}, {149, 10}}, pal::red_dark);
  }, false);
  // The lamp's glow comes last so that it falls on the finished tower and roof.
  glow(img, 142, 12, 10, pal::yellow, 0.7);
}

void heavens(Image& img) {
  sky(img, rgb(255, 200, 150), rgb(255, 244, 220), 0, 46);
  glow(img, 85, 18, 50, rgb(255, 250, 210), 0.7);
  // Nine rays fan out from (85, 18). Their feet run from x = -11 to 181, past both sides of the
  // picture, so the fan has no visible end.
  for (int k = -4; k <= 4; ++k)
    fill_polygon(img, {{85, 18}, {85 + k * 24 - 4.0, 60}, {85 + k * 24 + 4.0, 60}}, rgba(255, 255, 230, 70));
  // A floating island with a little shrine far off.
  outlined(img, [](Image& l) {
    fill_polygon(l, {{118, 24}, {150, 24}, {140, 32}, {132, 36}, {124, 30}}, rgb(170, 140, 110));
    fill_rect(l, 118, 22, 32, 3, rgb(130, 200, 120));
    fill_rect(l, 130, 14, 8, 8, pal::white);
    fill_polygon(l, {{128, 14}, {134, 10}, {140, 14}}, pal::gold);
  });
  cloud(img, 30, 20, 30, pal::white, rgb(246, 226, 210));
  // The cloud floor and a golden gate on it.
  outlined(img, [](Image& l) {
    fill_rect(l, 60, 22, 4, 24, pal::gold);
    fill_rect(l, 106, 22, 4, 24, pal::gold);
    fill_rect(l, 56, 20, 58, 3, pal::gold);
  });
  // The bank starts and ends outside the picture, and steps of 18 with clouds of 30 leave no gaps.
  // Integer division picks the height: x = 8 gives row 46, x = 26 row 48, x = 44 row 46. It also
  // covers the feet of the gate.
  for (int x = -10; x < width + 10; x += 18) cloud(img, x, 46 + (x / 18) % 2 * 2, 30, pal::white, rgb(246, 228, 214));
  fill_rect(img, 0, 51, width, 9, rgb(255, 252, 246));
  for (int x = 0; x < width; x += 6) img.set(x, 56 + (x / 6) % 2, rgb(246, 228, 214));
}

}  // namespace

bool paint_environments_mixed(Image& img, int id) {
  switch (id) {
    case 14: canyon(img); return true;
    case 15: golden_ruins(img); return true;
    case 16: waterfall(img); return true;
    case 17: moon_sea(img); return true;
    case 18: stormy_sea(img); return true;
    case 19: heavens(img); return true;
    default: return false;
  }
}

}  // namespace vpet::scene
