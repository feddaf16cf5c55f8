// The small sheets of the pet's scene: floor shadow, glows, the clock's
// backdrop, the emotes over the pet, droppings and the broom.
#include <algorithm>
#include <cmath>

#include "art/catalogue.h"
#include "art/emote_paint.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

// A soft round light in `c`: alpha falls from the middle to the rim in
// flat steps, as a glow does in pixel art.
void soft_disc(Image& img, double rx, double ry, Pixel c, int peak_alpha, int steps) {
  const double cx = img.w / 2.0, cy = img.h / 2.0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1) continue;
      const double level = std::ceil((1 - d) * steps) / steps;
      img.set(x, y, with_alpha(c, int(std::lround(peak_alpha * level))));
    }
}

void paint_dropping(Image& img, int phase) {
  // A swirled pile, lit from the upper left; the stink lines rise and swap.
  const Pixel brown = rgb(140, 88, 50);
  fill_ellipse_lit(img, 6, 11.6, 5.2, 2.4, brown);
  fill_ellipse_lit(img, 6, 9.2, 3.8, 2.0, brown);
  fill_ellipse_lit(img, 6.4, 7.0, 2.4, 1.7, brown);
  fill_polygon(img, {{5.4, 6.4}, {7.6, 6.2}, {7.8, 4.4}}, brown);
  outline(img);
  img.set(4, 8, shade(brown, 0.45));
  const int shift = phase ? 1 : 0;
  for (int i = 0; i < 3; ++i) {
    const int y = 3 - i + shift;
    blend(img, 2 + (i + shift) % 2, y, with_alpha(rgb(150, 190, 90), 200));
    blend(img, 10 - (i + shift) % 2, y + 1, with_alpha(rgb(150, 190, 90), 200));
  }
}

void paint_spoiled(Image& img, int phase) {
  // A mouldy lump with a fly that buzzes from side to side.
  const Pixel mould = rgb(120, 150, 70);
  fill_ellipse_lit(img, 6, 11.0, 5.0, 3.0, mould);
  fill_circle(img, 4, 10, 1.0, rgb(170, 120, 160));
  fill_circle(img, 8, 11, 1.2, rgb(90, 110, 50));
  outline(img);
  const int fx = phase ? 9 : 3, fy = phase ? 3 : 4;
  img.set(fx, fy, pal::ink);
  blend(img, fx - 1, fy - 1, with_alpha(pal::white, 190));
  blend(img, fx + 1, fy - 1, with_alpha(pal::white, 190));
}

void paint_broom(Image& img) {
  // Handle up to the right, the bristles' front edge at the origin.
  thick_line(img, 4.8, 7.0, 10.8, 0.8, 1.5, pal::brown_light);
  fill_rect(img, 3, 6, 4, 2, pal::red);
  fill_polygon(img, {{2.6, 7.8}, {7.4, 7.8}, {9.0, 11.8}, {0.6, 11.8}}, pal::gold);
  for (int x = 2; x <= 8; x += 2) line(img, x, 11, x + (x > 5 ? 1 : 0), 9, pal::gold_dark);
  shade_top_left(img, 0.3, 0.22);
  outline(img);
}

}  // namespace

void add_scene_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_shadow, sheet_info_full("spr_shadow", 1, 160, 40, 80, 20),
                [](Image& img, int) { soft_disc(img, 78, 18, pal::ink, 110, 3); });
  art.add_sheet(spr_glow, sheet_info_full("spr_glow", 1, 128, 128, 64, 64),
                [](Image& img, int) { soft_disc(img, 63, 63, pal::white, 230, 6); });
  art.add_sheet(spr_halo, sheet_info_full("spr_halo", 1, 160, 120, 80, 60), [](Image& img, int) {
    soft_disc(img, 78, 58, pal::white, 150, 4);
    // A brighter ring inside the glow frames the icon.
    Image ring(img.w, img.h);
    ellipse_outline(ring, 80, 60, 62, 46, with_alpha(pal::white, 230));
    ellipse_outline(ring, 80, 60, 61, 45, with_alpha(pal::white, 170));
    blit(img, ring, 0, 0);
  });
  art.add_sheet(spr_clock_backdrop, sheet_info_full("spr_clock_backdrop", 1, 32, 32, 16, 16),
                [](Image& img, int) { soft_disc(img, 15.5, 15.5, rgb(0, 0, 0), 255, 4); });
  art.add_sheet(spr_emotes, sheet_info_full("spr_emotes", emote_frame_count, emote_size, emote_size, emote_size / 2, emote_size / 2),
                paint_emote);
  art.add_sheet(spr_droppings, sheet_info_full("spr_droppings", 4, 12, 14, 6, 14), [](Image& img, int frame) {
    if (frame < 2)
      paint_dropping(img, frame);
    else
      paint_spoiled(img, frame - 2);
  });
  art.add_sheet(spr_broom, sheet_info_full("spr_broom", 1, 12, 12, 1, 12), [](Image& img, int) { paint_broom(img); });
}

}  // namespace vpet
