// Icons of the menus: food, cards, shop, map, money and the play controls.
#include <cmath>

#include "art/icon_frames.h"
#include "art/icon_paint.h"

namespace vpet::icons {

using namespace paint;

namespace {

// Two equal circles centred at 5.8 and 10.2, equally far from x = 8, make the lobes, and the first
// ellipse joins them at the foot. Shade, light, stalk and leaf follow because later fills cover
// earlier ones.
void apple(Image& img) {
  fill_circle(img, 5.8, 9.2, 4.8, pal::red);
  fill_circle(img, 10.2, 9.2, 4.8, pal::red);
  fill_ellipse(img, 8, 11.5, 5.5, 3.6, pal::red);
  fill_ellipse(img, 11, 11.5, 2.5, 2.6, pal::red_dark);
  fill_ellipse(img, 4.6, 7.4, 1.4, 2, pal::pink);
  line(img, 8, 5, 8, 2, pal::brown_dark);
  fill_ellipse(img, 11, 2.8, 2.6, 1.3, pal::green);
  finish(img, false);
}

// One playing card turned by `angle`, with a coloured back pattern.
void card(Image& img, double cx, double cy, double angle, Pixel inner) {
  // The card gets its own layer so that outline() traces this card alone. Outlining img itself
  // would follow the joined shape of the cards already there and lose the edges where they
  // overlap.
  Image c(size, size);
  fill_polygon(c, rotated_rect(cx, cy, 7.6, 10.6, angle), pal::cream);
  // Both sides are 3 shorter than the cream ones, with the same centre and angle, so an even cream
  // border stays visible.
  fill_polygon(c, rotated_rect(cx, cy, 4.6, 7.6, angle), inner);
  outline(c, pal::ink);
  blit(img, c, 0, 0);
}

// The side cards mirror each other about x = 8 and go first, so the upright one overlaps both. No
// finish() is needed for the outline, as card() has drawn it.
void fanned_cards(Image& img) {
  card(img, 5, 8.5, -18, pal::blue);
  card(img, 11, 8.5, 18, pal::red);
  card(img, 8, 7.5, 0, pal::gold);
}

void deck(Image& img) {
  // Counts down from the back card, so the front one, i = 0, is painted last and lies on top.
  for (int i = 2; i >= 0; --i) {
    Image c(size, size);
    // Each step back moves the card 1 right and 2 down: (3, 1), (4, 3), then (5, 5). With a height
    // of 11 the rearmost ends on row 15, the last of the grid, so a fourth would not fit.
    fill_round_rect(c, 3 + i, 1 + i * 2 - 0, 9, 11, 1, i == 0 ? pal::cream : pal::grey_light);
    if (i == 0) {
      // These coordinates are fixed and fit only the front card, whose offset is zero; moving that
      // card means moving them too.
      fill_rect(c, 5, 3, 5, 7, pal::purple);
      fill_rect(c, 6, 4, 3, 5, pal::purple_dark);
    }
    outline(c, pal::ink);
    blit(img, c, 0, 0);
  }
}

void bag(Image& img) {
  // The handle goes first, so the bag's top edge at y = 5.5 covers its two lower ends at y = 6.
  arc(img, 8, 6, 3, 0, 180, 1.6, pal::brown_dark);
  fill_polygon(img, {{2.5, 5.5}, {13.5, 5.5}, {14.6, 14.6}, {1.4, 14.6}}, pal::orange);
  fill_rect(img, 3, 6, 10, 1, shade(pal::orange, 0.4));
  fill_circle(img, 5.5, 7.5, 0.9, pal::ink);
  fill_circle(img, 10.5, 7.5, 0.9, pal::ink);
  finish(img, false);
}

void map_icon(Image& img) {
  // Neighbouring panels share both corners of their fold, at x = 5.5 and x = 10.5. Move such a
  // corner in both panels, or a gap or overlap appears.
  std::vector<std::vector<Pt>> panels = {
      {{1, 3}, {5.5, 1.5}, {5.5, 13}, {1, 14.5}},
      {{5.5, 1.5}, {10.5, 3}, {10.5, 14.5}, {5.5, 13}},
      {{10.5, 3}, {15, 1.5}, {15, 13}, {10.5, 14.5}},
  };
  Pixel tone[3] = {rgb(240, 220, 160), rgb(212, 188, 128), rgb(240, 220, 160)};
  for (int i = 0; i < 3; ++i) fill_polygon(img, panels[std::size_t(i)], tone[i]);
  // Only the first entry names std::pair; it fixes the element type of the list, so the others can
  // be plain braces.
  for (auto [x, y] : {std::pair{3, 11}, {4, 9}, {6, 8}, {8, 9}, {10, 8}})
    img.set(x, y, pal::red);
  cross(img, 12, 6, 1.3, 1.1, pal::red);
  finish(img, false);
}

void wifi(Image& img) {
  // Angles count with 90 pointing up: from y = 13 a radius of 10.2 reaches y = 2.8. The radii lie
  // about 3.5 apart against a stroke of 1.8, which leaves a clear band between the arcs.
  arc(img, 8, 13, 10.2, 48, 132, 1.8, pal::cyan);
  arc(img, 8, 13, 6.6, 45, 135, 1.8, pal::cyan);
  arc(img, 8, 13, 3.2, 40, 140, 1.8, pal::cyan);
  fill_circle(img, 8, 13, 1.3, pal::white);
  finish(img, false);
}

void battle(Image& img) {
  // Eight spikes stand 45 degrees apart, so 22.5 turns the burst by half a step. The yellow burst
  // needs the same turn to keep its spikes inside the orange ones.
  fill_polygon(img, star_points(8, 8, 7.6, 4.4, 8, 22.5), pal::orange);
  fill_polygon(img, star_points(8, 8, 5.2, 3.2, 8, 22.5), pal::yellow);
  thick_line(img, 5, 11, 12, 4, 2.4, pal::grey_light);
  line(img, 5, 10, 11, 4, pal::white);
  // The crossguard is centred on the blade's start, (5, 11), and runs along (3.2, 3.2), at a right
  // angle to the blade's (7, -7).
  thick_line(img, 3.4, 9.4, 6.6, 12.6, 1.6, pal::brown_dark);
  finish(img, false);
}

void trophy(Image& img) {
  arc(img, 3.6, 5.4, 2.2, 90, 270, 1.5, pal::gold);
  arc(img, 12.4, 5.4, 2.2, -90, 90, 1.5, pal::gold);
  fill_polygon(img, {{3.5, 1.5}, {12.5, 1.5}, {12, 6}, {8, 9.5}, {4, 6}}, pal::gold);
  fill_rect(img, 7, 9, 2, 3, pal::gold_dark);
  fill_rect(img, 4, 12, 8, 3, pal::brown);
  fill_rect(img, 5, 13, 6, 1, pal::gold_light);
  fill_rect(img, 5, 2, 1, 4, pal::gold_light);
  finish(img, false);
}

void medal(Image& img) {
  fill_polygon(img, {{3, 0.5}, {7, 0.5}, {9.5, 7}, {6.5, 7}}, pal::blue);
  fill_polygon(img, {{9, 0.5}, {13, 0.5}, {9.5, 7}, {6.5, 7}}, pal::red);
  // The disc reaches up to y = 5.9 and so hides the lower ends of both ribbons, which share their
  // last edge at y = 7.
  disc(img, 8, 10.5, 4.6, pal::gold);
  fill_polygon(img, star_points(8, 10.7, 2.6, 1.1, 5), pal::gold_dark);
  finish(img, false);
}

void clock_face(Image& img) {
  fill_circle(img, 8, 8, 7, pal::blue);
  fill_circle(img, 8, 8, 5.3, pal::white);
  for (auto [x, y] : {std::pair{7, 3}, {12, 7}, {7, 12}, {3, 7}}) fill_rect(img, x, y, 2, 2, pal::grey);
  line(img, 8, 8, 8, 4, pal::ink);
  line(img, 8, 8, 11, 9, pal::ink);
  finish(img, false);
}

void sleep_z(Image& img) {
  // Fifteen strings from row 1 fill the grid down to row 15, so another one would fall off the
  // picture.
  rows(img, 1, {
                   ".........iiiiii.",
                   "............ii..",
                   "...........ii...",
                   "..........ii....",
                   ".........iiiiii.",
                   "................",
                   "..wwwwwwww......",
                   "..wwwwwwww......",
                   "........ww......",
                   ".......ww.......",
                   "......ww........",
                   ".....ww.........",
                   "....ww..........",
                   "..wwwwwwww......",
                   "..wwwwwwww......",
               });
  finish(img, false);
}

void sparkle(Image& img, double cx, double cy, double r, Pixel c) {
  // The inner radius is a fixed share of the outer, so a sparkle keeps its shape at any size: r =
  // 3 gives 0.9.
  fill_polygon(img, star_points(cx, cy, r, r * 0.3, 4), c);
}

void sparkles(Image& img) {
  sparkle(img, 6, 7, 5.6, pal::cyan);
  sparkle(img, 6, 7, 2.2, pal::white);
  sparkle(img, 12, 3, 3, pal::white);
  sparkle(img, 12, 12, 3.2, pal::cyan);
  finish(img, false);
}

void gem(Image& img) {
  // The whole stone is painted cyan first and the facets go over it. The upper right part gets no
  // facet of its own and keeps this colour.
  fill_polygon(img, {{4, 2}, {12, 2}, {15, 6}, {8, 15}, {1, 6}}, pal::cyan);
  fill_polygon(img, {{1, 6}, {15, 6}, {8, 15}}, pal::blue);
  fill_polygon(img, {{5, 6}, {11, 6}, {8, 15}}, pal::blue_light);
  fill_polygon(img, {{4, 2}, {8, 2}, {5, 6}, {1, 6}}, pal::blue_light);
  fill_rect(img, 6, 3, 2, 1, pal::white);
  finish(img, false);
}

void coin(Image& img) {
  fill_circle(img, 8, 8, 7, pal::gold_dark);
  // Smaller and shifted up and left by 0.4, this disc leaves a dark rim of 0.3 at the left (1 to
  // 1.3) and 1.1 at the right (13.9 to 15), which gives the coin its thickness.
  fill_circle(img, 7.6, 7.6, 6.3, pal::gold);
  circle_outline(img, 7.8, 7.8, 4.6, pal::gold_dark);
  fill_rect(img, 7, 5, 2, 6, pal::gold_dark);
  fill_rect(img, 7, 5, 1, 5, pal::gold_light);
  fill_rect(img, 3, 4, 1, 3, pal::gold_light);
  fill_rect(img, 4, 3, 2, 1, pal::gold_light);
  finish(img, false);
}

void gift(Image& img) {
  fill_rect(img, 2, 6, 12, 9, pal::red);
  fill_rect(img, 1, 4, 14, 3, pal::red_dark);
  fill_rect(img, 7, 4, 2, 11, pal::yellow);
  fill_rect(img, 2, 9, 12, 2, pal::yellow);
  fill_ellipse(img, 5.2, 2.6, 2.6, 1.6, pal::yellow);
  fill_ellipse(img, 10.8, 2.6, 2.6, 1.6, pal::yellow);
  finish(img, false);
}

void play(Image& img) {
  fill_polygon(img, {{3, 1.5}, {14.5, 8}, {3, 14.5}}, pal::green);
  fill_polygon(img, {{4.5, 4}, {8, 6}, {4.5, 8}}, pal::green_light);
  finish(img, false);
}

void pause(Image& img) {
  fill_round_rect(img, 3, 2, 4, 12, 1, pal::white);
  fill_round_rect(img, 9, 2, 4, 12, 1, pal::white);
  finish(img, false);
}

void bolt(Image& img) {
  fill_polygon(img, {{9.5, 0.5}, {2.5, 9}, {7.4, 9}, {5.5, 15.5}, {13.5, 6}, {8.6, 6}, {11, 0.5}}, pal::yellow);
  fill_polygon(img, {{9.2, 1.6}, {4.6, 7.6}, {6.4, 7.6}}, pal::gold_light);
  fill_polygon(img, {{12, 7}, {7.2, 13}, {8.6, 8.4}}, pal::gold);
  finish(img, false);
}

void sell(Image& img) {
  fill_circle(img, 6, 9, 5.2, pal::gold_dark);
  fill_circle(img, 5.6, 8.6, 4.6, pal::gold);
  fill_rect(img, 5, 6, 2, 5, pal::gold_dark);
  // The shaft ends just inside the arrowhead, whose slanted edge it crosses at (13, 4), so no gap
  // shows between them.
  thick_line(img, 9, 8, 13.2, 3.8, 2.2, pal::green);
  fill_polygon(img, {{10, 1}, {15.2, 1}, {15.2, 6.2}}, pal::green);
  finish(img, false);
}

void collect(Image& img) {
  fill_round_rect(img, 1, 2, 9, 12, 1, pal::cream);
  fill_rect(img, 3, 4, 5, 8, pal::blue);
  fill_rect(img, 9, 8, 6, 2, pal::green);
  fill_rect(img, 11, 6, 2, 6, pal::green);
  finish(img, false);
}

void winged_boot(Image& img) {
  rows(img, 1, {
                   "....bbbbb.......",
                   "....bibbb.......",
                   "....bibbb.......",
                   "....bibbb.......",
                   "....bbbbb..ww...",
                   "....bbbbbwwww...",
                   "....bbbbwwwsss..",
                   "....bbbbbwss....",
                   "...bbbbbbbbb....",
                   "..bbbbbbbbbbbb..",
                   "..bbbbbbbbbbbbb.",
                   "..BBBBBBBBBBBBB.",
                   "..wwwwwwwwwwwww.",
               });
  finish(img, false);
}

// Both sound frames share this body, so the speaker stays in place when the sound is switched;
// only the marks at its right change.
void speaker(Image& img, bool muted) {
  fill_rect(img, 1, 6, 4, 5, pal::grey_light);
  fill_polygon(img, {{4, 6}, {9, 1.5}, {9, 14.5}, {4, 11}}, pal::grey_light);
  if (muted) {
    cross(img, 12.5, 8.5, 2.2, 1.6, pal::red);
  } else {
    arc(img, 9, 8.5, 2.8, -50, 50, 1.4, pal::white);
    arc(img, 9, 8.5, 5.4, -50, 50, 1.4, pal::white);
  }
  finish(img, false);
}

void house(Image& img) {
  fill_rect(img, 3, 7, 10, 8, pal::cream);
  fill_polygon(img, {{8, 0.8}, {15.2, 8}, {0.8, 8}}, pal::red);
  // The roof's edge falls from y = 3.8 to 5.8 across the chimney's width. The chimney's foot at y
  // = 6 lies below both, so it meets the roof without a gap.
  fill_rect(img, 11, 2, 2, 4, pal::brown);
  fill_rect(img, 7, 10, 3, 5, pal::brown);
  fill_rect(img, 4, 9, 2, 2, pal::blue_light);
  finish(img, false);
}

void person(Image& img) {
  fill_circle(img, 8, 4.5, 3.4, pal::skin);
  fill_ellipse(img, 8, 14.5, 6.2, 5.6, pal::blue);
  fill_rect(img, 1, 15, 14, 1, clear);
  finish(img, false);
}

}  // namespace

// Returns true once the frame is painted. A frame that is not listed leaves img untouched and
// returns false, so the caller can tell that it belongs elsewhere.
bool paint_icons_menus(Image& img, int frame) {
  switch (frame) {
    case icon_minus:
      fill_rect(img, 2, 6, 12, 4, pal::red);
      finish(img);
      return true;
    case icon_refresh:
      // The ring sweeps 270 degrees and leaves a quarter open. Its start at 60 degrees, about
      // (10.5, 3.7), lies inside the arrowhead drawn next, which hides the blunt end.
      arc(img, 8, 8, 5, 60, 330, 2.4, pal::cyan);
      fill_polygon(img, {{8.5, 0.5}, {14.5, 3.5}, {9.5, 7.5}}, pal::cyan);
      finish(img, false);
      return true;
    case icon_food: apple(img); return true;
    case icon_cards: fanned_cards(img); return true;
    case icon_deck: deck(img); return true;
    case icon_shop: bag(img); return true;
    case icon_map: map_icon(img); return true;
    case icon_lan: wifi(img); return true;
    case icon_battle: battle(img); return true;
    case icon_trophy: trophy(img); return true;
    case icon_medal: medal(img); return true;
    case icon_clock: clock_face(img); return true;
    case icon_sleep: sleep_z(img); return true;
    case icon_clean: sparkles(img); return true;
    case icon_pixel: gem(img); return true;
    case icon_money: coin(img); return true;
    case icon_gift: gift(img); return true;
    case icon_start: play(img); return true;
    case icon_pause: pause(img); return true;
    case icon_energy: bolt(img); return true;
    case icon_sell: sell(img); return true;
    case icon_collect: collect(img); return true;
    case icon_speed: winged_boot(img); return true;
    case icon_sound: speaker(img, false); return true;
    case icon_sound_off: speaker(img, true); return true;
    case icon_help:
      disc(img, 8, 8, 6.8, pal::blue);
      // The dots in the strings leave the blue disc as it is, so the disc has to be painted first.
      rows(img, 3, {
                       "......wwww......",
                       ".....ww..ww.....",
                       ".........ww.....",
                       "........ww......",
                       ".......ww.......",
                       "................",
                       ".......ww.......",
                   });
      finish(img);
      return true;
    case icon_home: house(img); return true;
    case icon_player: person(img); return true;
    default: return false;
  }
}

}  // namespace vpet::icons
