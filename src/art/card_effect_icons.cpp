// One icon per card effect, shown faintly on the small card face. The
// pictures are drawn at 20 x 20 and doubled, so that their strokes survive
// the face drawing them at a little over half size.
#include <cmath>
#include <vector>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int s = 20;  // the drawing's size before doubling
// Has to match the cases 0 to 38 of paint_effect, as each frame is one effect.
constexpr int card_effect_count = 39;
constexpr double pi = 3.14159265358979;

// Shared so that a sign keeps its colour from icon to icon: every bolt is drawn in bolt_c and
// every shield in shield_c.
const Pixel arrow_c = pal::cyan;
const Pixel bolt_c = pal::yellow;
const Pixel shield_c = pal::blue;

// The shaft stops 4 short of (x1, y1) and the head reaches 1 beyond it, so leave room for the tip.
// From (1, 5) to (17, 5) the shaft ends at x = 13 and the tip lies at 18. The ends must differ,
// because the direction is divided by the length; w sets only the shaft's width.
void arrow(Image& img, double x0, double y0, double x1, double y1, Pixel c, double w = 2.4) {
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy), ux = dx / len, uy = dy / len;
  const double bx = x1 - ux * 4, by = y1 - uy * 4;
  thick_line(img, x0, y0, bx, by, w, c);
  fill_polygon(img, {{x1 + ux, y1 + uy}, {bx - uy * 3.4, by + ux * 3.4}, {bx + uy * 3.4, by - ux * 3.4}}, c);
}

// The top is flat at cy - r and the point hangs at cy + 1.2 * r, so the shape reaches lower than r
// suggests: with cy = 9 and r = 7 it runs from 2 to 17.4. A lighter stripe marks the middle.
void shield(Image& img, double cx, double cy, double r, Pixel c) {
  fill_polygon(img, {{cx - r, cy - r}, {cx + r, cy - r}, {cx + r, cy + r * 0.1}, {cx, cy + r * 1.2}, {cx - r, cy + r * 0.1}},
               c);
  fill_rect(img, int(cx - 0.5), int(cy - r + 1), 1, int(r * 1.8), shade(c, 0.4));
}

// Traces the well-known heart curve in 32 steps. The curve is 16 wide to each side, so dividing by
// 16 makes r the half width. y is negated because the image's y grows downwards; the tip then lies
// 17 / 16 * r below cy.
void heart(Image& img, double cx, double cy, double r, Pixel c) {
  std::vector<Pt> h;
  for (int i = 0; i < 32; ++i) {
    const double a = 2 * pi * i / 32;
    const double x = 16 * std::pow(std::sin(a), 3);
    const double y = -(13 * std::cos(a) - 5 * std::cos(2 * a) - 2 * std::cos(3 * a) - std::cos(4 * a));
    h.push_back({cx + x * r / 16, cy + y * r / 16});
  }
  fill_polygon(img, h, c);
}

// The upper arm ends at 0.15 * r below the centre and the lower one begins at 0.2 * r above it, so
// the two overlap and the zigzag stays solid in the middle.
void bolt(Image& img, double cx, double cy, double r, Pixel c) {
  fill_polygon(img, {{cx + 0.2 * r, cy - r}, {cx - 0.6 * r, cy + 0.15 * r}, {cx - 0.05 * r, cy + 0.15 * r},
                     {cx - 0.3 * r, cy + r}, {cx + 0.6 * r, cy - 0.2 * r}, {cx + 0.05 * r, cy - 0.2 * r}},
               c);
}

// x is the open left end, not the centre; the point lies 0.8 * h further right.
void chevron(Image& img, double x, double cy, double h, Pixel c) {
  thick_line(img, x, cy - h, x + h * 0.8, cy, 2.6, c);
  thick_line(img, x + h * 0.8, cy, x, cy + h, 2.6, c);
}

// y is the height of the tip, and the arms fall 0.8 * w below it.
void up_chevron(Image& img, double cx, double y, double w, Pixel c) {
  thick_line(img, cx - w, y + w * 0.8, cx, y, 2.6, c);
  thick_line(img, cx, y, cx + w, y + w * 0.8, 2.6, c);
}

// Whole-number rectangles keep the sign even about its centre: 2 * r + 1 long and 3 thick, so r =
// 3 gives arms 7 pixels from end to end.
void plus(Image& img, int cx, int cy, int r, Pixel c) {
  fill_rect(img, cx - r, cy - 1, 2 * r + 1, 3, c);
  fill_rect(img, cx - 1, cy - r, 3, 2 * r + 1, c);
}

// Ten corners, 36 degrees apart from straight up, alternate between r and 0.45 * r to give five
// tips.
void star(Image& img, double cx, double cy, double r, Pixel c) {
  std::vector<Pt> pts;
  for (int i = 0; i < 10; ++i) {
    const double a = (-90 + 36.0 * i) * pi / 180, rr = i % 2 ? r * 0.45 : r;
    pts.push_back({cx + rr * std::cos(a), cy + rr * std::sin(a)});
  }
  fill_polygon(img, pts, c);
}

// Distances are scaled so that the outer edge is at 1. The band's thickness is w along the shorter
// radius and grows along the longer one: radii 7 and 3.5 with w = 2 give 2 at the top and 4 at the
// sides. It scans the small drawing's 20 x 20 pixels only.
void ring(Image& img, double cx, double cy, double rx, double ry, double w, Pixel c) {
  for (int y = 0; y < s; ++y)
    for (int x = 0; x < s; ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry, d = std::sqrt(nx * nx + ny * ny);
      if (d <= 1 && d >= 1 - w / std::min(rx, ry)) img.set(x, y, c);
    }
}

// A curved arrow hopping from the left over to the right.
void hop(Image& img, Pixel c) {
  // Eight short strokes follow half an ellipse from (3, 12) over (10, 4) to (17, 12), each
  // starting where the last one ended.
  for (int i = 0; i < 8; ++i) {
    const double a0 = pi * i / 8, a1 = pi * (i + 1) / 8;
    thick_line(img, 10 - 7 * std::cos(a0), 12 - 8 * std::sin(a0), 10 - 7 * std::cos(a1), 12 - 8 * std::sin(a1), 2.2, c);
  }
  // The head points down from the end of the arc, as a landing.
  fill_polygon(img, {{14, 11}, {20, 11}, {17, 16}}, c);
}

void slash(Image& img) { thick_line(img, 3, 17, 17, 3, 2.4, pal::red); }

void coin(Image& img, double cx, double cy, double r) {
  fill_circle(img, cx, cy, r, pal::gold);
  fill_rect(img, int(cx - 0.5), int(cy - r * 0.5), 1, int(r), pal::gold_dark);
}

// Draws one effect on the empty 20 x 20 image. Shapes cover those drawn before them, so the order
// of calls within a case is part of the picture.
void paint_effect(Image& img, int effect) {
  switch (effect) {
    case 0:  // splits in two
      thick_line(img, 1, 10, 8, 10, 2.4, arrow_c);
      arrow(img, 8, 10, 18, 4, arrow_c);
      arrow(img, 8, 10, 18, 16, arrow_c);
      break;
    case 1:  // makes a shield ahead of itself
      arrow(img, 1, 12, 10, 12, arrow_c);
      shield(img, 15, 11, 4.2, shield_c);
      plus(img, 15, 3, 2, pal::green);
      break;
    case 2: {  // only half the field
      shield(img, 10, 9, 7, shield_c);
      // Recolours the right half of the shield to a see-through grey. The alpha test limits this
      // to painted pixels; without it the empty background would turn grey too.
      for (int y = 0; y < s; ++y)
        for (int x = 10; x < s; ++x)
          if (alpha_of(img.at(x, y))) img.set(x, y, with_alpha(pal::grey_light, 110));
      break;
    }
    case 3:  // drains energy when destroyed
      bolt(img, 8, 9, 7.5, bolt_c);
      arrow(img, 15, 3, 15, 18, pal::red, 2.2);
      break;
    case 4:  // a second projectile
      fill_circle(img, 7, 11, 5, arrow_c);
      fill_circle(img, 15, 6, 3, arrow_c);
      plus(img, 15, 15, 3, pal::green);
      break;
    case 5:  // returns health
      heart(img, 12, 10, 6.5, pal::red);
      // Points left, back the way the cyan arrows of the other icons come from.
      arrow(img, 8, 17, 1, 17, pal::green, 2.2);
      break;
    case 6:  // powers up what passes through
      // The ring comes first so that the arrow runs over it.
      ring(img, 10, 12, 7, 3.5, 2, pal::gold);
      arrow(img, 10, 19, 10, 1, pal::green, 2.6);
      break;
    case 7:  // absorbs friends
      // The dots wind inwards from radius 8.5 to 1.75 in about one and a third turns, ending at
      // the dark core drawn after them.
      for (int i = 0; i < 16; ++i) {
        const double a = i * 0.55, r = 8.5 - i * 0.45;
        fill_circle(img, 10 + r * std::cos(a), 10 + r * std::sin(a), 1.4, pal::purple);
      }
      fill_circle(img, 10, 10, 2.2, pal::purple_dark);
      break;
    case 8:  // heals on a block
      shield(img, 10, 8, 8, shield_c);
      heart(img, 10, 9, 4.5, pal::red);
      break;
    case 9:  // splits in three
      thick_line(img, 1, 10, 7, 10, 2.4, arrow_c);
      arrow(img, 7, 10, 18, 3, arrow_c, 2);
      arrow(img, 7, 10, 19, 10, arrow_c, 2);
      arrow(img, 7, 10, 18, 17, arrow_c, 2);
      break;
    case 10:  // twice as strong at half way
      fill_circle(img, 7, 12, 5.5, pal::orange);
      up_chevron(img, 15, 3, 4, pal::green);
      up_chevron(img, 15, 9, 4, pal::green);
      break;
    case 11:  // speeds one up
      chevron(img, 4, 10, 6, arrow_c);
      plus(img, 15, 10, 3, pal::green);
      break;
    case 12:  // changes lane
      // The three strokes share the corners (8, 16) and (8, 5), so the path has no gaps.
      thick_line(img, 1, 16, 8, 16, 2.4, arrow_c);
      thick_line(img, 8, 16, 8, 5, 2.4, arrow_c);
      arrow(img, 8, 5, 19, 5, arrow_c);
      break;
    case 13:  // heals
      heart(img, 10, 10, 8.5, pal::red);
      plus(img, 10, 9, 3, pal::white);
      break;
    case 14:  // speeds all up
      // Starts at x = 1, 7 and 13; the last point reaches 17.8, still inside the 20 pixels.
      for (int i = 0; i < 3; ++i) chevron(img, 1 + 6 * i, 10, 6, arrow_c);
      break;
    case 15:  // dodges, weakly
      // The obstacle's top is at y = 14, well below the top of the hop at y = 4.
      fill_rect(img, 8, 14, 4, 6, pal::grey);
      hop(img, arrow_c);
      break;
    case 16:  // energy on a dodge
      hop(img, arrow_c);
      bolt(img, 10, 15, 4.5, bolt_c);
      break;
    case 17:  // energy on a win
      star(img, 7, 8, 6.5, pal::gold);
      bolt(img, 15, 13, 6, bolt_c);
      break;
    case 18:  // a copy in another lane
      arrow(img, 1, 5, 17, 5, arrow_c);
      arrow(img, 1, 15, 17, 15, with_alpha(arrow_c, 150));
      break;
    case 19:  // dodges, dearly
      fill_rect(img, 8, 14, 4, 6, pal::grey);
      hop(img, arrow_c);
      // The coin is what sets this icon apart from effect 15, and it is drawn last to stay whole
      // over the arrowhead.
      coin(img, 16, 16, 3.5);
      break;
    case 20:  // powers one up
      arrow(img, 8, 19, 8, 1, pal::green, 3);
      star(img, 15.5, 14, 4, pal::gold);
      break;
    case 21: {  // slows its killer
      // Two triangles meeting at (10, 10) make an hourglass. The sand goes over the lower one, and
      // the brown caps come last to cover the wide ends.
      fill_polygon(img, {{4, 2}, {16, 2}, {10, 10}}, pal::cream);
      fill_polygon(img, {{4, 18}, {16, 18}, {10, 10}}, pal::cream);
      fill_polygon(img, {{7, 18}, {13, 18}, {10, 13}}, pal::gold);
      fill_rect(img, 3, 1, 14, 2, pal::brown);
      fill_rect(img, 3, 17, 14, 2, pal::brown);
      break;
    }
    case 22:  // energy when sped up
      chevron(img, 2, 10, 6, arrow_c);
      bolt(img, 14, 10, 7, bolt_c);
      break;
    case 23:  // combo boost
      star(img, 4, 15, 3.5, pal::gold);
      star(img, 10, 10, 4.5, pal::gold);
      star(img, 16, 4, 3.5, pal::gold);
      break;
    case 24:  // a turret
      fill_rect(img, 4, 7, 9, 9, pal::grey_light);
      fill_polygon(img, {{2, 19}, {15, 19}, {13, 15}, {4, 15}}, pal::grey);
      thick_line(img, 12, 10, 19, 10, 3, pal::grey_dark);
      fill_ellipse(img, 8.5, 7, 4.5, 3, pal::red);
      break;
    case 25:  // matches speed
      arrow(img, 1, 6, 16, 6, arrow_c);
      arrow(img, 4, 14, 19, 14, pal::green);
      break;
    case 26:  // reflects
      fill_rect(img, 16, 1, 3, 18, pal::grey_light);
      arrow(img, 1, 3, 14, 9, pal::red, 2.2);
      // Leaves 2 pixels below the point where the red arrow arrives, so the way in and the way out
      // read as two separate arrows.
      arrow(img, 14, 11, 2, 17, arrow_c, 2.2);
      break;
    case 27:  // teleports back
      // The mirror image of effect 28: there the ring stands on the left and the arrow points
      // right.
      ring(img, 15, 10, 4, 8, 2, pal::purple);
      arrow(img, 12, 10, 1, 10, pal::red);
      break;
    case 28:  // teleports forward
      ring(img, 5, 10, 4, 8, 2, pal::purple);
      arrow(img, 8, 10, 19, 10, pal::green);
      break;
    case 29:  // double damage on the monster
      star(img, 10, 10, 9, pal::red);
      star(img, 10, 10, 4.5, pal::yellow);
      break;
    case 30:  // bonus from the hand: three cards fanned from one corner
      for (int i = 0; i < 3; ++i) {
        // Each card's corners are given relative to the pivot (10, 19) and turned by -25, 0 or 25
        // degrees about it. The unturned middle card covers x 6.5 to 13.5 and y 4 to 17.
        const double a = (i - 1) * 25.0 * pi / 180, px = 10, py = 19;
        std::vector<Pt> card;
        for (auto [dx, dy] : {std::pair{-3.5, -15.0}, {3.5, -15.0}, {3.5, -2.0}, {-3.5, -2.0}})
          card.push_back({px + dx * std::cos(a) - dy * std::sin(a), py + dx * std::sin(a) + dy * std::cos(a)});
        fill_polygon(img, card, i == 1 ? pal::white : pal::cream);
      }
      fill_circle(img, 10, 9, 2.2, pal::orange);
      break;
    case 31:  // clears energy
      bolt(img, 10, 10, 8.5, bolt_c);
      slash(img);
      break;
    case 32:  // follows a shield
      shield(img, 14, 9, 5.5, shield_c);
      fill_rect(img, 0, 9, 2, 2, arrow_c);  // trailing close behind
      // Drawn after the shield, whose left edge is at 8.5, so that the tip at 10.5 shows on top of
      // it.
      arrow(img, 3, 10, 9.5, 10, arrow_c, 2);
      break;
    case 33: {  // ignite
      fill_polygon(img, {{10, 1}, {15, 9}, {16, 14}, {13, 19}, {7, 19}, {4, 14}, {5, 9}, {8, 11}}, pal::orange);
      fill_polygon(img, {{10, 8}, {13, 13}, {12, 18}, {8, 18}, {7, 14}}, pal::yellow);
      break;
    }
    case 34:  // steals on a dodge: a magnet
      thick_line(img, 4, 3, 4, 11, 3.4, pal::red);
      thick_line(img, 12, 3, 12, 11, 3.4, pal::red);
      // The bend is half a circle of radius 4 round (8, 11), which meets the legs at x = 4 and x =
      // 12. The loop includes 8 because that last dot joins the right leg.
      for (int i = 0; i <= 8; ++i) {
        const double a = pi * i / 8;
        fill_circle(img, 8 - 4 * std::cos(a), 11 + 4 * std::sin(a), 1.7, pal::red);
      }
      // The pale pole ends go over the tops of the red legs, so they must follow them.
      fill_rect(img, 2, 2, 4, 3, pal::grey_light);
      fill_rect(img, 10, 2, 4, 3, pal::grey_light);
      bolt(img, 16, 14, 4.5, bolt_c);
      break;
    case 35:  // leaves a shield behind
      shield(img, 5, 9, 4.2, shield_c);
      arrow(img, 10, 10, 19, 10, arrow_c);
      break;
    case 36:  // hurts its owner
      heart(img, 10, 10, 8.5, pal::red);
      // Three ink strokes joined end to end form a crack, and they have to come after the heart to
      // be seen.
      thick_line(img, 10, 3, 8, 8, 1.4, pal::ink);
      thick_line(img, 8, 8, 12, 12, 1.4, pal::ink);
      thick_line(img, 12, 12, 10, 18, 1.4, pal::ink);
      break;
    case 37:  // breaks shields
      shield(img, 10, 8, 8, shield_c);
      thick_line(img, 12, 1, 8, 8, 1.6, pal::ink);
      thick_line(img, 8, 8, 12, 12, 1.6, pal::ink);
      thick_line(img, 12, 12, 9, 18, 1.6, pal::ink);
      break;
    case 38:  // stronger against wide projectiles
      // Heights 6, 11 and 17 with tops at 13, 8 and 2, so all three bars stand on the same base
      // line.
      fill_rect(img, 2, 13, 4, 6, pal::red);
      fill_rect(img, 8, 8, 4, 11, pal::gold);
      fill_rect(img, 14, 2, 4, 17, pal::green);
      break;
    // An effect number without a drawing gets a plain grey disc, not an empty icon.
    default: fill_circle(img, 10, 10, 5, pal::grey_light); break;
  }
}

// The effect is drawn on its own empty image so that shading and outline follow its shape alone.
// Shading comes before the outline to keep the ink even, and doubling comes last so that the
// outline grows with the strokes.
void paint_effect_icon(Image& img, int frame) {
  Image small(s, s);
  paint_effect(small, frame);
  shade_top_left(small, 0.3, 0.2);
  outline(small, pal::ink);
  blit(img, scale_up(small, 2), 0, 0);
}

}  // namespace

void add_card_effect_icons(ArtCatalogue& art) {
  // The catalogue is handed the painter along with the size: 39 frames of 40 x 40, which is what
  // doubling the 20 x 20 drawing fills.
  art.add_sheet(spr_card_effect_icons, sheet_info_full("spr_card_effect_icons", card_effect_count, 2 * s, 2 * s, s, s),
                paint_effect_icon);
}

}  // namespace vpet
