// The pictures on the device's buttons and what is drawn over them: the
// padlock of a locked button, the alert bubble and the LAN badge. They are
// painted as 16-pixel icons and shown three times as large, chunky like the
// pet in the scene beside them.
#include <cmath>
#include <numbers>

#include "art/catalogue.h"
#include "art/icon_paint.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

namespace {

using namespace paint;

constexpr int icon = 16, device_scale = 3;

void info(Image& img) {
  fill_round_rect(img, 3, 2, 10, 13, 2, pal::brown_light);
  fill_rect(img, 4, 4, 8, 10, pal::white);
  fill_round_rect(img, 6, 1, 4, 3, 1, pal::grey);
  fill_circle(img, 6.5, 7.0, 1.4, pal::red), fill_circle(img, 9.5, 7.0, 1.4, pal::red);
  fill_polygon(img, {{5.0, 7.4}, {11.0, 7.4}, {8.0, 10.6}}, pal::red);
  fill_rect(img, 5, 12, 6, 1, pal::grey_light);
  icons::finish(img);
}

void feed(Image& img) {
  fill_ellipse_lit(img, 8, 7.5, 5.0, 2.6, pal::brown_light);
  fill_polygon(img, {{1.5, 8}, {14.5, 8}, {11.5, 13}, {4.5, 13}}, pal::red);
  fill_rect(img, 2, 8, 12, 1, pal::red_dark);
  icons::finish(img);
  // Steam over the food, left without an outline so it stays light.
  for (int x : {5, 9}) {
    img.set(x, 0, pal::white), img.set(x + 1, 1, pal::white), img.set(x, 2, pal::white);
  }
}

void train(Image& img) {
  fill_rect(img, 4, 7, 8, 2, pal::grey_light);
  fill_round_rect(img, 1, 3, 3, 10, 1, pal::grey_dark);
  fill_round_rect(img, 12, 3, 3, 10, 1, pal::grey_dark);
  fill_round_rect(img, 3, 4, 2, 8, 1, pal::grey);
  fill_round_rect(img, 11, 4, 2, 8, 1, pal::grey);
  icons::finish(img);
}

void battle(Image& img) {
  for (double side : {-1.0, 1.0}) {
    const double x0 = 8 - side * 5.5, x1 = 8 + side * 4.5;
    thick_line(img, x0, 2.5, x1, 11.5, 2.2, pal::grey_light);
    thick_line(img, x1 - side * 2.6, 10.4, x1 + side * 0.6, 13.2, 1.6, pal::gold);
    thick_line(img, x1 + side * 0.2, 12.2, x1 + side * 1.6, 13.8, 1.8, pal::brown);
  }
  icons::finish(img);
}

void clean(Image& img) {
  thick_line(img, 5.5, 9.5, 12.5, 2.0, 1.6, pal::brown_light);
  fill_polygon(img, {{3.5, 8.6}, {7.8, 12.4}, {5.6, 14.6}, {1.2, 13.0}}, pal::gold);
  icons::finish(img);
  for (auto [x, y] : {std::pair{11, 11}, {13, 8}}) {
    img.set(x, y, pal::white);
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) img.set(x + dx, y + dy, pal::cyan);
  }
}

void deck(Image& img) {
  // Three cards fanned out, the front one face up.
  fill_polygon(img, icons::rotated_rect(5.0, 8.6, 6.5, 9.5, -16), pal::blue_dark);
  fill_polygon(img, icons::rotated_rect(8.0, 7.6, 6.5, 9.5, 0), pal::blue);
  fill_polygon(img, icons::rotated_rect(11.0, 8.6, 6.5, 9.5, 16), pal::cream);
  fill_polygon(img, icons::star_points(11.0, 8.6, 2.4, 1.0, 5, 16), pal::gold);
  icons::finish(img);
}

void shop(Image& img) {
  fill_round_rect(img, 2, 5, 12, 10, 2, pal::orange);
  icons::arc(img, 8, 5.5, 3.0, 20, 160, 1.4, pal::brown_dark);
  icons::disc(img, 8, 10, 2.8, pal::gold);
  icons::finish(img);
  img.set(8, 9, pal::gold_dark), img.set(8, 10, pal::gold_dark), img.set(8, 11, pal::gold_dark);
}

void more(Image& img) {
  fill_round_rect(img, 1, 4, 14, 8, 4, pal::grey_light);
  for (int i = 0; i < 3; ++i) fill_circle(img, 4.5 + 3.5 * i, 8, 1.3, pal::grey_dark);
  icons::finish(img);
}

void tap(Image& img) {
  // A hand pointing down at the scene.
  fill_round_rect(img, 6, 8, 3, 7, 1, pal::skin);
  fill_round_rect(img, 3, 1, 10, 8, 3, pal::skin);
  for (int x : {5, 8, 11}) img.set(x, 8, shade(pal::skin, -0.25));
  fill_rect(img, 3, 0, 10, 1, pal::blue);
  icons::finish(img);
}

void padlock(Image& img) {
  // Dark, for the game draws it black over the button it locks.
  icons::arc(img, 8, 7.0, 4.0, 0, 180, 2.2, pal::grey);
  fill_rect(img, 3, 7, 2, 2, pal::grey), fill_rect(img, 11, 7, 2, 2, pal::grey);
  fill_round_rect(img, 2, 8, 12, 7, 2, pal::grey_dark);
  fill_rect(img, 7, 10, 2, 3, pal::ink);
  icons::finish(img);
}

void alert(Image& img) {
  // Pale, so the game can tint the bubble (orange for the world map).
  fill_circle(img, 8, 7, 6.2, pal::white);
  fill_polygon(img, {{5.5, 11.5}, {8.5, 12.5}, {4.0, 15.0}}, pal::white);
  fill_round_rect(img, 7, 3, 2, 6, 1, pal::ink);
  fill_rect(img, 7, 10, 2, 2, pal::ink);
  icons::finish(img);
}

void lan_badge(Image& img) {
  fill_round_rect(img, 1, 1, 14, 10, 3, pal::green);
  for (int i = 0; i < 2; ++i) icons::arc(img, 8, 9.5, 2.0 + 2.4 * i, 35, 145, 1.2, pal::white);
  fill_rect(img, 7, 8, 2, 2, pal::white);
  icons::finish(img);
}

void (*const button_icons[])(Image&) = {info, feed, train, battle, clean, deck, shop, more, tap};

// Paints a 16-pixel icon and enlarges it into the frame.
template <class Paint>
void chunky(Image& img, int w, int h, Paint paint) {
  Image small(w, h);
  paint(small);
  img = scale_up(small, device_scale);
}

}  // namespace

void add_device_icon_sheets(ArtCatalogue& art) {
  const int size = icon * device_scale;
  art.add_sheet(spr_device_icons, sheet_info_full("spr_device_icons", 9, size, size, size / 2, size / 2),
                [](Image& img, int frame) { chunky(img, icon, icon, button_icons[frame]); });
  art.add_sheet(spr_lock, sheet_info_full("spr_lock", 1, size, size, size / 2, size / 2),
                [](Image& img, int) { chunky(img, icon, icon, padlock); });
  art.add_sheet(spr_alert, sheet_info_full("spr_alert", 1, size, size, size / 2, size / 2),
                [](Image& img, int) { chunky(img, icon, icon, alert); });
  art.add_sheet(spr_lan_badge, sheet_info_full("spr_lan_badge", 1, size, 12 * device_scale, size / 2, 6 * device_scale),
                [](Image& img, int) { chunky(img, icon, 12, lan_badge); });
}

}  // namespace vpet
