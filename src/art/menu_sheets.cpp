// The pictures of the menus and dialogs: the title logo, the element icons,
// the standard dialog panel, the shop rows, the deck box and the small
// round buttons (the help button and the page arrows' button).
#include <algorithm>
#include <string_view>

#include "art/catalogue.h"
#include "art/icon_paint.h"
#include "art/painters.h"
#include "art/sheet_ids.h"
#include "art/ui_theme.h"

namespace vpet {

using namespace paint;

namespace {

// --- The logo: "vpet" in chunky letters with a hatching egg beside it ---------

constexpr int logo_w = 320, logo_h = 120;

// Letters of 5 x 7 cells; '#' is a cell of the letter.
constexpr std::string_view letter_v[] = {"#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."};
constexpr std::string_view letter_p[] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
constexpr std::string_view letter_e[] = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
constexpr std::string_view letter_t[] = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};

void paint_letter(Image& half, const std::string_view (&rows)[7], int x0, int y0, int cell, Pixel top, Pixel bottom) {
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 5; ++k)
      if (rows[r][std::size_t(k)] == '#') fill_rect(half, x0 + k * cell, y0 + r * cell, cell, cell, mix(top, bottom, r / 6.0));
}

void paint_logo(Image& img, int) {
  Image half(logo_w / 2, logo_h / 2);
  const int cell = 5, letter = 5 * cell, gap = 4;
  const int x0 = 44, y0 = 12;
  const std::string_view(*letters[])[7] = {&letter_v, &letter_p, &letter_e, &letter_t};
  Image word(half.w, half.h);
  for (int i = 0; i < 4; ++i)
    paint_letter(word, *letters[i], x0 + i * (letter + gap), y0, cell, pal::gold_light, pal::orange);
  // A drop shadow under the word, then the word with its outline and light.
  Image shadow = word;
  recolour(shadow, rgba(34, 28, 48, 160));
  blit(half, shadow, 2, 2);
  shade_top_left(word, 0.3, 0.2);
  outline(word, pal::ink, true);
  blit(half, word, 0, 0);
  // The egg, cracked open at the top, with a spark over it.
  Image egg(half.w, half.h);
  fill_ellipse(egg, 22, 34, 12, 15, pal::cream);
  fill_circle(egg, 17, 36, 3, pal::green);
  fill_circle(egg, 27, 42, 3.5, pal::green);
  fill_circle(egg, 25, 27, 2, pal::green);
  for (int x = 11; x <= 33; ++x) egg.set(x, 22 + (x % 4 < 2 ? 0 : 2), clear);
  shade_top_left(egg, 0.3, 0.25);
  outline(egg, pal::ink);
  blit(half, egg, 0, 0);
  fill_polygon(half, icons::star_points(22, 10, 5, 2, 4), pal::yellow);
  ui_art::place_doubled(img, half);
}

// --- Element icons: one 16 x 16 picture per element id 0..6 -----------------

void paint_element(Image& img, int element) {
  Image s(icons::size, icons::size);
  const Pixel tone = element_pixel(element);
  switch (element) {
    case 1:  // fire: a flame
      fill_polygon(s, {{8, 1}, {13, 8}, {12.5, 12.5}, {8, 15}, {3.5, 12.5}, {3, 8}, {6, 6}}, tone);
      fill_polygon(s, {{8, 6}, {11, 11}, {8, 14}, {5, 11}}, pal::yellow);
      break;
    case 2:  // water: a drop
      fill_polygon(s, {{8, 1}, {12.5, 8}, {4, 8}}, tone);
      fill_circle(s, 8, 10, 4.6, tone);
      fill_circle(s, 6.5, 9.5, 1.3, pal::white);
      break;
    case 3:  // earth: a rock on the ground
      fill_polygon(s, {{2, 14}, {4, 7}, {8, 3}, {12, 6}, {14, 14}}, tone);
      fill_polygon(s, {{8, 3}, {10, 9}, {6, 14}, {4, 7}}, shade(tone, 0.25));
      break;
    case 4:  // wind: three gusts
      for (double y : {4.0, 8.0, 12.0}) thick_line(s, 2, y, 12 - (y == 8 ? 0 : 3), y, 1.8, tone);
      icons::arc(s, 11.5, 6, 2, -90, 90, 1.6, tone);
      break;
    case 5:  // dark: a crescent moon
      fill_circle(s, 8, 8, 6.5, tone);
      fill_circle(s, 11, 6, 5.2, clear);
      for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x)
          if ((x - 11) * (x - 11) + (y - 6) * (y - 6) < 27) s.set(x, y, clear);
      break;
    case 6:  // light: a sun
      fill_polygon(s, icons::star_points(8, 8, 7.5, 4, 8), pal::gold);
      fill_circle(s, 8, 8, 4, tone);
      break;
    default:  // no element: a plain ring
      fill_circle(s, 8, 8, 5.5, tone);
      fill_circle(s, 8, 8, 2.5, shade(tone, -0.3));
      break;
  }
  icons::finish(s);
  blit(img, scale_up(s, icons::density), 0, 0);
}

// --- The standard dialog panel ------------------------------------------------------
// Drawn with its origin 100 units above the screen's centre; its title line
// lies 25 units below that and its results up to 215 below.
constexpr int dialog_panel_w = 560, dialog_panel_h = 330, dialog_panel_yorig = 70;

void paint_dialog_panel(Image& img, int) {
  Image half(dialog_panel_w / 2, dialog_panel_h / 2);
  ui_art::paint_panel(half, ui_art::theme(ui_art::theme_default), 8, true);
  ui_art::place_doubled(img, half);
}

// --- Shop rows: background, overlay and the part the rarity tints, for the
// narrow landscape list and then the wide portrait one -------------------------------
constexpr int row_w = 549, row_h = 80;

void paint_shop_row(Image& img, int frame) {
  const int width = frame < 3 ? 419 : row_w;
  const int part = frame % 3;
  Image half(width / 2, row_h / 2);
  if (part == 0) {
    fill_round_rect(half, 1, 2, half.w - 2, half.h - 4, 4, rgba(20, 24, 48, 200));
    dither_gradient(half, 1, 2, half.w - 2, half.h - 4, rgba(44, 52, 96, 220), rgba(24, 28, 60, 220));
  } else if (part == 1) {
    round_rect_outline(half, 1, 2, half.w - 2, half.h - 4, 4, pal::ink);
    for (int x = 5; x < half.w - 5; ++x) half.set(x, 3, with_alpha(pal::white, 90));
  } else {
    // A white band along the left end and the foot: the caller tints it.
    fill_rect(half, 2, 3, 3, half.h - 6, pal::white);
    fill_rect(half, 5, half.h - 5, half.w - 10, 1, with_alpha(pal::white, 160));
  }
  blit(img, scale_up(half, 2), 0, 0);
}

// --- The deck box: a card box with its lid open and a notch in its front, so
// the sleeve drawn behind it shows at the top --------------------------------------
constexpr int box_w = 112, box_h = 176;

void paint_deck_box(Image& img, int) {
  Image half(box_w / 2, box_h / 2);
  const Pixel body = rgb(120, 40, 72), body_low = rgb(76, 24, 52);
  fill_rect(half, 2, 34, half.w - 4, half.h - 36, body);
  dither_gradient(half, 2, 34, half.w - 4, half.h - 36, body, body_low);
  // The thumb notch at the front's top edge.
  fill_circle(half, half.w / 2.0, 34, 7, clear);
  for (int y = 0; y < 42; ++y)
    for (int x = 0; x < half.w; ++x)
      if ((x - half.w / 2.0 + 0.5) * (x - half.w / 2.0 + 0.5) + (y - 34) * (y - 34) < 49) half.set(x, y, clear);
  // Gold trim and an emblem.
  fill_rect(half, 2, half.h - 8, half.w - 4, 2, pal::gold);
  fill_polygon(half, icons::star_points(half.w / 2.0, 60, 9, 4, 5), pal::gold);
  fill_circle(half, half.w / 2.0, 60, 2.5, pal::gold_light);
  shade_top_left(half, 0.25, 0.25);
  outline(half, pal::ink);
  blit(img, scale_up(half, 2), 0, 0);
}

// --- Small round buttons: normal, hover, pressed -------------------------------------
constexpr int round_size = 40;

void paint_round_button(Image& img, int frame, bool question_mark) {
  const ui_art::Theme& t = ui_art::theme(ui_art::theme_default);
  Image half(round_size / 2, round_size / 2);
  ui_art::paint_button(half, t, t.quiet, t.quiet_low, ui_art::ButtonState(frame), 9);
  if (question_mark) {
    const int drop = frame == 2 ? 1 : 0;
    draw_rows(half, 8, 4 + drop,
              {".www.", "w...w", "....w", "..ww.", "..w..", ".....", "..w.."},
              {{'w', pal::white}});
  }
  ui_art::place_doubled(img, half);
}

}  // namespace

void add_menu_sheets(ArtCatalogue& art) {
  art.add_sheet(spr_logo, sheet_info_full("spr_logo", 1, logo_w, logo_h, logo_w / 2, logo_h / 2), paint_logo);
  art.add_sheet(spr_element_icons,
                sheet_info_full("spr_element_icons", 7, icons::size, icons::size, 8, 8, icons::density),
                paint_element);
  art.add_sheet(spr_dialog_panel,
                sheet_info_full("spr_dialog_panel", 1, dialog_panel_w, dialog_panel_h, dialog_panel_w / 2,
                                dialog_panel_yorig),
                paint_dialog_panel);
  art.add_sheet(spr_shop_row, sheet_info_full("spr_shop_row", 6, row_w, row_h, 0, 0), paint_shop_row);
  art.add_sheet(spr_deck_box, sheet_info_full("spr_deck_box", 1, box_w, box_h, box_w / 2, box_h / 2), paint_deck_box);
  art.add_sheet(spr_help_button, sheet_info_full("spr_help_button", 3, round_size, round_size, round_size / 2,
                                                 round_size / 2),
                [](Image& img, int frame) { paint_round_button(img, frame, true); });
  art.add_sheet(spr_round_button, sheet_info_full("spr_round_button", 3, round_size, round_size, round_size / 2,
                                                  round_size / 2),
                [](Image& img, int frame) { paint_round_button(img, frame, false); });
}

}  // namespace vpet
