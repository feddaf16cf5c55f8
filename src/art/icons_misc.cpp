// Icons of the deck tools, the settings, the competitions and the world map.
#include "art/icon_frames.h"
#include "art/icon_paint.h"

namespace vpet::icons {

using namespace paint;

namespace {

void egg(Image& img) {
  fill_ellipse(img, 8, 8.8, 5.4, 6.6, pal::cream);
  fill_circle(img, 6, 7, 1.5, pal::green);
  fill_circle(img, 10.5, 10.5, 1.8, pal::green);
  fill_circle(img, 9.5, 4.5, 1, pal::green);
  finish(img);
}

void chevrons(Image& img) {
  // Each pass draws one chevron with its point at (8, y) and its arms ending 5.5 lower. The upper
  // one ends at y = 7.5, just above the point of the lower at y = 8; the test y < 5 merely tells
  // the two passes apart.
  for (double y : {2.0, 8.0}) {
    thick_line(img, 2.5, y + 5.5, 8, y, 3, y < 5 ? pal::green_light : pal::green);
    thick_line(img, 8, y, 13.5, y + 5.5, 3, y < 5 ? pal::green_light : pal::green);
  }
  finish(img, false);
}

void bin(Image& img) {
  fill_polygon(img, {{3, 4.5}, {13, 4.5}, {12, 15}, {4, 15}}, pal::grey_light);
  // The last rib moves from column 11 to column 10, the mirror image of column 5 on a grid of 16
  // (15 - 5 = 10).
  for (int x : {5, 8, 11}) fill_rect(img, x - (x == 11 ? 1 : 0), 6, 1, 7, pal::grey);
  fill_rect(img, 1, 2, 14, 2, pal::grey);
  fill_rect(img, 6, 0, 4, 2, pal::grey);
  finish(img, false);
}

void wand(Image& img) {
  // Stick, white tip and large star all lie on the diagonal x + y = 16, for example 8.2 + 7.8 and
  // 11.5 + 4.5. Keep that sum when moving one of them, or the wand looks broken.
  thick_line(img, 2, 14, 9.5, 6.5, 2.2, pal::purple_dark);
  thick_line(img, 8.2, 7.8, 10, 6, 2.2, pal::white);
  fill_polygon(img, star_points(11.5, 4.5, 4.2, 1.4, 4), pal::yellow);
  fill_polygon(img, star_points(4, 4, 2.2, 0.7, 4), pal::yellow);
  fill_polygon(img, star_points(13.5, 12, 2, 0.7, 4), pal::cyan);
  finish(img, false);
}

// Tiles of 6 starting at 1 and 9 leave a gap of two pixels between them and a margin of one around
// them.
void tiles_2048(Image& img) {
  fill_round_rect(img, 1, 1, 6, 6, 1, pal::cream);
  fill_round_rect(img, 9, 1, 6, 6, 1, pal::orange);
  fill_round_rect(img, 1, 9, 6, 6, 1, pal::gold);
  fill_round_rect(img, 9, 9, 6, 6, 1, pal::red);
  finish(img);
}

void calendar(Image& img) {
  fill_rect(img, 1, 3, 14, 12, pal::white);
  fill_rect(img, 1, 3, 14, 3, pal::red);
  fill_rect(img, 4, 1, 2, 4, pal::grey_dark);
  fill_rect(img, 10, 1, 2, 4, pal::grey_dark);
  // Three rows of four day marks; the last column covers x = 12 and 13 and stays inside the page,
  // which ends at 14.
  for (int y = 8; y <= 12; y += 2)
    for (int x = 3; x <= 12; x += 3) fill_rect(img, x, y, 2, 1, pal::grey);
  // Paints over the third mark of the second row (3 + 2 * 3 = 9, 8 + 2 = 10), so it has to follow
  // any change to the loops above.
  fill_rect(img, 9, 10, 2, 1, pal::red);
  finish(img, false);
}

void pennant(Image& img) {
  fill_rect(img, 2, 1, 2, 14, pal::brown);
  fill_polygon(img, {{4, 1.5}, {15, 5}, {4, 9.5}}, pal::orange);
  // The light strip runs along the upper edge of the pennant, which passes x = 10 at about y =
  // 3.4.
  fill_polygon(img, {{4, 1.5}, {10, 3.4}, {4, 5}}, pal::yellow);
  finish(img, false);
}

void podium(Image& img) {
  // The three steps differ in height but share a foot: 4 + 11, 7 + 8 and 9 + 6 all give 15.
  fill_rect(img, 6, 4, 4, 11, pal::gold);
  fill_rect(img, 1, 7, 5, 8, pal::grey_light);
  fill_rect(img, 10, 9, 5, 6, pal::brown_light);
  fill_polygon(img, star_points(8, 2.2, 2.2, 0.9, 5), pal::yellow);
  finish(img);
}

void key(Image& img) {
  // The shaft starts at (7, 7), about 2.8 from the bow's centre and so within its radius of 4,
  // which joins the two without a gap.
  thick_line(img, 7, 7, 13.5, 13.5, 2.4, pal::gold);
  fill_rect(img, 11, 13, 2, 2, pal::gold);
  fill_rect(img, 13, 11, 2, 2, pal::gold);
  fill_circle(img, 5, 5, 4, pal::gold);
  // The bow's hole lets the button show through.
  for (int y = 3; y <= 6; ++y)
    for (int x = 3; x <= 6; ++x)
      if ((x + 0.5 - 5) * (x + 0.5 - 5) + (y + 0.5 - 5) * (y + 0.5 - 5) <= 2.3) img.set(x, y, clear);
  finish(img);
}

void dice(Image& img) {
  fill_round_rect(img, 1, 1, 14, 14, 3, pal::white);
  for (auto [x, y] : {std::pair{4, 4}, {10, 4}, {7, 7}, {4, 10}, {10, 10}}) fill_rect(img, x, y, 2, 2, pal::red);
  finish(img);
}

void phone(Image& img) {
  fill_polygon(img, rotated_rect(8, 8, 7.5, 13, 25), pal::grey_dark);
  fill_polygon(img, rotated_rect(8, 7.6, 5, 9, 25), pal::blue_light);
  // The two arcs lie half a turn apart, 100 to 150 and 280 to 330, on one circle round the phone,
  // so they read as a turning motion.
  arc(img, 8, 8, 7.4, 100, 150, 1.2, pal::white);
  arc(img, 8, 8, 7.4, 280, 330, 1.2, pal::white);
  finish(img, false);
}

void moon(Image& img) {
  fill_circle(img, 7.5, 8, 6.6, pal::yellow);
  // A mask that is not shown itself: its colour does not matter, as the loop looks only at alpha.
  // It must be as large as img, because one index walks through both pixel arrays.
  Image cut(size, size);
  fill_circle(cut, 11, 5.5, 5.4, pal::white);
  for (std::size_t i = 0; i < img.px.size(); ++i)
    if (alpha_of(cut.px[i])) img.px[i] = clear;
  finish(img);
}

void thumb(Image& img) {
  rows(img, 1, {
                   "......ff........",
                   ".....fff........",
                   ".....fff........",
                   "....fff.........",
                   "...ffffffffff...",
                   "bb.fffffffffff..",
                   "bb.ffffffffff...",
                   "bb.fffffffffff..",
                   "bb.ffffffffff...",
                   "bb.fffffffffff..",
                   "bb..ffffffffff..",
                   "bb...ffffffff...",
               });
  finish(img);
}

void skull(Image& img) {
  rows(img, 1, {
                   "....wwwwwwww....",
                   "...wwwwwwwwww...",
                   "..wwwwwwwwwwww..",
                   "..wwwwwwwwwwww..",
                   "..wwkkkwwkkkww..",
                   "..wwkkkwwkkkww..",
                   "..wwkkwwwwkkww..",
                   "...wwwwkkwwww...",
                   "....wwwwwwww....",
                   ".....wwwwww.....",
                   ".....wkwkwk.....",
                   ".....wwwwww.....",
               });
  finish(img, false);
}

void crown(Image& img) {
  // The band and the jewels are painted over this shape, the jewels last. The cyan ones sit in
  // columns 4 and 11, mirrored about the middle.
  fill_polygon(img, {{1, 4}, {5, 8}, {8, 2}, {11, 8}, {15, 4}, {13.5, 13}, {2.5, 13}}, pal::gold);
  fill_rect(img, 3, 11, 10, 2, pal::gold_dark);
  fill_rect(img, 7, 8, 2, 2, pal::red);
  fill_rect(img, 4, 11, 1, 1, pal::cyan);
  fill_rect(img, 11, 11, 1, 1, pal::cyan);
  finish(img);
}

void flag(Image& img) {
  fill_rect(img, 2, 1, 2, 14, pal::grey_dark);
  fill_polygon(img, {{4, 2}, {9, 1}, {15, 3}, {15, 9}, {9, 8}, {4, 9}}, pal::green);
  fill_polygon(img, {{9, 1}, {15, 3}, {15, 5.5}, {9, 3.5}}, pal::green_light);
  finish(img, false);
}

void eye(Image& img) {
  fill_polygon(img, {{0.8, 8}, {4, 4}, {8, 3}, {12, 4}, {15.2, 8}, {12, 12}, {8, 13}, {4, 12}}, pal::white);
  fill_circle(img, 8, 8, 3.6, pal::blue);
  fill_circle(img, 8, 8, 1.8, pal::ink);
  // The glint's centre, (6.5, 6.5), lies about 2.1 from the middle of the eye: on the iris, just
  // outside the pupil's radius of 1.8.
  fill_rect(img, 6, 6, 1, 1, pal::white);
  finish(img, false);
}

void pencil(Image& img) {
  // Body, rubber and point share the diagonal x + y = 16, and each overlaps its neighbour. The
  // dark line painted last runs one lower in that sum, along the upper left side.
  thick_line(img, 4.5, 11.5, 12, 4, 3.4, pal::yellow);
  thick_line(img, 11, 5, 13.5, 2.5, 3.4, pal::pink);
  fill_polygon(img, {{2.3, 10.8}, {5.2, 13.7}, {1, 15}}, pal::cream);
  fill_rect(img, 1, 14, 1, 1, pal::ink);
  line(img, 5, 10, 10, 5, pal::gold_dark);
  finish(img, false);
}

void swap_arrows(Image& img) {
  fill_rect(img, 1, 3, 9, 3, pal::cyan);
  fill_polygon(img, {{9.5, 0.5}, {14.5, 4.5}, {9.5, 8.5}}, pal::cyan);
  fill_rect(img, 6, 10, 9, 3, pal::orange);
  fill_polygon(img, {{6.5, 7.5}, {1.5, 11.5}, {6.5, 15.5}}, pal::orange);
  finish(img, false);
}

void list_icon(Image& img) {
  // Rows 5 apart and 2 high cover y = 2 to 13, which leaves two free rows above and below.
  for (int y : {2, 7, 12}) {
    fill_rect(img, 1, y, 3, 2, pal::cyan);
    fill_rect(img, 5, y, 10, 2, pal::white);
  }
  finish(img, false);
}

// A map pin on the fine texels: drawn four times as large on the world map,
// it covers one 32-pixel tile, one texel a pixel, its tip on the stage
// point (the sheet's origin) and its head over the tile above.
void pin(Image& img, bool passed) {
  // Only the origin scales with the density. The offsets below are plain texels, and the head
  // reaches 31 of them above the tip, so the origin must lie at least that far from the top edge.
  const int t = density;
  const double cx = 8.0 * t, tip = 8.0 * t;  // the origin, in texels
  const Pixel body = passed ? pal::green : pal::red;
  // A soft shadow where the tip meets the ground.
  fill_ellipse(img, cx, tip - 0.5, 7, 2.2, rgba(0, 0, 0, 90));
  // The pin is built on its own layer, of img's size and not the icon grid's, so that outline()
  // goes round the pin and not round the shadow already on img.
  Image layer(img.w, img.h);
  // The tapering body starts at tip - 15, while the head drawn next reaches down to tip - 10 and
  // covers the joint.
  fill_polygon(layer, {{cx - 8.5, tip - 15}, {cx + 8.5, tip - 15}, {cx + 0.6, tip - 1}, {cx - 0.6, tip - 1}}, body);
  fill_ellipse_lit(layer, cx, tip - 20.5, 10.5, 10.5, body);
  // A band of darker colour round the head, as a pin's rim.
  ellipse_outline(layer, cx, tip - 20.5, 10.5, 10.5, shade(body, -0.3));
  if (passed) {
    // Both strokes of the tick meet at the same point, (cx - 1.2, tip - 17.5); move it in both
    // calls.
    thick_line(layer, cx - 4, tip - 20.5, cx - 1.2, tip - 17.5, 2.4, pal::white);
    thick_line(layer, cx - 1.2, tip - 17.5, cx + 4.2, tip - 24, 2.4, pal::white);
  } else {
    fill_circle(layer, cx, tip - 20.5, 5, pal::cream);
    fill_circle(layer, cx - 1.2, tip - 21.7, 2, pal::white);
    circle_outline(layer, cx, tip - 20.5, 5, shade(body, -0.35));
  }
  // The highlight lies about 7 from the head's centre: inside its radius of 10.5, yet clear of the
  // inner disc of radius 5.
  fill_circle(layer, cx - 5, tip - 25.5, 1.8, shade(body, 0.6));
  outline(layer, pal::ink);
  blit(img, layer, 0, 0);
}

}  // namespace

bool paint_icons_misc(Image& img, int frame) {
  switch (frame) {
    case icon_egg: egg(img); return true;
    case icon_evolve: chevrons(img); return true;
    case icon_empty_deck: bin(img); return true;
    case icon_auto_fill: wand(img); return true;
    case icon_2048: tiles_2048(img); return true;
    case icon_calendar: calendar(img); return true;
    case icon_tournament: pennant(img); return true;
    case icon_leaderboard: podium(img); return true;
    case icon_login: key(img); return true;
    case icon_dice: dice(img); return true;
    case icon_tilt: phone(img); return true;
    case icon_theme: moon(img); return true;
    case icon_rate: thumb(img); return true;
    case icon_defeat: skull(img); return true;
    case icon_crown: crown(img); return true;
    case icon_flag: flag(img); return true;
    case icon_view: eye(img); return true;
    case icon_edit: pencil(img); return true;
    case icon_swap: swap_arrows(img); return true;
    case icon_list: list_icon(img); return true;
    case icon_dot: fill_circle(img, 8, 8, 3.5, pal::white); finish(img, false); return true;
    // Same centre and radius as icon_dot, so a dot changes only its colour when the page turns.
    case icon_dot_empty:
      // A dimmed dot: the pages not shown.
      fill_circle(img, 8, 8, 3.5, pal::grey_dark);
      finish(img, false);
      return true;
    default: return false;
  }
}

// These two frames need an image measured in texels, as pin() puts its origin at 8 * density. That
// is why paint_icons_misc leaves them out and returns false for them.
bool paint_fine_icon(Image& img, int frame) {
  switch (frame) {
    case icon_marker_ahead: pin(img, false); return true;
    case icon_marker_passed: pin(img, true); return true;
    default: return false;
  }
}

}  // namespace vpet::icons
