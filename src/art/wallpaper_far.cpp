// The stronger earth and wind, night and the temple of light, and the
// scenes where darkness meets earth, fire and wind.
#include <array>
#include <cmath>
#include <tuple>

#include "art/scene_paint.h"
#include "art/wallpaper_scenes.h"

namespace vpet::scene {

namespace {

using namespace paint;

// Hangs `count` triangles from row 0, 4 to 9 wide and 6 to 16 long. The three draws per stone come
// in a fixed order, x, width, length; adding or swapping one changes every stone after it for the
// same seed.
void stalactites(Image& img, std::uint32_t seed, Pixel c, int count) {
  Dice d(seed);
  for (int i = 0; i < count; ++i) {
    const double x = d.range(0, width), w = d.range(4, 9), h = d.range(6, 16);
    fill_polygon(img, {{x - w / 2, 0}, {x + w / 2, 0}, {x, h}}, c);
  }
}

void crescent(Image& img, double x, double y, double r, Pixel moon, Pixel sky_colour) {
  glow(img, x, y, r * 3, moon, 0.35);
  fill_circle(img, x, y, r, moon);
  fill_circle(img, x + r * 0.5, y - r * 0.3, r * 0.85, sky_colour);
}

void crystal_cave(Image& img) {
  // A cavern lit by its crystals: warm stone, not a black hole, since the
  // pet's moods are drawn dark over it.
  sky(img, rgb(132, 100, 82), rgb(170, 132, 100), 0, 47);
  ridge(img, 30, 6, 70, 0.4, rgb(150, 114, 90), rgb(176, 140, 110));
  sky(img, rgb(186, 150, 112), rgb(146, 112, 86), 48, 59);
  stalactites(img, 71, rgb(104, 76, 64), 18);
  // Only the first entry spells out the tuple; the rest convert to its type, so its .0 is what
  // makes x and h doubles for all of them.
  for (auto [x, h, c] : {std::tuple{24.0, 14.0, pal::cyan}, {34.0, 9.0, rgb(190, 120, 255)}, {118.0, 17.0, rgb(190, 120, 255)},
                         {130.0, 11.0, pal::cyan}, {150.0, 8.0, pal::cyan}}) {
    // The glow is centred halfway up the crystal and painted first, so the crystal stays crisp on
    // top: h = 14 puts the centre at row 41 with a radius of 19.6.
    glow(img, x, 48 - h / 2, h * 1.4, c, 0.5);
    crystal(img, x, 49, h * 0.45, h, c);
  }
  rock(img, 76, 50, 12, 6, rgb(130, 100, 80));
  Dice d(72);
  for (int i = 0; i < 30; ++i) img.set(d.range(0, width - 1), d.range(50, 59), rgb(124, 94, 72));
}

void peak(Image& img) {
  sky(img, rgb(84, 150, 236), rgb(222, 242, 255), 0, 49);
  for (auto [x, top, w] : {std::tuple{30.0, 12.0, 34.0}, {92.0, 4.0, 44.0}, {150.0, 14.0, 30.0}}) {
    fill_polygon(img, {{x - w, 40}, {x, top}, {x + w, 40}}, rgb(120, 136, 170));
    // The snow cap uses 0.3 both across and down, which keeps its lower corners on the mountain's
    // slopes. For the middle peak (x 92, top 4, w 44) the cap ends at row 14.8, from 78.8 to
    // 105.2. Change one factor and the snow leaves the slope.
    fill_polygon(img, {{x - w * 0.3, top + (40 - top) * 0.3}, {x, top}, {x + w * 0.3, top + (40 - top) * 0.3}}, pal::white);
  }
  // The bank starts and ends beyond the picture's sides and is painted after the peaks, to cover
  // their feet at row 40.
  for (int x = -10; x < width + 10; x += 22) cloud(img, x, 38, 34, pal::white, rgb(206, 224, 242));
  // The ledge the pet stands on.
  ground_under(img, [](double x) { return 47 + std::sin(x * 0.07) * 1.5; }, rgb(128, 128, 140), rgb(160, 160, 172));
  // The ledge's crest swings between 45.5 and 48.5, so this band from row 50 down leaves its edge
  // showing.
  sky(img, rgb(136, 128, 128), rgb(98, 92, 100), 50, 59);
  Dice d(81);
  for (int i = 0; i < 36; ++i) img.set(d.range(0, width - 1), d.range(50, 59), rgb(80, 76, 86));
  // Snow lies in the hollows of the ledge.
  for (auto [x, y, w] : {std::tuple{18.0, 49.0, 9.0}, {96.0, 48.5, 12.0}, {140.0, 50.0, 7.0}}) {
    fill_ellipse(img, x, y, w, 1.6, pal::white);
    fill_ellipse(img, x + w * 0.3, y + 1, w * 0.5, 1.0, rgb(220, 232, 246));
  }
  for (auto [x, y, n] : {std::tuple{10, 8, 40}, {70, 20, 50}, {40, 28, 30}, {110, 30, 44}, {130, 16, 30}})
    for (int i = 0; i < n; ++i)
      if (i % 9 < 7) img.set(x + i, y + int(std::lround(std::sin(i * 0.25) * 1.5)), rgb(250, 254, 255));
  // The wind streaks above are dashes of seven pixels with gaps of two, waving one row up or down.
  pine(img, 154, 49, 16, pal::green_dark);
}

void night(Image& img) {
  const Pixel top = rgb(16, 14, 46), bottom = rgb(62, 42, 104);
  sky(img, top, bottom, 0, 46);
  stars(img, 91, 70, 40, pal::cream);
  // Painted after the stars, so none shows through the moon's dark side; `top` is passed as the
  // covering colour because the moon hangs high in the gradient.
  crescent(img, 138, 12, 6, rgb(255, 246, 200), top);
  ridge(img, 40, 4, 80, 1.2, rgb(36, 28, 64));
  for (int x : {18, 40, 150}) pine(img, x, 46, 20, rgb(30, 36, 60));
  sky(img, rgb(40, 50, 74), rgb(24, 28, 48), 46, 59);
  tufts(img, 92, 40, 51, rgb(30, 44, 58));
  for (auto [x, y] : {std::pair{60, 36}, {96, 42}, {120, 30}, {76, 48}}) {
    glow(img, x, y, 4, rgb(220, 255, 120), 0.8);
    img.set(x, y, rgb(240, 255, 170));
  }
}

void temple(Image& img) {
  sky(img, rgb(136, 206, 255), rgb(255, 250, 222), 0, 47);
  glow(img, 85, 0, 60, rgb(255, 250, 200), 0.6);
  // Seven beams fan out from one point above the picture, their feet 26 apart and 10 wide: k = -3
  // lands on 2 to 12, k = 3 on 158 to 168. They come before the temple, which then stands in
  // front.
  for (int k = -3; k <= 3; ++k)
    fill_polygon(img, {{85, -4}, {85 + k * 26 - 5.0, 46}, {85 + k * 26 + 5.0, 46}}, rgba(255, 255, 220, 60));
  outlined(img, [](Image& l) {
    const Pixel stone = rgb(250, 246, 236);
    fill_polygon(l, {{40, 17}, {85, 5}, {130, 17}}, stone);
    fill_rect(l, 42, 17, 86, 3, pal::gold);
    for (int x = 46; x <= 120; x += 15) fill_rect(l, x, 20, 6, 22, stone);
    fill_rect(l, 38, 42, 94, 3, stone);
    fill_rect(l, 34, 45, 102, 3, rgb(236, 230, 214));
    fill_circle(l, 85, 12, 2.2, pal::gold);
  });
  sky(img, rgb(252, 240, 214), rgb(228, 212, 182), 48, 59);
  for (int y = 50; y < 60; y += 4) fill_rect(img, 0, y, width, 1, rgb(214, 196, 160));
  // Every second joint is moved 7 to the right, giving joints at 0, 21, 28, 49 and so on: wide and
  // narrow slabs in turn.
  for (int x = 0; x < width; x += 14) fill_rect(img, x + (x / 14) % 2 * 7, 48, 1, 12, rgb(214, 196, 160));
  for (auto [x, y] : {std::pair{20, 20}, {150, 26}, {140, 8}}) {
    img.set(x, y, pal::white);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) img.set(x + dx, y + dy, pal::gold_light);
  }
}

void graveyard(Image& img) {
  const Pixel top = rgb(28, 18, 48);
  sky(img, top, rgb(92, 62, 112), 0, 46);
  stars(img, 111, 30, 30, rgb(230, 220, 255));
  glow(img, 128, 14, 20, rgb(240, 240, 210), 0.5);
  fill_circle(img, 128, 14, 7, rgb(240, 238, 214));
  fill_circle(img, 126, 12, 1.5, rgb(214, 210, 190)), fill_circle(img, 131, 17, 1.2, rgb(214, 210, 190));
  ridge(img, 42, 3, 90, 0.0, rgb(50, 36, 64));
  // A dead tree on the left.
  outlined(img, [](Image& l) {
    const Pixel bark = rgb(56, 40, 48);
    thick_line(l, 22, 50, 24, 18, 4, bark);
    thick_line(l, 23, 28, 12, 18, 2, bark);
    thick_line(l, 24, 24, 36, 14, 2, bark);
    // This twig starts at (30, 19), the midpoint of the branch above; move that branch and the
    // twig must follow.
    thick_line(l, 30, 19, 34, 10, 1.4, bark);
  }, false);
  // The ground goes over the foot of the tree, which reaches row 50, so the trunk seems to grow
  // out of it. The headstones come later and stand on top.
  sky(img, rgb(70, 54, 62), rgb(42, 32, 42), 47, 59);
  for (auto [x, h] : {std::pair{56, 9}, {72, 7}, {140, 10}, {156, 7}})
    outlined(img, [x = x, h = h](Image& l) {
      // Height h + 1 from row 50 - h gives all the stones the same last row, 50, whatever their
      // height.
      fill_round_rect(l, x - 4, 50 - h, 8, h + 1, 3, rgb(150, 146, 160));
      fill_rect(l, x - 1, 52 - h, 2, 1, rgb(110, 106, 122));
    });
  for (auto [x, y] : {std::pair{90, 20}, {100, 26}}) {
    img.set(x - 2, y - 1, pal::ink), img.set(x - 1, y, pal::ink), img.set(x, y, pal::ink), img.set(x + 1, y, pal::ink),
        img.set(x + 2, y - 1, pal::ink);
  }
  tufts(img, 112, 30, 52, rgb(44, 64, 52));
}

void inferno(Image& img) {
  sky(img, rgb(20, 6, 18), rgb(128, 22, 30), 0, 47);
  // Orange stars serve as sparks in the dark air.
  stars(img, 121, 40, 44, pal::orange);
  // Lava falls from the cliffs behind.
  for (int x : {40, 124}) {
    // The falls stand in the gaps between the crags' feet, columns 30 to 58 and 108 to 139. The
    // crags are painted later, so a wider or moved one would cover the lava.
    glow(img, x + 2, 26, 16, pal::orange, 0.6);
    fill_rect(img, x, 6, 5, 42, pal::orange);
    fill_rect(img, x + 1, 6, 2, 42, pal::yellow);
  }
  for (auto [x, top, w] : {std::tuple{20.0, 10.0, 10.0}, {70.0, 4.0, 12.0}, {100.0, 16.0, 8.0}, {150.0, 8.0, 11.0}})
    outlined(img, [x = x, top = top, w = w](Image& l) { fill_polygon(l, {{x - w, 48}, {x - w * 0.2, top}, {x + w * 0.3, top + 6}, {x + w, 48}}, rgb(44, 26, 50)); });
  sky(img, rgb(44, 24, 34), rgb(22, 12, 20), 48, 59);
  for (auto [x, y, n] : {std::tuple{14, 53, 12}, {90, 56, 16}, {140, 51, 10}})
    for (int i = 0; i < n; ++i) img.set(x + i, y + (i / 4) % 2, i % 5 == 0 ? pal::yellow : pal::orange);
  for (int x : {60, 112}) flame(img, x, 50, 6, 7, pal::orange, pal::yellow);
}

void storm(Image& img) {
  sky(img, rgb(18, 22, 40), rgb(72, 82, 112), 0, 46);
  for (auto [x, y, w] : {std::tuple{20.0, 6.0, 40.0}, {80.0, 2.0, 50.0}, {140.0, 8.0, 44.0}, {50.0, 16.0, 30.0}, {110.0, 18.0, 36.0}})
    cloud(img, x, y, w, rgb(70, 76, 100), rgb(48, 52, 74));
  // Lightning: a jagged bolt and the flash around it.
  glow(img, 116, 28, 26, rgb(230, 230, 255), 0.5);
  const Pt bolt[] = {{112, 18}, {118, 27}, {113, 28}, {121, 40}};
  // Four points make three segments; a longer bolt needs a higher bound here.
  for (int i = 0; i < 3; ++i) thick_line(img, bolt[i].x, bolt[i].y, bolt[i + 1].x, bolt[i + 1].y, 1.6, rgb(255, 250, 190));
  Dice d(131);
  for (int i = 0; i < 70; ++i) {
    const int x = d.range(0, width), y = d.range(14, 56);
    line(img, x, y, x - 2, y + 3, rgba(190, 210, 240, 150));
  }
  // Rain is scattered down to row 56, and this band then hides what fell below the horizon.
  sky(img, rgb(48, 62, 70), rgb(26, 34, 42), 47, 59);
  // Grass bent by the wind.
  Dice g(132);
  for (int i = 0; i < 50; ++i) {
    const int x = g.range(0, width - 1), y = g.range(48, 59);
    img.set(x, y, rgb(70, 96, 86)), img.set(x + 1, y - 1, rgb(70, 96, 86));
  }
}

}  // namespace

// Paints scenes 7 to 13 and returns true; for another id it returns false with the image
// untouched, so the caller can tell that nothing was drawn.
bool paint_environments_far(Image& img, int id) {
  switch (id) {
    case 7: crystal_cave(img); return true;
    case 8: peak(img); return true;
    case 9: night(img); return true;
    case 10: temple(img); return true;
    case 11: graveyard(img); return true;
    case 12: inferno(img); return true;
    case 13: storm(img); return true;
    default: return false;
  }
}

}  // namespace vpet::scene
