// The weekly world map's tiles: the ground, the sixteen water tiles that
// join up with their neighbours, the decorations and the glow where water
// runs off the map's edge.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

// Draws the world map's four sheets and registers each with the catalogue, together with a painter
// that receives an image and a frame number. For water, the frame number is itself a mask of the
// neighbouring sides, and one distance function decides both the shore colours and where waves may
// appear. Decorations are built on a canvas of their own and then shaded, outlined and laid over a
// shadow. Pixels that a painter skips stay as they were, which lets the ground show around water
// and objects.
constexpr int tile = 32;
constexpr int decoration_frames = 13;  // 1..12, and 0 for none

constexpr Pixel grass = rgb(118, 192, 90);
constexpr Pixel grass_light = rgb(146, 214, 104);
constexpr Pixel grass_dark = rgb(90, 158, 74);
constexpr Pixel sand = rgb(238, 216, 152);
constexpr Pixel sand_dark = rgb(214, 186, 124);
constexpr Pixel water = rgb(56, 146, 226);
constexpr Pixel water_deep = rgb(38, 106, 198);
constexpr Pixel water_foam = rgb(196, 234, 255);
constexpr Pixel water_wave = rgb(128, 198, 250);

// Every ground tile is the same picture and meets itself seamlessly.
void paint_ground(Image& img) {
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x) {
      // The hash depends on the pixel's place alone, so the speckles are the same in every tile.
      // The product wraps in 32-bit unsigned arithmetic, which is well defined.
      const std::uint32_t h = hash32(std::uint32_t(y * tile + x) * 2654435761u);
      Pixel p = grass;
      if (h % 23 == 0) p = grass_light;
      else if (h % 29 == 0) p = grass_dark;
      img.set(x, y, p);
    }
  // A few tufts of grass.
  constexpr int tufts[][2] = {{6, 8}, {21, 5}, {13, 19}, {27, 24}, {4, 27}};
  // A tuft reaches two pixels right and two up. The places listed keep it inside the tile, for
  // example columns 27 to 29 for the fourth, so that none is cut at a seam.
  for (auto [x, y] : tufts) {
    img.set(x, y, grass_dark);
    img.set(x, y - 1, grass_dark);
    img.set(x + 2, y, grass_dark);
    img.set(x + 2, y - 2, grass_dark);
    img.set(x + 1, y - 1, grass_light);
  }
}

// Distance from the water's shore, negative inside the water: a rounded box
// that reaches past every side where the neighbour is water too.
double shore_distance(int bits, double px, double py) {
  // One bit per side that has water beyond it: 5, for instance, means right and below.
  const bool right = bits & 1, left = bits & 2, below = bits & 4, above = bits & 8;
  // A closed side has its shore 4 pixels inside the tile. An open side is pushed 16 pixels past
  // the edge, so that its rounded corners, of radius 6, fall outside and the water runs on
  // unbroken.
  const double l = left ? -16 : 4, r = right ? tile + 16 : tile - 4;
  const double t = above ? -16 : 4, b = below ? tile + 16 : tile - 4;
  const double radius = 6;
  const double cx = (l + r) / 2, cy = (t + b) / 2;
  // qx and qy measure from the box shrunk by the radius; adding the radius back at the end rounds
  // the corners. With bits 0, the point (16, 16) gives -6 for both and a result of -12, while (28,
  // 16) gives 6 and -6 and a result of 0, right on the shore.
  const double qx = std::fabs(px - cx) - ((r - l) / 2 - radius);
  const double qy = std::fabs(py - cy) - ((b - t) / 2 - radius);
  const double outside = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0));
  return outside + std::min(std::max(qx, qy), 0.0) - radius;
}

void paint_water(Image& img, int bits) {
  for (int y = 0; y < tile; ++y)
    for (int x = 0; x < tile; ++x) {
      // Adding 0.5 measures from the pixel's centre. With bits 0 on row 15, column 26 gives -1.5
      // and is foam, 28 gives 0.5 and is sand, 29 gives 1.5 and is dark sand, and 30 gives 2.5 and
      // is skipped.
      const double d = shore_distance(bits, x + 0.5, y + 0.5);
      if (d >= 2.5) continue;  // the ground shows through
      if (d >= 1.2) {
        img.set(x, y, sand_dark);
      } else if (d >= 0) {
        img.set(x, y, sand);
      } else if (d >= -1.5) {
        img.set(x, y, water_foam);
      } else {
        // Depth grows to 1 at 12 pixels from the shore, and the dither is given at most 0.7 of it.
        // Six pixels in, it gets 0.35.
        const double depth = std::clamp(-d / 12.0, 0.0, 1.0);
        img.set(x, y, dither_on(x, y, depth * 0.7) ? water_deep : water);
      }
    }
  // Small waves at fixed places, so neighbouring tiles look like one sea.
  constexpr int waves[][2] = {{7, 9}, {20, 7}, {13, 17}, {24, 22}, {6, 25}};
  // Each wave pixel is tested by itself, so a wave near the shore may be cut short. The limit of
  // -2.5 keeps it a pixel away from the foam, which ends at -1.5.
  for (auto [x, y] : waves)
    for (int k = 0; k < 3; ++k)
      if (shore_distance(bits, x + k + 0.5, y + 0.5) < -2.5) img.set(x + k, y, water_wave);
}

Image canvas() { return Image(tile, tile, 0); }

void finish_into(Image& dst, Image& art) {
  // Shading comes before the outline so that the ink stays unshaded. The shadow goes straight onto
  // dst, beneath the object, and so gets no outline.
  shade_top_left(art, 0.3, 0.25);
  outline(art, pal::ink);
  // A soft shadow on the ground under the object.
  fill_ellipse(dst, 16, 27.5, 9, 2.5, rgba(20, 40, 20, 70));
  blit(dst, art, 0, 0);
}

void round_tree(Image& img, double cx, double top, double size) {
  // The trunk starts behind the crown, which is painted over its top. For the single tree the
  // trunk covers rows 16 to 23 and the crown reaches down to about 19.
  fill_rect(img, int(cx) - 1, int(top + size * 1.6), 3, int(size * 0.9) + 1, pal::brown);
  fill_ellipse_lit(img, cx, top + size, size, size * 0.9, pal::green);
}

void paint_decoration(Image& dst, int frame) {
  Image img = canvas();
  switch (frame) {
    case 1:  // a round tree
      round_tree(img, 16, 4, 8);
      break;
    case 2:  // a pine
      fill_rect(img, 15, 22, 3, 6, pal::brown_dark);
      fill_polygon(img, {{16, 3}, {23, 13}, {9, 13}}, pal::green_dark);
      fill_polygon(img, {{16, 8}, {25, 19}, {7, 19}}, pal::green_dark);
      fill_polygon(img, {{16, 13}, {26, 24}, {6, 24}}, pal::green_dark);
      break;
    case 3:  // a bush
      fill_ellipse_lit(img, 11, 22, 6, 5, pal::green);
      fill_ellipse_lit(img, 21, 22, 6, 5, pal::green);
      fill_ellipse_lit(img, 16, 18, 6, 6, pal::green_light);
      break;
    case 4:  // a rock
      fill_ellipse_lit(img, 15, 21, 8, 6, pal::grey);
      fill_ellipse_lit(img, 23, 25, 4, 3, pal::grey_light);
      break;
    case 5:  // flowers
      for (auto [x, y, c] : {std::tuple{9, 20, pal::red}, {16, 16, pal::yellow}, {22, 21, pal::pink},
                             {13, 25, pal::yellow}, {21, 26, pal::red}}) {
        line(img, x, y + 1, x, y + 4, pal::green_dark);
        fill_circle(img, x + 0.5, y + 0.5, 2, c);
        img.set(x, y, pal::white);
      }
      break;
    case 6:  // tall grass
      for (int k = 0; k < 6; ++k) {
        const double x = 8 + 3.2 * k;
        // Odd blades lean right and even ones left, with tips at rows 14, 17 and 20 in turn: the
        // first runs from (8, 27) to (6, 14).
        thick_line(img, x, 27, x + (k % 2 ? 2 : -2), 14 + (k % 3) * 3, 1.6, k % 2 ? pal::green : pal::green_light);
      }
      break;
    case 7:  // a mushroom
      fill_rect(img, 13, 18, 6, 9, pal::cream);
      fill_ellipse_lit(img, 16, 17, 9, 6, pal::red);
      fill_rect(img, 6, 17, 20, 3, 0);
      fill_circle(img, 12, 13, 1.6, pal::white);
      fill_circle(img, 19, 12, 1.4, pal::white);
      fill_circle(img, 16, 15.5, 1.2, pal::white);
      break;
    case 8:  // two small trees
      round_tree(img, 10, 8, 6);
      round_tree(img, 22, 6, 6);
      break;
    case 9:  // a cactus
      fill_round_rect(img, 13, 8, 6, 20, 3, pal::green);
      fill_round_rect(img, 6, 13, 4, 9, 2, pal::green);
      fill_rect(img, 8, 19, 6, 3, pal::green);
      fill_round_rect(img, 22, 10, 4, 8, 2, pal::green);
      fill_rect(img, 18, 15, 6, 3, pal::green);
      break;
    case 10:  // a stump
      fill_rect(img, 10, 18, 12, 9, pal::brown);
      fill_ellipse(img, 16, 18, 6, 2.5, pal::brown_light);
      circle_outline(img, 16, 18, 2, pal::brown);
      break;
    case 11:  // a mountain
      fill_polygon(img, {{16, 3}, {30, 28}, {2, 28}}, pal::grey);
      // The snow shares the mountain's peak, and its outer corners at row 12 lie on the slopes, so
      // changing the mountain's triangle means moving these points too.
      fill_polygon(img, {{16, 3}, {21, 12}, {18, 11}, {16, 14}, {13, 11}, {11, 12}}, pal::white);
      break;
    case 12:  // twin peaks
      fill_polygon(img, {{11, 6}, {21, 28}, {1, 28}}, pal::brown);
      fill_polygon(img, {{22, 2}, {31, 28}, {12, 28}}, pal::grey_dark);
      fill_polygon(img, {{22, 2}, {26, 12}, {22, 10}, {18, 12}}, pal::white);
      break;
    default:
      // Leaving here skips finish_into, so frame 0 gets neither an object nor a shadow.
      return;
  }
  finish_into(dst, img);
}

void paint_glow(Image& img) {
  const double cx = img.w / 2.0, cy = img.h / 2.0;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      // Dividing by the half sizes turns the oval into a unit circle, so d reaches 1 where the
      // oval touches the image's sides.
      const double dx = (x + 0.5 - cx) / cx, dy = (y + 0.5 - cy) / cy;
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1) continue;
      // Squaring makes the light fall off quickly: halfway out the alpha is 50, a quarter of the
      // peak of 200.
      img.set(x, y, rgba(255, 255, 255, int(200 * (1 - d) * (1 - d))));
    }
}

}  // namespace

void add_world_map_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_world_map_tiles, sheet_info_full("spr_world_map_tiles", 1, tile, tile, 0, 0),
                [](Image& img, int) { paint_ground(img); });
  // Four sides with or without water make 16 frames, and the frame number is passed on unchanged
  // as the mask.
  art.add_sheet(spr_world_map_water, sheet_info_full("spr_world_map_water", 16, tile, tile, 0, 0),
                [](Image& img, int frame) { paint_water(img, frame); });
  art.add_sheet(spr_world_map_decorations,
                sheet_info_full("spr_world_map_decorations", decoration_frames, tile, tile, 0, 0),
                [](Image& img, int frame) { paint_decoration(img, frame); });
  // Frame 0 has no case in paint_decoration, so it is declared blank here; the two must agree.
  art.declare_blank_frames(spr_world_map_decorations, {0});
  // The origin (26, 12) is the middle of the 52 by 24 picture.
  art.add_sheet(spr_world_map_glow, sheet_info_full("spr_world_map_glow", 1, 52, 24, 26, 12),
                [](Image& img, int) { paint_glow(img); });
}

}  // namespace vpet
