// Icons of the monster's stats, marks and the common controls.
#include "art/icon_frames.h"
#include "art/icon_paint.h"

namespace vpet::icons {

using namespace paint;

namespace {

void heart(Image& img, bool full) {
  rows(img, 3, {
                   "...rrr....rrr...",
                   "..rpprr..rrrrr..",
                   "..rpwrrrrrrrrr..",
                   "..rprrrrrrrrrr..",
                   "..rrrrrrrrrrrR..",
                   "...rrrrrrrrrR...",
                   "....rrrrrrRR....",
                   ".....rrrrRR.....",
                   "......rrRR......",
                   ".......RR.......",
               });
  // This runs over the whole image, so nothing but the heart may have been painted yet, and it
  // comes before finish() so that finish() works on the drained colours.
  if (!full) {
    // The same heart drained of colour reads as "missing" next to full ones.
    for (Pixel& p : img.px)
      if (alpha_of(p)) {
        // The plain average of the channels, given a slightly blue tint and then moved 45 percent
        // of the way to dark grey. A pixel of (240, 60, 60) averages 120 and becomes (120, 120,
        // 132) before the mix.
        int v = (red_of(p) + green_of(p) + blue_of(p)) / 3;
        p = mix(rgb(v, v, v + 12), pal::grey_dark, 0.45);
      }
  }
  finish(img, false);
}

void star(Image& img, bool full) {
  // Both states use the same points, so a row of stars keeps its outline when one is won or lost.
  // Only the full star gets the lighter inner one.
  fill_polygon(img, star_points(8, 8.6, 7.2, 3.1, 5), full ? pal::gold : pal::grey_dark);
  if (full) fill_polygon(img, star_points(7.4, 7.6, 2.6, 1.2, 5), pal::gold_light);
  finish(img, full);
}

void sword(Image& img) {
  // Blade and grip lie on the diagonal x + y = 16. The guard crosses it at a right angle, with its
  // middle at (5.5, 10.5), exactly where the blade starts.
  thick_line(img, 5.5, 10.5, 13, 3, 2.6, pal::grey_light);
  line(img, 6, 9, 12, 3, pal::white);
  thick_line(img, 3.2, 8.2, 7.8, 12.8, 1.8, pal::gold);
  thick_line(img, 2.2, 13.8, 5.2, 10.8, 1.8, pal::brown);
  fill_circle(img, 2.2, 13.8, 1.3, pal::gold_dark);
  finish(img, false);
}

void shield(Image& img) {
  std::vector<Pt> body = {{2, 2.5}, {8, 1.2}, {14, 2.5}, {14, 8}, {8, 15}, {2, 8}};
  fill_polygon(img, body, pal::blue);
  // The dark half stops at x = 13 and leaves a blue border along the right side. The grey cross
  // goes over both halves, so it has to come later.
  fill_polygon(img, {{8, 2.4}, {13, 3.4}, {13, 8}, {8, 13.6}}, pal::blue_dark);
  fill_rect(img, 7, 3, 2, 10, pal::grey_light);
  fill_rect(img, 3, 6, 10, 2, pal::grey_light);
  finish(img);
}

void drumstick(Image& img) {
  // The bone goes first because its upper end, (7.5, 8.5), lies inside the meat's ellipse and is
  // hidden by it.
  thick_line(img, 7.5, 8.5, 3.8, 12.2, 2.4, pal::cream);
  fill_circle(img, 2.8, 11.8, 1.5, pal::cream);
  fill_circle(img, 4.2, 13.2, 1.5, pal::cream);
  fill_ellipse(img, 10, 6.2, 4.6, 4.2, pal::brown);
  fill_ellipse(img, 9.2, 5.2, 2.2, 1.6, pal::brown_light);
  fill_ellipse(img, 11.5, 8.2, 2.6, 1.4, pal::brown_dark);
  finish(img, false);
}

void smiley(Image& img) {
  disc(img, 8, 8, 6.6, pal::yellow);
  fill_rect(img, 5, 5, 2, 3, pal::ink);
  fill_rect(img, 9, 5, 2, 3, pal::ink);
  rows(img, 9, {
                   "....k......k....",
                   ".....k....k.....",
                   "......kkkk......",
               });
  blend(img, 4, 9, with_alpha(pal::pink, 200));
  blend(img, 11, 9, with_alpha(pal::pink, 200));
  finish(img);
}

void xp_orb(Image& img) {
  disc(img, 7.5, 8.5, 6, pal::green);
  // The dark circle sits 2 right and 2 down of the light one painted over it, so only a crescent
  // at the lower right remains as shade.
  fill_circle(img, 9.5, 10.5, 3, pal::green_dark);
  fill_circle(img, 7.5, 8.5, 3.4, pal::green_light);
  rows(img, 6, {
                   ".......w........",
                   "......www.......",
                   ".......w........",
               });
  // A small sparkle: experience glitters.
  rows(img, 0, {
                   ".............w..",
                   "............www.",
                   ".............w..",
               });
  finish(img);
}

void question(Image& img, Pixel fill) {
  rows(img, 2, {
                   "......wwww......",
                   ".....wwwwww.....",
                   "....www..www....",
                   "....ww....ww....",
                   "..........ww....",
                   ".........www....",
                   "........www.....",
                   ".......www......",
                   ".......ww.......",
                   "................",
                   ".......ww.......",
                   ".......ww.......",
               });
  // The strings are drawn in white and recoloured only for another fill. This must stay before
  // finish(), while the image holds nothing but the glyph.
  if (fill != pal::white) recolour(img, fill);
  finish(img, false);
}

// Draws the disc first and lays the glyph over it from row 3, so seven strings end on row 9. The
// caller has to keep its letters within the disc, which spans about 1.4 to 14.6.
void bubble_glyph(Image& img, Pixel back, std::initializer_list<std::string_view> glyph) {
  disc(img, 8, 8, 6.6, back);
  rows(img, 3, glyph);
  finish(img);
}

void heal(Image& img) {
  fill_round_rect(img, 1, 1, 14, 14, 4, pal::white);
  fill_rect(img, 6, 3, 4, 10, pal::red);
  fill_rect(img, 3, 6, 10, 4, pal::red);
  fill_rect(img, 6, 3, 1, 10, pal::pink);
  // Only the part left of the upright gets a light edge here; from x = 6 on, the horizontal bar's
  // top row lies inside the upright.
  fill_rect(img, 3, 6, 3, 1, pal::pink);
  finish(img, false);
}

void warning(Image& img) {
  fill_polygon(img, {{8, 0.8}, {15.2, 14.6}, {0.8, 14.6}}, pal::yellow);
  // The stroke covers rows 5 to 9 and the dot rows 11 and 12, which leaves row 10 yellow as the
  // gap.
  fill_rect(img, 7, 5, 2, 5, pal::ink);
  fill_rect(img, 7, 11, 2, 2, pal::ink);
  finish(img);
}

void padlock(Image& img, bool open) {
  // Opening shifts the whole shackle 2.5 to the right: its legs move from x = 4.8 and 11.2 to 7.3
  // and 13.7, so the right one still stands over the body, which ends at 14.
  double sx = open ? 10.5 : 8;
  arc(img, sx, 6.5, 3.2, 0, 180, 1.8, pal::grey_light);
  thick_line(img, sx + 3.2, 6.5, sx + 3.2, 8, 1.8, pal::grey_light);
  // The left leg is left out when open, so that end of the shackle stops at y = 6.5 and does not
  // enter the body.
  if (!open) thick_line(img, sx - 3.2, 6.5, sx - 3.2, 8, 1.8, pal::grey_light);
  // Painted after the shackle, so the body hides the lower ends of the legs at y = 8.
  fill_round_rect(img, 2, 7, 12, 8, 2, pal::gold);
  fill_rect(img, 3, 8, 10, 1, pal::gold_light);
  fill_rect(img, 3, 13, 10, 1, pal::gold_dark);
  fill_rect(img, 7, 9, 2, 2, pal::ink);
  fill_rect(img, 7, 11, 2, 1, pal::ink);
  finish(img, false);
}

void crossed_swords(Image& img) {
  // Draws the same sword twice, the second time mirrored. Each has its own layer and outline, so a
  // dark edge separates the blades where they cross; no finish() follows.
  for (int side = 0; side < 2; ++side) {
    Image half(size, size);
    thick_line(half, 4.5, 10.5, 13.2, 1.8, 2.4, pal::grey_light);
    line(half, 5, 9, 12, 2, pal::white);
    thick_line(half, 2.6, 8.4, 6.6, 12.4, 1.8, pal::gold);
    thick_line(half, 1.6, 14.4, 3.9, 12.1, 1.8, pal::brown);
    if (side) mirror_x(half);
    outline(half, pal::ink);
    blit(img, half, 0, 0);
  }
}

void gear(Image& img) {
  // Spikes and valleys alternate every 22.5 degrees, so a turn of 11.25 puts the middle of a
  // flank, not a point, on the axes.
  fill_polygon(img, star_points(8, 8, 7.4, 5.6, 8, 11.25), pal::grey);
  fill_circle(img, 8, 8, 5.4, pal::grey);
  // Ink serves as a marker here: the loop below clears the pixels that equal it exactly. Any other
  // part painted in pal::ink before that loop would become a hole too.
  fill_circle(img, 8, 8, 2.2, pal::ink);
  shade_top_left(img, 0.4, 0.3);
  // The hole is cut after shading so its rim stays dark.
  for (Pixel& p : img.px)
    if (p == pal::ink) p = clear;
  finish(img, false);
}

void back_arrow(Image& img) {
  // With centre 9 and radius 4.6 the arc's ends lie at y = 4.4 and 13.6. The first is the middle
  // height of the arrowhead and the second that of the tail, so all three have to move together.
  arc(img, 8.5, 9, 4.6, 90, -90, 2.6, pal::white);
  thick_line(img, 8.5, 13.6, 5.5, 13.6, 2.6, pal::white);
  fill_polygon(img, {{1.2, 4.4}, {7.6, 0.8}, {7.6, 8}}, pal::white);
  finish(img, false);
}

void close_disc(Image& img) {
  disc(img, 8, 8, 6.8, pal::red);
  cross(img, 8, 8, 2.8, 2.2, pal::white);
  finish(img);
}

void arrow(Image& img, int dir) {
  // Drawn pointing right, then turned: dir 0 right, 1 left, 2 up, 3 down.
  Image a(size, size);
  fill_polygon(a, {{1.5, 5.5}, {8, 5.5}, {8, 1.5}, {14.5, 8}, {8, 14.5}, {8, 10.5}, {1.5, 10.5}}, pal::white);
  Image out(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      // Works backwards, from each target pixel to the source pixel it takes, so no pixel is left
      // out. For dir 2, target (8, 1) reads (14, 8), the tip of the right arrow, which therefore
      // points up. Any value but 1, 2 or 3 keeps the arrow pointing right.
      int sx = x, sy = y;
      if (dir == 1) sx = size - 1 - x;
      if (dir == 2) sx = size - 1 - y, sy = x;
      if (dir == 3) sx = y, sy = x;
      out.set(x, y, a.at(sx, sy));
    }
  // Replaces the image as a whole, so anything painted on img before is lost.
  img = out;
  finish(img, false);
}

void plus_sign(Image& img, Pixel c) {
  // Both bars are 12 long and 4 thick and share the square from 6 to 9. The horizontal one has the
  // same place and size as the bar of icon_minus, so the two signs match as a pair.
  fill_rect(img, 6, 2, 4, 12, c);
  fill_rect(img, 2, 6, 12, 4, c);
  finish(img);
}

}  // namespace

// Paints one frame and returns true, or returns false with img unchanged when the frame is not
// listed. Frames that form a pair, such as lock and unlock, call one painter with a flag and so
// stay alike.
bool paint_icons_status(Image& img, int frame) {
  switch (frame) {
    case icon_health: heart(img, true); return true;
    case icon_heart_empty: heart(img, false); return true;
    case icon_star: star(img, true); return true;
    case icon_star_empty: star(img, false); return true;
    case icon_attack: sword(img); return true;
    case icon_defence: shield(img); return true;
    case icon_hunger: drumstick(img); return true;
    case icon_happiness: smiley(img); return true;
    case icon_xp: xp_orb(img); return true;
    case icon_hidden: question(img, pal::white); return true;
    case icon_info:
      bubble_glyph(img, pal::blue, {
                                       ".......ww.......",
                                       "................",
                                       "......www.......",
                                       ".......ww.......",
                                       ".......ww.......",
                                       ".......ww.......",
                                       "......wwww......",
                                   });
      return true;
    case icon_heal: heal(img); return true;
    case icon_warning: warning(img); return true;
    case icon_alert:
      bubble_glyph(img, pal::orange, {
                                         ".......ww.......",
                                         ".......ww.......",
                                         ".......ww.......",
                                         ".......ww.......",
                                         "................",
                                         ".......ww.......",
                                         ".......ww.......",
                                     });
      return true;
    case icon_lock: padlock(img, false); return true;
    case icon_unlock: padlock(img, true); return true;
    case icon_check: tick(img, 8, 8.5, 5.5, 3, pal::green); finish(img); return true;
    case icon_cross: cross(img, 8, 8, 5, 3, pal::red); finish(img); return true;
    case icon_versus: crossed_swords(img); return true;
    case icon_gear: gear(img); return true;
    case icon_back: back_arrow(img); return true;
    case icon_close: close_disc(img); return true;
    case icon_arrow_left: arrow(img, 1); return true;
    case icon_arrow_right: arrow(img, 0); return true;
    case icon_arrow_up: arrow(img, 2); return true;
    case icon_arrow_down: arrow(img, 3); return true;
    case icon_plus: plus_sign(img, pal::green); return true;
    case icon_confirm:
      // The disc comes first, as the white tick would vanish under it; the tick is smaller than
      // the one of icon_check so that it fits the disc.
      disc(img, 8, 8, 6.8, pal::green);
      tick(img, 8, 8.4, 3.6, 2.2, pal::white);
      finish(img);
      return true;
    default: return false;
  }
}

}  // namespace vpet::icons
