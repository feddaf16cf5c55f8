// Every food's picture. The pieces rest on row 10 (four rows below the
// origin) and keep a pixel free around them for the outline.
#include "art/food_pictures.h"

#include <array>
#include <cmath>
#include <tuple>
#include <vector>

#include "art/element_tones.h"
#include "art/paint.h"

namespace vpet {

namespace {

using namespace paint;

// Painted where the liquid of a drink sits. drink() returns it next to the real colour, so those
// pixels can be told from the glass around them. Lay it down with flat fills: lighting or blending
// would change its value and the match would be lost.
constexpr Pixel liquid_marker = rgb(1, 2, 3);
constexpr Pixel glass = rgb(214, 236, 246);
constexpr Pixel crust = rgb(206, 140, 70);
constexpr Pixel crumb = rgb(255, 230, 170);
constexpr Pixel cone = rgb(226, 168, 92);

// Cuts a shape out of what is painted (the toolkit's fills only add).
void clear_rect(Image& img, int x, int y, int w, int h) {
  // Pixels are set to 0 whatever they held, so a cut also removes earlier layers beneath the
  // shape. Paint what must survive after the cut.
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) img.set(i, j, 0);
}
void clear_ellipse(Image& img, double cx, double cy, double rx, double ry) {
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Distances are taken from pixel centres, hence the 0.5, and both radii must be above zero.
      // The doughnut's hole, centre (7, 6.6) with radii 1.7 and 1.1, clears columns 5 to 8 of row
      // 6 and columns 6 to 7 of row 7.
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1.0) img.set(x, y, 0);
    }
}

// A solid food has no liquid, so the flag is false and the marker and liquid colour stay 0.
FoodPicture solid(Pixel inside) { return {inside, false, 0, 0}; }
// For a drink the inside is glass, and the marker travels with the colour that belongs in its
// place.
FoodPicture drink(Pixel colour) { return {glass, true, liquid_marker, colour}; }

void leaf(Image& img, double x, double y, Pixel c) {
  fill_ellipse(img, x, y, 1.8, 1.0, c);
  // One darker pixel left of the centre gives the leaf a vein: a leaf at (9, 1.8) gets it at (8,
  // 1).
  blend(img, int(x - 1), int(y), shade(c, -0.2));
}

void stem(Image& img, int x, int y0, int y1) {
  // Both end rows are painted, so rows 1 to 2 make a stem two pixels tall.
  for (int y = y0; y <= y1; ++y) img.set(x, y, pal::brown_dark);
}

FoodPicture apple(Image& img, Pixel skin, Pixel flesh) {
  // The body reaches from y 3 to 11, which fills rows 3 to 10 and sets it on the common resting
  // row. The dimple goes on its top row and the stem ends just above.
  fill_ellipse_lit(img, 7, 7.0, 4.8, 4.0, skin);
  img.set(7, 3, shade(skin, -0.3));
  stem(img, 7, 1, 2);
  leaf(img, 9, 1.8, pal::green);
  return solid(flesh);
}

FoodPicture ice_cream(Image& img, Pixel scoop, Pixel topping) {
  // The cone goes first, so that the scoop and its flat lip at y 6 cover its upper edge. The tip
  // at y 11 ends the picture on row 10.
  fill_polygon(img, {{3.4, 6.0}, {10.6, 6.0}, {7.0, 11.0}}, cone);
  line(img, 5, 7, 7, 9, shade(cone, -0.25));
  line(img, 9, 7, 7, 9, shade(cone, -0.25));
  fill_ellipse_lit(img, 7, 4.2, 3.7, 2.9, scoop);
  fill_ellipse(img, 7, 6.0, 3.9, 0.9, scoop);
  fill_circle(img, 8, 1.4, 1.1, topping);
  // The inside is derived from the scoop, so a new flavour needs no third colour.
  return solid(shade(scoop, 0.3));
}

FoodPicture bottle(Image& img, Pixel liquid, Pixel label) {
  fill_rect(img, 6, 1, 2, 1, pal::brown);
  fill_rect(img, 6, 2, 2, 2, glass);
  fill_round_rect(img, 4, 4, 6, 7, 2, glass);
  // The liquid lies one pixel inside the glass on each side, in rows 5 to 9. The label then covers
  // row 9 and leaves rows 5 to 8 as the window.
  fill_round_rect(img, 5, 5, 4, 5, 1, liquid_marker);
  // The label leaves a window on the liquid so the level shows.
  fill_rect(img, 4, 9, 6, 1, label);
  return drink(liquid);
}

}  // namespace

// Paints one food and returns the colours that go with it. Later shapes cover earlier ones, so the
// order of the calls within a case is part of the picture. Start from an empty image, because some
// cases cut areas back to 0 and would also erase what was there before.
FoodPicture paint_food_picture(Image& img, int id) {
  switch (id) {
    case 0: return apple(img, pal::red, pal::cream);
    case 1: {  // banana
      // The points follow the outer curve from left to right, then return along the inner one.
      // Keep that order, or the outline crosses itself.
      std::vector<Pt> b = {{2, 4.5}, {3.5, 8.5}, {7, 10.2}, {11, 8.6}, {12.2, 5.2}, {10.6, 7.0}, {7.2, 8.0}, {4.4, 6.8}, {3.4, 4.0}};
      fill_polygon(img, b, pal::yellow);
      line(img, 4, 7, 7, 9, pal::gold_dark);
      img.set(2, 4, pal::brown_dark), img.set(12, 4, pal::brown_dark);
      return solid(pal::cream);
    }
    case 2: {  // carrot
      fill_polygon(img, {{2.0, 10.8}, {7.2, 3.8}, {10.2, 6.6}}, pal::orange);
      // Naming the type of the first entry lets the others be plain braces; the same form is used
      // in the loops further down.
      for (auto [x0, y0, x1, y1] : {std::array{5, 7, 7, 8}, {4, 9, 5, 9}, {7, 5, 8, 6}})
        line(img, x0, y0, x1, y1, shade(pal::orange, -0.3));
      fill_polygon(img, {{8, 4.5}, {8.5, 1.6}, {9.6, 3.6}}, pal::green);
      fill_polygon(img, {{8.6, 5.0}, {12.4, 2.0}, {10.2, 5.4}}, pal::green_dark);
      return solid(rgb(255, 196, 120));
    }
    case 3: {  // bread loaf
      fill_round_rect(img, 1, 4, 12, 7, 3, crust);
      fill_ellipse(img, 7, 5.4, 5.6, 1.8, shade(crust, -0.18));
      for (int i = 0; i < 3; ++i) line(img, 3 + 3 * i, 6, 4 + 3 * i, 5, crumb);
      return solid(crumb);
    }
    case 4: {  // chocolate bar in its wrapper
      fill_rect(img, 3, 2, 8, 5, pal::brown_dark);
      for (int x = 5; x < 11; x += 2) line(img, x, 2, x, 6, rgb(70, 40, 28));
      line(img, 3, 4, 10, 4, rgb(70, 40, 28));
      // The wrapper overlaps the chocolate's last row and is a column wider on both sides, so the
      // bar seems to stick out of it.
      fill_rect(img, 2, 6, 10, 5, pal::red);
      fill_rect(img, 2, 8, 10, 1, pal::gold);
      return solid(pal::brown);
    }
    case 5: {  // red potion
      fill_rect(img, 6, 1, 2, 1, pal::brown);
      fill_rect(img, 6, 2, 2, 3, glass);
      fill_circle(img, 7, 7.6, 3.6, glass);
      // The smaller radius, 2.7 against 3.6, leaves a thin wall of glass around the liquid.
      fill_circle(img, 7, 7.8, 2.7, liquid_marker);
      return drink(pal::pink);
    }
    case 6: {  // chili
      std::vector<Pt> c = {{10.5, 3.0}, {11.5, 5.0}, {9.0, 8.6}, {4.0, 10.8}, {2.0, 10.4}, {6.4, 7.6}, {8.6, 4.0}};
      fill_polygon(img, c, pal::red);
      fill_polygon(img, {{9.4, 2.6}, {12.0, 2.6}, {11.4, 4.2}}, pal::green);
      line(img, 11, 2, 12, 1, pal::green_dark);
      return solid(rgb(255, 170, 120));
    }
    case 7: {  // fish
      fill_ellipse_lit(img, 6, 7.2, 4.8, 3.0, pal::blue);
      fill_ellipse(img, 5.6, 8.8, 3.6, 1.2, pal::cyan);
      fill_polygon(img, {{9.8, 7.2}, {12.8, 4.2}, {12.8, 10.2}}, pal::blue_dark);
      img.set(3, 6, pal::ink);
      return solid(pal::pink);
    }
    case 8: {  // mushroom
      fill_rect(img, 5, 6, 4, 5, pal::cream);
      fill_ellipse_lit(img, 7, 6.0, 5.6, 4.0, pal::brown_light);
      // The cap is a whole ellipse down to y 10, so rows 7 to 9 are cut away to give it a flat
      // underside. That cut takes the stem with it, which is why the stem is painted again.
      clear_rect(img, 1, 7, 12, 3);
      fill_rect(img, 5, 7, 4, 4, pal::cream);
      img.set(5, 4, pal::cream), img.set(9, 3, pal::cream), img.set(8, 5, pal::cream);
      return solid(pal::cream);
    }
    case 9: {  // cotton candy
      fill_rect(img, 7, 7, 1, 4, pal::brown_light);
      // The fluff is painted over the top of the stick, leaving its lower end in view.
      const Pixel fluff = element_tones(4).body[1];
      for (auto [x, y, r] : {std::array{4.8, 5.4, 2.6}, {9.2, 5.4, 2.6}, {7.0, 4.0, 2.9}, {7.0, 6.4, 2.5}})
        fill_circle(img, x, y, r, fluff);
      fill_circle(img, 6, 3.6, 1.1, pal::white);
      return solid(pal::white);
    }
    case 10: {  // dark grapes
      const Pixel g = element_tones(5).body[0];
      // Rows of three, two and one. The grapes overlap, but each is lit by itself and so stays
      // distinct.
      for (auto [x, y] : {std::pair{4.5, 4.5}, {7.5, 4.5}, {10.5, 4.5}, {6.0, 7.0}, {9.0, 7.0}, {7.5, 9.4}})
        fill_ellipse_lit(img, x, y, 1.9, 1.9, g);
      line(img, 7, 1, 8, 2, pal::green_dark);
      leaf(img, 9.5, 1.6, pal::green);
      return solid(element_tones(5).light);
    }
    case 11: {  // star cookie of light
      std::vector<Pt> star;
      for (int i = 0; i < 10; ++i) {
        // Even points are tips at radius 5.0 and odd ones notches at 2.4, 36 degrees apart.
        // Starting at -90 puts the first tip straight up at (7, 1.3); the two lowest tips come to
        // about y 10.3, on the resting row.
        const double a = (-90 + 36 * i) * 3.14159265358979 / 180, r = i % 2 ? 2.4 : 5.0;
        star.push_back({7 + r * std::cos(a), 6.3 + r * std::sin(a)});
      }
      fill_polygon(img, star, pal::gold);
      fill_circle(img, 7, 6.3, 1.4, pal::gold_light);
      return solid(pal::gold_light);
    }
    case 12: {  // meat on the bone
      fill_ellipse_lit(img, 6, 7.0, 5.0, 3.8, pal::brown);
      thick_line(img, 9.5, 5, 11.5, 3, 1.8, pal::cream);
      fill_circle(img, 12, 1.8, 1.1, pal::cream), fill_circle(img, 12.6, 3.2, 1.1, pal::cream);
      return solid(rgb(232, 120, 110));
    }
    case 13: return bottle(img, pal::yellow, pal::blue);  // energy drink
    case 14: {  // heart jelly
      fill_circle(img, 4.8, 5.2, 2.9, pal::red);
      fill_circle(img, 9.2, 5.2, 2.9, pal::red);
      fill_polygon(img, {{2.0, 6.0}, {12.0, 6.0}, {7.0, 10.8}}, pal::red);
      fill_circle(img, 4.2, 4.4, 1.0, pal::pink);
      return solid(pal::pink);
    }
    case 15: {  // fire fruit
      const auto& f = element_tones(1);
      fill_ellipse_lit(img, 7, 7.4, 4.2, 3.6, f.body[0]);
      for (auto [x, y] : {std::pair{5, 7}, {8, 9}, {9, 6}}) img.set(x, y, f.accent);
      fill_polygon(img, {{5.0, 4.2}, {6.0, 0.8}, {7.0, 3.2}, {8.4, 0.4}, {9.0, 4.2}}, f.accent);
      return solid(f.light);
    }
    case 16: {  // clam with a pearl
      fill_ellipse(img, 7, 8.8, 5.6, 2.2, element_tones(2).body[1]);
      fill_ellipse_lit(img, 7, 5.2, 5.2, 3.2, element_tones(2).body[0]);
      // Three ribs fan out from (7, 7) to columns 4, 7 and 10. The pearl follows, covering the
      // point where they meet.
      for (int x = 4; x <= 10; x += 3) line(img, 7, 7, x, 3, element_tones(2).deep);
      fill_ellipse_lit(img, 7, 8.0, 1.7, 1.5, pal::white);
      return solid(element_tones(2).light);
    }
    case 17: {  // acorn
      fill_ellipse_lit(img, 7, 7.6, 3.8, 3.4, pal::brown_light);
      fill_ellipse_lit(img, 7, 4.6, 4.6, 2.4, pal::brown_dark);
      stem(img, 7, 1, 2);
      return solid(pal::cream);
    }
    case 18: {  // wind melon slice
      const auto& w = element_tones(4);
      fill_ellipse(img, 7, 4.0, 6.0, 7.0, pal::green_dark);
      fill_ellipse(img, 7, 4.0, 5.0, 6.0, w.body[0]);
      // Both ellipses are centred on y 4, so clearing rows 0 to 3 leaves their lower halves as a
      // slice. Their radii differ by 1, which is the thickness of the rind.
      clear_rect(img, 0, 0, 14, 4);
      for (auto [x, y] : {std::pair{5, 6}, {7, 8}, {9, 6}}) img.set(x, y, pal::ink);
      return solid(w.light);
    }
    case 19: {  // shadow mushroom
      const auto& d = element_tones(5);
      fill_rect(img, 5, 7, 4, 4, pal::grey_light);
      fill_ellipse_lit(img, 7, 5.6, 5.6, 3.8, d.body[0]);
      // Flattens the cap as for the other mushroom, so the stem has to be painted again
      // afterwards.
      clear_rect(img, 1, 7, 12, 3);
      fill_rect(img, 5, 7, 4, 4, pal::grey_light);
      for (auto [x, y] : {std::pair{4, 4}, {8, 3}, {10, 5}}) img.set(x, y, d.glow);
      return solid(d.light);
    }
    case 20: {  // honey pot
      fill_ellipse_lit(img, 7, 7.4, 4.8, 3.6, rgb(230, 160, 50));
      fill_rect(img, 4, 2, 6, 2, rgb(180, 110, 40));
      fill_ellipse(img, 7, 4.2, 3.4, 1.0, pal::gold);
      // A drip of honey running from the opening down to the label, which starts on row 7.
      fill_rect(img, 8, 4, 1, 3, pal::gold);
      fill_rect(img, 4, 7, 6, 2, pal::cream);
      return solid(pal::gold_light);
    }
    case 21: {  // rainbow lollipop
      fill_rect(img, 7, 8, 1, 3, pal::white);
      const Pixel rings[] = {pal::red, pal::orange, pal::yellow, pal::green, pal::blue};
      // Largest disc first, with radii 4.2, 3.4, 2.6, 1.8 and 1.0, so each smaller one leaves a
      // ring of the colour before it.
      for (int i = 0; i < 5; ++i) fill_circle(img, 7, 5.0, 4.2 - 0.8 * i, rings[i]);
      return solid(pal::white);
    }
    case 22: return apple(img, pal::gold, pal::gold_light);  // golden apple
    case 23: {  // a spoiled fish, all bones
      const Pixel bone = rgb(196, 206, 176);
      line(img, 3, 7, 10, 7, bone);
      for (int x = 4; x <= 9; x += 2) line(img, x, 5, x, 9, bone);
      fill_polygon(img, {{1.0, 7.5}, {4.0, 4.6}, {4.0, 10.4}}, bone);
      fill_polygon(img, {{10.0, 7.5}, {12.8, 5.0}, {12.8, 10.0}}, bone);
      img.set(2, 6, pal::ink);
      return solid(bone);
    }
    case 24: {  // glass mug of cocoa with cream
      fill_rect(img, 3, 3, 7, 8, glass);
      // The glass is one pixel thick all round the liquid. The cream comes after both because it
      // lies across the rim.
      fill_rect(img, 4, 4, 5, 6, liquid_marker);
      // Three strips form the handle and leave a gap at column 10, rows 6 and 7.
      fill_rect(img, 10, 5, 2, 1, glass), fill_rect(img, 11, 5, 1, 4, glass), fill_rect(img, 10, 8, 2, 1, glass);
      fill_ellipse(img, 6.5, 3.0, 3.6, 1.6, pal::white);
      return drink(pal::brown);
    }
    case 25: return ice_cream(img, element_tones(1).body[2], pal::red);
    case 26: return ice_cream(img, element_tones(2).body[0], pal::white);
    case 27: return ice_cream(img, pal::brown, pal::cream);
    case 28: return ice_cream(img, element_tones(4).body[0], pal::green_dark);
    case 29: {  // rice ball
      fill_polygon(img, {{7, 1.6}, {12.4, 10.4}, {1.6, 10.4}}, pal::white);
      // The disc rounds out the straight sides of the triangle.
      fill_circle(img, 7, 6.4, 4.0, pal::white);
      fill_rect(img, 5, 7, 4, 4, rgb(40, 60, 50));
      return solid(pal::cream);
    }
    case 30: {  // burger
      fill_ellipse_lit(img, 7, 4.4, 5.6, 3.0, crust);
      // Parts the bun from the lettuce with an empty row. What remains of the bun's ellipse below
      // it is covered by the lettuce and the meat.
      clear_rect(img, 1, 4, 12, 1);
      fill_rect(img, 1, 5, 12, 1, pal::green);
      fill_rect(img, 2, 6, 10, 2, pal::brown_dark);
      fill_rect(img, 1, 6, 3, 1, pal::yellow);
      fill_round_rect(img, 2, 8, 10, 3, 1, crust);
      img.set(5, 2, pal::cream), img.set(8, 3, pal::cream), img.set(10, 2, pal::cream);
      return solid(crumb);
    }
    case 31: {  // pizza slice
      fill_polygon(img, {{1.6, 2.0}, {12.4, 2.0}, {7.0, 11.0}}, pal::yellow);
      fill_rect(img, 1, 1, 12, 2, crust);
      for (auto [x, y] : {std::pair{5.0, 4.6}, {8.6, 4.4}, {7.0, 7.6}}) fill_circle(img, x, y, 1.1, pal::red);
      return solid(pal::gold_light);
    }
    case 32: {  // doughnut
      fill_ellipse_lit(img, 7, 6.8, 5.4, 4.0, crust);
      fill_ellipse(img, 7, 6.2, 4.6, 3.0, pal::pink);
      // The hole has to come after both dough and icing to go through the two of them; the
      // sprinkles sit clear of it.
      clear_ellipse(img, 7, 6.6, 1.7, 1.1);
      // A tuple, since coordinates and a colour do not share one type.
      for (auto [x, y, c] : {std::tuple{4, 5, pal::yellow}, {9, 4, pal::cyan}, {10, 7, pal::white}, {5, 8, pal::green}})
        img.set(x, y, c);
      return solid(crumb);
    }
    case 33: {  // cake slice with a strawberry
      fill_polygon(img, {{1.6, 5.0}, {12.4, 5.0}, {12.4, 10.4}, {1.6, 10.4}}, pal::cream);
      fill_rect(img, 2, 7, 11, 1, pal::pink);
      fill_rect(img, 1, 4, 12, 2, pal::white);
      fill_ellipse_lit(img, 7, 3.0, 1.8, 1.6, pal::red);
      img.set(7, 1, pal::green);
      return solid(crumb);
    }
    case 34: {  // roast feast
      // The platter goes first so that the roast rests on it and hides its middle.
      fill_ellipse(img, 7, 9.6, 6.2, 1.4, pal::grey_light);
      fill_ellipse_lit(img, 7, 6.4, 5.0, 3.6, pal::brown);
      fill_circle(img, 2.4, 5.2, 1.3, pal::cream);
      fill_circle(img, 11.6, 5.2, 1.3, pal::cream);
      img.set(5, 4, pal::gold_light), img.set(6, 4, pal::gold_light);
      return solid(rgb(240, 200, 150));
    }
    default:
      // An id outside 0 to 34 gets a plain grey lump, so the caller still receives a picture and
      // an inside colour.
      fill_ellipse_lit(img, 7, 7.4, 4.0, 3.4, pal::grey);
      return solid(pal::grey_light);
  }
}

}  // namespace vpet
