// The food sheet: four frames per food in id order, the whole piece and
// then one, two and three bites taken (drinks lose their level instead).
#include "art/foods.h"

#include <algorithm>
#include <cmath>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/element_tones.h"
#include "art/food_pictures.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

struct Box {
  int left = food_frame, top = food_frame, right = -1, bottom = -1;
  int w() const { return right - left + 1; }
  int h() const { return bottom - top + 1; }
};

Box opaque_box(const Image& img) {
  Box b;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (alpha_of(img.at(x, y)) > 0)
        b.left = std::min(b.left, x), b.right = std::max(b.right, x), b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
  return b;
}

// Bites come from the upper right, then the lower right, then the top:
// each takes a round piece out of the edge the food shows in that
// direction, and shows the inside around the bite's rim.
void take_bites(Image& img, int bites, Pixel inside) {
  const Box b = opaque_box(img);
  if (b.right < 0) return;
  const double r = std::max(2.0, 0.26 * std::max(b.w(), b.h()));
  const Pt directions[3] = {{0.8, -0.6}, {0.9, 0.45}, {-0.35, -0.95}};
  for (int i = 0; i < bites && i < 3; ++i) {
    // The food's farthest pixel that way, and a bite centred just beyond it.
    const Pt d = directions[i];
    double best = -1e9;
    Pt edge{};
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x)
        if (alpha_of(img.at(x, y)) > 0 && (x + 0.5) * d.x + (y + 0.5) * d.y > best)
          best = (x + 0.5) * d.x + (y + 0.5) * d.y, edge = {x + 0.5, y + 0.5};
    const Pt c{edge.x + d.x * r * 0.35, edge.y + d.y * r * 0.35};
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        const double dx = x + 0.5 - c.x, dy = y + 0.5 - c.y, dist = std::sqrt(dx * dx + dy * dy);
        if (alpha_of(img.at(x, y)) == 0) continue;
        if (dist < r) img.set(x, y, 0);
        else if (dist < r + 1.1) img.set(x, y, inside);
      }
  }
}

// A drink loses a quarter of its liquid per sip: liquid pixels above the
// level turn into the empty glass.
void lower_level(Image& img, int sips, Pixel liquid_marker, Pixel glass) {
  int top = img.h, bottom = -1;
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y) == liquid_marker) top = std::min(top, y), bottom = std::max(bottom, y);
  if (bottom < 0) return;
  const int level = top + int(std::lround((bottom - top + 1) * sips / 4.0));
  for (int y = top; y < level; ++y)
    for (int x = 0; x < img.w; ++x)
      if (img.at(x, y) == liquid_marker) img.set(x, y, glass);
}

void settle(Image& img, int bottom_row) {
  const Box b = opaque_box(img);
  if (b.bottom < 0 || b.bottom == bottom_row) return;
  const int dy = bottom_row - b.bottom;
  Image moved(img.w, img.h);
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) moved.set(x, y + dy, img.at(x, y));
  img = std::move(moved);
}

void sparkle(Image& img, int x, int y) {
  const Pixel s = rgb(255, 250, 200);
  img.set(x, y, pal::white);
  for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) blend(img, x + dx, y + dy, with_alpha(s, 210));
}

void paint_food_frame(Image& img, int frame) {
  const int food = frame / art_rows::frames_per_food, bites = frame % art_rows::frames_per_food;
  Image picture(food_frame, food_frame);
  const FoodPicture pic = paint_food_picture(picture, food);
  blit(img, picture, (food_frame - 14) / 2, 0);
  // Every piece rests with its outline four rows below the origin, which is
  // where the scene's floor runs.
  settle(img, food_floor_row - 1);
  if (pic.is_drink)
    lower_level(img, bites, pic.liquid, pic.inside);
  else
    take_bites(img, bites, pic.inside);
  // The liquid was painted in a marker shade; give it its real colour.
  if (pic.is_drink)
    for (Pixel& p : img.px)
      if (p == pic.liquid) p = pic.liquid_colour;
  shade_top_left(img, 0.28, 0.2);
  outline(img);
  if (food >= 0 && food < art_rows::food_count && art_rows::foods[std::size_t(food)].rarity >= 4 && bites == 0) {
    sparkle(img, 2, 2);
    sparkle(img, 13, 5);
  }
}

}  // namespace

void add_food_sheet(ArtCatalogue& art) {
  SheetInfo info = sheet_info_full("spr_foods", art_rows::food_count * art_rows::frames_per_food, food_frame, food_frame,
                                   food_frame / 2, food_frame / 2);
  art.add_sheet(spr_foods, info, paint_food_frame);
}

}  // namespace vpet
