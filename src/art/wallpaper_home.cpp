// The first environments: the meadow everyone starts in, and one scene for
// each of fire, water, earth and wind, then the stronger fire and water.
#include <array>
#include <cmath>
#include <tuple>

#include "art/scene_paint.h"
#include "art/wallpaper_scenes.h"

namespace vpet::scene {

namespace {

using namespace paint;

// Paints small scenes onto an image, back to front, so later calls cover earlier ones and the
// order of lines decides what stands in front. paint_environment is the way in: it offers the id
// to three groups of scenes in turn and stops at the first that answers true. The group here maps
// ids 0 to 6 to its painters with a switch. A painter gets nothing but the image and keeps nothing
// between calls, and scattered details come from a Dice started with a fixed seed.
void flowers(Image& img, std::uint32_t seed, int count, int y0, int y1) {
  Dice d(seed);
  const Pixel colours[] = {pal::white, pal::pink, pal::yellow, rgb(190, 160, 255)};
  for (int i = 0; i < count; ++i) {
    // x is drawn before y, because declarators in one declaration run left to right, and the
    // colour comes third. Another order would move the flowers.
    const int x = d.range(0, width - 1), y = d.range(y0, y1);
    img.set(x, y, colours[d.range(0, 3)]);
  }
}

void meadow(Image& img) {
  sky(img, rgb(104, 176, 248), rgb(206, 236, 255), 0, 46);
  cloud(img, 32, 11, 28, pal::white, rgb(214, 228, 246));
  cloud(img, 122, 7, 36, pal::white, rgb(214, 228, 246));
  cloud(img, 82, 21, 16, pal::white, rgb(214, 228, 246));
  ridge(img, 40, 4, 95, 0.5, rgb(128, 196, 150), rgb(156, 214, 168));
  ridge(img, 45, 2.5, 62, 2.0, rgb(96, 176, 96), rgb(136, 206, 116));
  // The two-colour call used for the sky also paints the grass, here on rows 48 to 59, the bottom
  // of the 60-row picture.
  sky(img, rgb(116, 200, 98), rgb(72, 154, 72), 48, 59);
  tufts(img, 11, 40, 52, rgb(70, 146, 70));
  tufts(img, 12, 40, 58, rgb(58, 128, 62));
  flowers(img, 13, 36, 48, 59);
  tree(img, 150, 49, 28, pal::brown, rgb(80, 170, 80));
  // A little fence on the left.
  outlined(img, [](Image& l) {
    // Posts stand at x = 6, 16, 26 and 36, two pixels wide. The rails cover 5 to 38, so they stick
    // out one pixel past the outer posts.
    for (int x = 6; x <= 36; x += 10) fill_rect(l, x, 40, 2, 10, pal::brown_light);
    fill_rect(l, 5, 42, 34, 1, pal::brown_light);
    fill_rect(l, 5, 46, 34, 1, pal::brown_light);
  });
}

void hearth(Image& img) {
  // Plank wall and a wooden floor.
  fill_rect(img, 0, 0, width, 45, rgb(146, 90, 60));
  for (int x = 0; x < width; x += 12) fill_rect(img, x, 0, 1, 45, rgb(116, 68, 46));
  // One mark per plank, five pixels right of its seam. The remainder keeps the rows within 8 to
  // 37, above the skirting at 41: i = 4 gives row 36, i = 5 wraps to row 13.
  for (int i = 0; i < 14; ++i) img.set(5 + i * 12, 8 + (i * 7) % 30, rgb(112, 66, 44));
  fill_rect(img, 0, 41, width, 4, rgb(104, 60, 40));
  sky(img, rgb(196, 136, 84), rgb(160, 100, 62), 45, 59);
  // Rows 48, 52 and 56 start their joints at x = 0, 10 and 0, so the board ends are staggered.
  for (int y = 48; y < 60; y += 4)
    for (int x = (y / 4) % 2 * 10; x < width; x += 20) fill_rect(img, x, y, 1, 4, rgb(140, 88, 56));
  // The window shows the evening outside.
  outlined(img, [](Image& l) {
    fill_rect(l, 18, 8, 32, 24, rgb(60, 80, 150));
    fill_rect(l, 18, 20, 32, 12, rgb(110, 100, 160));
    fill_rect(l, 33, 8, 2, 24, pal::brown_dark);
    fill_rect(l, 18, 19, 32, 2, pal::brown_dark);
  }, false);
  // The first entry names the type and the others take it. The points stay above row 19 and off
  // columns 33 and 34, clear of the window bars.
  for (auto [x, y] : {std::pair{22, 11}, {28, 14}, {40, 10}, {45, 15}}) img.set(x, y, pal::cream);
  outlined(img, [](Image& l) {
    fill_rect(l, 13, 6, 6, 30, pal::red);
    fill_rect(l, 49, 6, 6, 30, pal::red);
  });
  // The fireplace, its fire and the light it throws.
  outlined(img, [](Image& l) {
    fill_rect(l, 100, 14, 52, 34, rgb(150, 146, 150));
    for (int y = 16; y < 48; y += 4)
      for (int x = 100 + (y / 4) % 2 * 4; x < 152; x += 8) fill_rect(l, x, y, 1, 4, rgb(112, 108, 120));
    // The opening comes after the brick joints to cover them. The flames below use its middle, 110
    // + 16 = 126, and its last row, 26 + 22 - 1 = 47; move them together.
    fill_rect(l, 110, 26, 32, 22, rgb(40, 28, 32));
    fill_rect(l, 96, 11, 60, 4, pal::brown_dark);
  }, false);
  flame(img, 126, 47, 22, 17, pal::orange, pal::yellow);
  flame(img, 118, 47, 10, 9, pal::red, pal::orange);
  flame(img, 134, 47, 10, 10, pal::red, pal::orange);
  // The glow follows the wall and flames it lights, and comes before the rug and candles, which
  // are laid over it.
  glow(img, 126, 42, 44, pal::orange, 0.55);
  // A rug on the floor and candles on the mantel.
  fill_ellipse(img, 80, 54, 42, 4.6, pal::red_dark);
  fill_ellipse(img, 80, 54, 38, 3.4, pal::red);
  for (int x = 104; x < 150; x += 40) {
    fill_rect(img, x, 7, 2, 4, pal::cream);
    img.set(x, 6, pal::yellow), img.set(x + 1, 5, pal::orange);
  }
}

void shore(Image& img) {
  sky(img, rgb(86, 168, 240), rgb(204, 236, 252), 0, 30);
  glow(img, 142, 10, 16, pal::yellow, 0.7);
  fill_circle(img, 142, 10, 5, rgb(255, 246, 180));
  cloud(img, 50, 10, 26, pal::white, rgb(210, 228, 246));
  cloud(img, 96, 17, 18, pal::white, rgb(210, 228, 246));
  sky(img, rgb(50, 150, 216), rgb(70, 194, 222), 31, 47);
  fill_rect(img, 0, 31, width, 1, rgb(150, 214, 240));
  Dice d(31);
  for (int i = 0; i < 24; ++i) {
    // x stops at 164 so that a glint of up to five pixels ends by column 168, inside the picture.
    const int x = d.range(0, width - 6), y = d.range(33, 45);
    fill_rect(img, x, y, d.range(2, 5), 1, rgb(200, 240, 255));
  }
  sky(img, rgb(244, 218, 156), rgb(226, 188, 118), 48, 59);
  // Foam where the waves run up the sand.
  for (int x = 0; x < width; ++x) {
    // The wave is rounded because its height stays below 1: a plain cast would cut it to 0 and
    // draw a straight line. Rounded, the white lands on rows 46 to 48 and hides the seam between
    // sea and sand; x = 7 gives row 48.
    const int y = 47 + int(std::lround(std::sin(x * 0.21) * 0.8));
    img.set(x, y, pal::white), img.set(x, y + 1, rgb(210, 240, 250));
  }
  for (auto [x, y, c] : {std::tuple{40, 54, pal::pink}, {110, 57, pal::white}, {132, 52, pal::orange}}) {
    img.set(x, y, c), img.set(x + 1, y, c), img.set(x, y - 1, shade(c, 0.3));
  }
  // A palm leaning over the beach.
  outlined(img, [](Image& l) {
    // Twelve short strokes form the trunk from (16, 58) to (28, 24). Squaring t for x only makes
    // it bend: halfway up, x has moved 3 of its 12 pixels. Alternating browns give the rings.
    for (int i = 0; i < 12; ++i) {
      const double t = i / 12.0, t2 = (i + 1) / 12.0;
      thick_line(l, 16 + 12 * t * t, 58 - 34 * t, 16 + 12 * t2 * t2, 58 - 34 * t2, 3.2, i % 2 ? pal::brown : pal::brown_light);
    }
    // Each leaf is a triangle of crown, tip and a raised point halfway out. For (-14, 6) these are
    // (28, 23), (14, 29) and (21, 22.2).
    for (auto [dx, dy] : {std::pair{-14.0, 6.0}, {14.0, 5.0}, {-9.0, -5.0}, {10.0, -5.0}, {0.0, 8.0}})
      fill_polygon(l, {{28, 23}, {28 + dx, 23 + dy}, {28 + dx * 0.5, 23 + dy * 0.2 - 2}}, pal::green);
  });
}

void hills(Image& img) {
  sky(img, rgb(136, 190, 236), rgb(244, 232, 200), 0, 40);
  cloud(img, 120, 10, 30, rgb(255, 250, 240), rgb(226, 214, 200));
  ridge(img, 26, 9, 120, 1.0, rgb(150, 136, 130), rgb(176, 164, 156));
  ridge(img, 37, 5, 72, 0.2, rgb(140, 160, 80), rgb(170, 186, 100));
  // A cave in the middle hill.
  fill_ellipse(img, 58, 40, 7, 5, rgb(60, 42, 34));
  // The ellipse gives the cave its rounded roof and this block its walls. The front ridge must
  // come after both, so that the cave lies behind it.
  fill_rect(img, 50, 40, 16, 6, rgb(60, 42, 34));
  ridge(img, 45, 3, 50, 3.0, rgb(150, 112, 70), rgb(176, 138, 88));
  sky(img, rgb(176, 130, 82), rgb(128, 90, 58), 48, 59);
  Dice d(41);
  for (int i = 0; i < 30; ++i) img.set(d.range(0, width - 1), d.range(49, 59), rgb(110, 78, 50));
  rock(img, 26, 53, 12, 8, pal::grey);
  rock(img, 146, 55, 16, 10, rgb(150, 140, 128));
  tufts(img, 42, 18, 50, rgb(120, 150, 70));
}

void sky_high(Image& img) {
  sky(img, rgb(110, 192, 255), rgb(232, 248, 255), 0, 59);
  cloud(img, 30, 16, 26, pal::white, rgb(214, 232, 248));
  cloud(img, 140, 12, 30, pal::white, rgb(214, 232, 248));
  // Wind, drawn as broken curls.
  for (auto [x, y, n] : {std::tuple{60, 10, 22}, {90, 26, 30}, {20, 32, 18}, {120, 34, 24}}) {
    // Every seventh pixel is left out to break the curl: with n = 22 the gaps fall at i = 6, 13
    // and 20.
    for (int i = 0; i < n; ++i)
      if (i % 7 != 6) img.set(x + i, y + int(std::lround(std::sin(i * 0.35) * 1.2)), rgb(250, 254, 255));
  }
  for (auto [x, y] : {std::pair{70, 18}, {78, 15}, {104, 20}}) {
    img.set(x - 1, y - 1, pal::grey_dark), img.set(x, y, pal::grey_dark), img.set(x + 1, y - 1, pal::grey_dark);
  }
  // A sea of clouds to stand on.
  for (int x = -10; x < width + 10; x += 18) cloud(img, x, 46 + (x / 18) % 2 * 2, 30, pal::white, rgb(206, 226, 244));
  // This follows the row of clouds so that it covers whatever they paint from row 51 down and
  // leaves a level floor.
  fill_rect(img, 0, 51, width, 9, rgb(246, 250, 255));
  for (int x = 0; x < width; x += 5) img.set(x, 55 + (x / 5) % 2, rgb(214, 232, 248));
}

void volcano(Image& img) {
  sky(img, rgb(150, 60, 70), rgb(255, 170, 80), 0, 47);
  stars(img, 51, 30, 40, pal::orange);
  // The cone, its crater glowing and a lava stream down its side.
  fill_polygon(img, {{30, 48}, {78, 11}, {104, 11}, {156, 48}}, rgb(104, 62, 60));
  // The lighter flank shares the cone's left edge and is painted over it, so it has to come
  // second.
  fill_polygon(img, {{30, 48}, {78, 11}, {84, 11}, {58, 48}}, rgb(132, 82, 72));
  glow(img, 91, 10, 24, pal::orange, 0.8);
  fill_ellipse(img, 91, 11, 12, 2, pal::yellow);
  for (int i = 0; i < 20; ++i) {
    const double t = i / 20.0;
    thick_line(img, 94 + 14 * t + std::sin(t * 9) * 2, 12 + 36 * t, 94 + 14 * (t + 0.05), 12 + 36 * (t + 0.05), 2.5, t < 0.5 ? pal::yellow : pal::orange);
  }
  cloud(img, 82, 3, 22, rgb(150, 126, 126), rgb(118, 96, 100));
  cloud(img, 104, 0, 16, rgb(150, 126, 126), rgb(118, 96, 100));
  // The ground starts on row 48, where the cone and the lava end, and is laid over their lower
  // edge.
  sky(img, rgb(120, 80, 70), rgb(84, 56, 52), 48, 59);
  // Cracks in the ash where the lava shows.
  for (auto [x, y, n] : {std::tuple{20, 52, 10}, {120, 55, 14}, {70, 58, 8}})
    for (int i = 0; i < n; ++i) img.set(x + i, y + (i / 3) % 2, i % 4 == 0 ? pal::yellow : pal::orange);
  rock(img, 12, 52, 12, 8, rgb(90, 62, 60));
  rock(img, 160, 54, 14, 9, rgb(90, 62, 60));
}

void reef(Image& img) {
  sky(img, rgb(70, 186, 230), rgb(18, 64, 146), 0, 59);
  // Shafts of light from the surface.
  for (int k = 0; k < 4; ++k)
    for (int y = 0; y < 48; ++y)
      for (int w = 0; w < 5; ++w) blend(img, 20 + k * 40 + y / 3 + w, y, rgba(255, 255, 255, 28));
  sky(img, rgb(214, 196, 146), rgb(176, 150, 104), 49, 59);
  for (int x = 0; x < width; ++x) img.set(x, 48 + (x / 7) % 2, rgb(196, 176, 128));
  // Seaweed and corals.
  for (int x : {12, 50, 132, 160})
    outlined(img, [x](Image& l) {
      for (int y = 26; y < 50; ++y) l.set(x + int(std::lround(std::sin(y * 0.4) * 1.5)), y, pal::green);
      // The darker strand uses the same sway for the same row, so it stays one column to the right
      // of the lighter one, starting four rows lower.
      for (int y = 30; y < 50; ++y) l.set(x + 1 + int(std::lround(std::sin(y * 0.4) * 1.5)), y, pal::green_dark);
    }, false);
  auto coral = [&](double x, Pixel c) {
    outlined(img, [&](Image& l) {
      thick_line(l, x, 50, x, 38, 3, c);
      thick_line(l, x, 44, x - 6, 36, 2.4, c);
      thick_line(l, x, 42, x + 6, 33, 2.4, c);
      thick_line(l, x + 3, 38, x + 4, 30, 2, c);
    });
  };
  coral(30, pal::pink);
  coral(146, pal::orange);
  for (auto [x, y] : {std::pair{60, 30}, {64, 22}, {100, 36}, {104, 14}, {120, 28}}) circle_outline(img, x, y, 1.6, rgba(230, 250, 255, 200));
  for (auto [x, y] : {std::pair{80, 20}, {112, 32}})
    outlined(img, [x = x, y = y](Image& l) {
      fill_ellipse(l, x, y, 3, 1.6, pal::yellow);
      // The tail begins at x + 2.5, half a pixel inside the body's edge at x + 3, so the two join
      // without a gap.
      fill_polygon(l, {{x + 2.5, double(y)}, {x + 5.0, y - 2.0}, {x + 5.0, y + 2.0}}, pal::yellow);
    }, false);
}

}  // namespace

// False means that nothing was painted, so the caller can offer the same image to another group.
bool paint_environments_home(Image& img, int id) {
  switch (id) {
    case 0: meadow(img); return true;
    case 1: hearth(img); return true;
    case 2: shore(img); return true;
    case 3: hills(img); return true;
    case 4: sky_high(img); return true;
    case 5: volcano(img); return true;
    case 6: reef(img); return true;
    default: return false;
  }
}

void paint_environment(Image& img, int id) {
  // The || stops at the first group that painted: id 5 ends with the volcano and the other two
  // groups are not called.
  if (paint_environments_home(img, id) || paint_environments_far(img, id) || paint_environments_mixed(img, id)) return;
  meadow(img);
}

}  // namespace vpet::scene
