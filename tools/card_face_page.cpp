/*
 * Draws four sample pages of the game's art offscreen and saves each as a PNG: card faces, a world
 * map, the device and the menu widgets. Each public function works out its page size and passes a
 * drawing lambda to write_page(), which owns the renderer, the frame and the file. The lambda runs
 * before write_page() returns, so it may capture the caller's locals by reference. Within a page
 * the order of calls is the layering, later drawing covering earlier. The functions return false
 * if the renderer does not start or the file cannot be written.
 */
#include "card_face_page.h"

#include <functional>
#include <iostream>
#include <memory>
#include <vector>

#include "art/card_face.h"
#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "platform/runtime/graphics.h"
#include "platform/sdl/sdl_platform.h"
#include "state/catalogues.h"
#include "state/static_tables.h"

namespace vpet {

namespace {

// What a face shows of a card and of the monster looking at it.
struct Face {
  int id = 0;
  // Not owned: it points into the card catalogue and must be set before draw_face(), which
  // dereferences it unchecked.
  const BulletRow* row = nullptr;
  int proficiency = 2;  // 0..4
  int level = 0;        // 0..5
  int status = 2;       // 0 unknown, 1 discovered, 2 collected
  bool too_dear = false;
};

// One face at scale s (6 full size, 3 half size) with its corner at the
// drawing origin, part by part in the face's order.
void draw_face(rt::Graphics& g, const StaticTables& st, const Face& f, double x, double y, double s, double alpha) {
  const BulletRow& b = *f.row;
  const int rarity = int(b.rarity);
  const Colour rc = st.rarity_color[std::size_t(rarity)];
  // An exact comparison works because the callers pass the literal scales 6 and 3. Any other value
  // would get the half-size foil and font.
  const bool full = s == 6;
  g.draw_sprite_ext(spr_card_frame, card_frame_blank, x, y, s, s, 0, c_white, alpha);
  if (full && rarity >= 4) g.draw_sprite_ext(spr_rarity, rarity_part_glow, x - 18, y + 10, 1, 1, 0, rc, alpha);
  if (b.is_foil > 0) {
    // The foil's offsets are whole pixels set by hand for each size: half of (14, 7) is (7, 3.5),
    // drawn as (7, 4).
    if (full) g.draw_sprite_ext(spr_rarity, rarity_part_foil, x - 14, y + 7, 1, 1, 0, c_white, alpha);
    else g.draw_sprite_ext(spr_rarity, rarity_part_foil, x - 7, y + 4, 0.5, 0.5, 0, c_white, alpha);
  }
  // Rarity art is made for the full face, so s / 6 gives scale 1 at full size and 0.5 at half. The
  // frame grows more solid with rarity: at alpha 1 it is 0.83 for rarity 1 and 0.92 for rarity 4.
  if (rarity > 0) g.draw_sprite_ext(spr_rarity, rarity_part_frame, x, y, s / 6, s / 6, 0, rc, 0.8 * alpha + 0.03 * rarity);
  // A negative effect id means there is no icon, and as a frame number it would be invalid. The
  // offsets scale with s: (39, 85.5) at full size, (19.5, 42.75) at half.
  if (b.effect_id >= 0)
    g.draw_sprite_ext(spr_card_effect_icons, b.effect_id, x + 6.5 * s, y + 14.25 * s, 0.1 * s, 0.1 * s, 0, c_white, 0.6 * alpha);
  g.draw_sprite_ext(spr_card_picture, b.first_frame, x + 6.5 * s, y + 7.6 * s, s / 6, s / 6, 0, c_white, alpha);
  // Text does not follow s, so the smaller face needs a smaller font.
  g.set_font(full ? font_bold_16 : font_bold_12);
  g.set_halign(HAlign::center);
  g.set_valign(VAlign::top);
  // Text takes its alpha from the drawing state, whereas the sprites here are passed theirs.
  g.set_alpha(alpha);
  const std::string cost = std::to_string(int(b.energy_cost));
  // The cost is drawn twice, first in black one pixel right and down, so it stays readable over
  // any picture.
  g.set_colour(c_black);
  g.draw_text(x + 9.1 * s + 1, y + 2 + 1, cost);
  g.set_colour(f.too_dear ? make_colour_rgb(255, 0, 0) : c_white);
  g.draw_text(x + 9.1 * s, y + 2, cost);
  g.set_colour(c_white);
  g.set_halign(HAlign::left);
  // Proficiency and level are added to a base frame, so the frames of each must stay consecutive
  // on the sheet. Level 0 draws nothing.
  g.draw_sprite_ext(spr_card_frame, card_frame_proficiency_0 + f.proficiency, x, y, s, s, 0, c_white, alpha);
  if (f.level > 0) g.draw_sprite_ext(spr_card_frame, card_frame_level_0 + f.level, x, y, s, s, 0, c_white, 0.6 * alpha);
  // A collected card (status 2) carries no mark, and neither does id 0. Unknown is cyan,
  // discovered is green.
  if (f.id > 0 && f.status < 2)
    g.draw_sprite_ext(spr_card_frame, card_frame_collection_mark, x, y, s, s, 0,
                      f.status == 0 ? make_colour_rgb(0, 255, 255) : make_colour_rgb(0, 255, 0), alpha);
  if (rarity >= 3) g.draw_sprite_ext(spr_rarity, rarity_part_ornament, x, y, s / 6, s / 6, 0, c_white, alpha);
  // Puts back the shared alpha, which would otherwise fade the next text drawn.
  g.set_alpha(1);
}

// A full-size face is composed once in its cache surface and shown from it.
void show_full_face(rt::Graphics& g, const StaticTables& st, const Face& f, double x, double y) {
  // The face is drawn at the surface's own origin, and anything outside 95 x 115 is cut off. A
  // negative handle means no surface, and the face is left out.
  const int surf = g.surface_create(95, 115);
  if (surf < 0) return;
  g.surface_set_target(surf);
  // Cleared to full transparency so the page shows through around the card.
  g.draw_clear_alpha(c_black, 0);
  draw_face(g, st, f, 0, 0, 6, 1);
  // The target must go back to the page before the surface is drawn, or it would be drawn onto
  // itself.
  g.surface_reset_target();
  g.draw_surface(surf, x, y);
  g.surface_free(surf);
}

// A page of w x h drawn offscreen by `draw` over a gradient from `top` to
// `bottom` and saved as a PNG; false, with a message, when it cannot be.
bool write_page(const ArtCatalogue& art, const std::string& png_path, const char* what, int w, int h, Colour top,
                Colour bottom, const std::function<void(rt::Graphics&)>& draw) {
  SoundBank sounds;
  SdlOptions so;
  so.offscreen = true;
  so.view_w = w;
  so.view_h = h;
  auto sdl = SdlPlatform::create(art, sounds, so);
  if (!sdl) {
    std::cerr << "vpet-headless: the offscreen renderer did not start, no " << what << "\n";
    return false;
  }
  // Draws through the renderer's canvas, so sdl has to stay alive for as long as g is used.
  rt::Graphics g(sdl->canvas(), art);
  sdl->canvas().begin_frame();
  // Top colour on the first two corners and bottom on the last two makes the gradient run
  // vertically.
  g.draw_rectangle_colour(0, 0, w, h, top, top, bottom, bottom, false);
  draw(g);
  sdl->canvas().end_frame();
  // Saved after end_frame(), when the page is complete.
  if (!sdl->save_screenshot(png_path)) {
    std::cerr << "vpet-headless: cannot write " << png_path << "\n";
    return false;
  }
  return true;
}

}  // namespace

bool write_card_face_page(const ArtCatalogue& art, const std::string& png_path) {
  StaticTables st;
  // The tables come first because the card catalogue is built with them.
  init_static_data(st);
  Catalogues cat;
  init_bullet_db(cat, st);
  init_bullet_effect_db(cat);

  // One card of each element (columns) at each rarity (rows), then foils.
  std::vector<std::vector<Face>> rows;
  int variety = 0;
  // Each call also advances variety, so the order of calls decides what a card shows. The third
  // card (variety 2) gets proficiency 2, level 4 and status 2. Level takes the values 0, 2 and 4,
  // in step with the status.
  auto face_of = [&](int id) {
    Face f;
    f.id = id;
    // Stays valid because the catalogue is not changed once it has been filled.
    f.row = &cat.bullet[std::size_t(id)];
    f.proficiency = variety % 5;
    f.level = (variety * 2) % 6;
    f.status = variety % 3 == 0 ? 0 : (variety % 3 == 1 ? 1 : 2);
    f.too_dear = f.row->energy_cost >= 20;
    ++variety;
    return f;
  };
  // Takes the lowest matching id for each element, skipping id 0, foils and unobtainable cards. An
  // element with no card at this rarity leaves no gap: the ones after it move left.
  for (int rarity = 0; rarity <= 4; ++rarity) {
    std::vector<Face> row;
    for (int e = 1; e <= 6; ++e)
      for (int id = 1; id < int(cat.bullet.size()); ++id) {
        const BulletRow& b = cat.bullet[std::size_t(id)];
        if (b.is_unobtainable == 0 && b.is_foil == 0 && int(b.rarity) == rarity && int(b.element_primary) == e) {
          row.push_back(face_of(id));
          break;
        }
      }
    rows.push_back(row);
  }
  std::vector<Face> foils;
  // Up to six foils in id order: three picked by number, then those from 165 on.
  for (int id = 1; id < int(cat.bullet.size()) && foils.size() < 6; ++id)
    if (cat.bullet[std::size_t(id)].is_foil > 0 && (id == 141 || id == 150 || id == 155 || id >= 165)) foils.push_back(face_of(id));
  rows.push_back(foils);

  constexpr int cell_w = 100, cell_h = 126, margin = 24;
  const int page_w = margin * 2 + 6 * cell_w, half_row = 66;
  // Five rarity rows and the foil row make six, since even an empty row is kept, so the page is
  // 648 x 936.
  const int page_h = margin * 2 + int(rows.size()) * cell_h + 2 * half_row;

  return write_page(art, png_path, "card face page", page_w, page_h, make_colour_rgb(56, 62, 96),
                    make_colour_rgb(30, 32, 50), [&](rt::Graphics& g) {
    for (std::size_t r = 0; r < rows.size(); ++r)
      for (std::size_t c = 0; c < rows[r].size(); ++c)
        show_full_face(g, st, rows[r][c], margin + 18 + double(c) * cell_w, margin + double(r) * cell_h);
    // Half-size faces, drawn directly as the game draws them.
    double hx = margin, hy = margin + double(rows.size()) * cell_h;
    for (const auto& row : rows)
      for (const Face& f : row) {
        draw_face(g, st, f, hx, hy, 3, 1);
        hx += 44;
        // Wraps when the next face, taken as 40 wide, would cross the page edge. Starting at 24 in
        // steps of 44, a line holds 14 faces.
        if (hx + 40 > page_w) hx = margin, hy += half_row;
      }
  });
}

bool write_world_map_page(const ArtCatalogue& art, const std::string& png_path) {
  constexpr int tiles = 8, tile = 32, border = 20, side = tiles * tile + 2 * border;
  return write_page(art, png_path, "world map page", side, side, make_colour_rgb(50, 58, 92),
                    make_colour_rgb(50, 58, 92), [&](rt::Graphics& g) {
    // A lake in the middle, a few decorations, and a path of eight points.
    auto water = [](int c, int r) { return (c >= 3 && c <= 5 && r >= 2 && r <= 4) || (c == 4 && r == 5); };
    for (int r = 0; r < tiles; ++r)
      for (int c = 0; c < tiles; ++c) {
        const double x = border + c * tile, y = border + r * tile;
        // Ground goes under every tile, including those the water then covers.
        g.draw_sprite(spr_world_map_tiles, 0, x, y);
        if (water(c, r)) {
          // One bit for each neighbour that is also water: right 1, left 2, below 4, above 8. The
          // lake's top left tile (3, 2) has water right and below, giving frame 5; the tip at (4,
          // 5) has it only above, giving 8. Tiles off the map count as dry.
          const int bits = (water(c + 1, r) ? 1 : 0) + (water(c - 1, r) ? 2 : 0) + (water(c, r + 1) ? 4 : 0) +
                           (water(c, r - 1) ? 8 : 0);
          g.draw_sprite(spr_world_map_water, bits, x, y);
        }
      }
    // Column, row and frame of each decoration.
    const int decorations[][3] = {{0, 0, 3}, {6, 1, 5}, {1, 5, 11}, {7, 6, 2}, {2, 2, 7}, {6, 4, 12}};
    for (const auto& d : decorations)
      g.draw_sprite(spr_world_map_decorations, d[2], border + d[0] * tile, border + d[1] * tile);
    const int points[8][2] = {{1, 7}, {1, 4}, {2, 1}, {5, 0}, {7, 2}, {6, 5}, {4, 7}, {2, 6}};
    // The first three points use the reached icon. The monster below is placed by the fixed
    // indices 2 and 3, the points on either side of this count, so change them together.
    const int reached = 3;
    for (int n = 0; n < 8; ++n) {
      const double x = border + points[n][0] * tile + 16, y = border + points[n][1] * tile + 16;
      g.draw_sprite_ext(spr_icons, reached > n ? 77 : 76, x, y, 4, 4, 0, c_white, 0.9);
    }
    // The monster half way from the last point passed to the next.
    const double mx = border + (points[2][0] + points[3][0]) * tile / 2.0 + 16;
    // Halving the sum of two tile positions gives the midpoint, and 16 moves it to the tile's
    // centre. From (2, 1) to (5, 0) that is (148, 52).
    const double my = border + (points[2][1] + points[3][1]) * tile / 2.0 + 16;
    g.draw_sprite_ext(mon_stage_sheet(4), 0, mx, my + 10, -1, 1, 0, c_white, 1);
  });
}

bool write_device_page(const ArtCatalogue& art, const std::string& png_path) {
  constexpr int dw = 572, dh = 401, gap = 16;
  const int page_w = 2 * dw + 3 * gap, page_h = 2 * dh + 3 * gap;
  return write_page(art, png_path, "device page", page_w, page_h, make_colour_rgb(90, 120, 180),
                    make_colour_rgb(40, 44, 66), [&](rt::Graphics& g) {
    struct Shown {
      int theme;
      Colour tint;
      int wallpaper, monster_sheet, monster_frame;
    };
    const Shown shown[4] = {{0, make_colour_rgb(255, 88, 0), 1, mon_stage_sheet(6), 0},
                            {1, make_colour_rgb(38, 197, 231), 2, mon_stage_sheet(5), 5},
                            {0, make_colour_rgb(191, 229, 255), 4, mon_stage_sheet(4), 10},
                            {1, make_colour_rgb(91, 40, 104), 9, mon_stage_sheet(6), 25}};
    // Left, top, right and bottom of each button, relative to the device's corner.
    const int buttons[8][4] = {{31, 11, 130, 80},   {161, 11, 270, 80},   {301, 11, 410, 80},   {441, 11, 540, 80},
                               {31, 321, 130, 390}, {161, 321, 270, 390}, {301, 321, 410, 390}, {441, 321, 540, 390}};
    for (int i = 0; i < 4; ++i) {
      const Shown& s = shown[i];
      // Integer division gives the row and the remainder the column: device 3 stands at (604,
      // 433).
      const double x = gap + (i % 2) * (dw + gap), y = gap + (i / 2) * (dh + gap);
      const int sheet = ui_theme_sheet(2, s.theme);
      g.draw_sprite(sheet, 0, x, y);
      // The tint applies to this layer alone; frame 0 beneath it and frame 2, drawn last, keep
      // their own colours.
      g.draw_sprite_ext(sheet, 1, x, y, 1, 1, 0, s.tint, 1);
      for (int b = 0; b < 8; ++b) {
        // Dividing by 2.0 keeps half pixels: the first button's centre is 80.5 from the device's
        // left edge.
        const double cx = x + buttons[b][0] + (buttons[b][2] - buttons[b][0]) / 2.0;
        const double cy = y + buttons[b][1] + (buttons[b][3] - buttons[b][1]) / 2.0;
        g.draw_sprite_ext(spr_halo, 0, cx, cy, 0.6, 0.6, 0, c_white, 0.2);
        g.draw_sprite(spr_device_icons, b, cx, cy);
      }
      // The scene: the environment, the monster on its shadow at scale 5.
      const int surf = g.surface_create(510, 180);
      // Without a surface only the scene is left out; the device is still finished.
      if (surf >= 0) {
        g.surface_set_target(surf);
        g.draw_clear_alpha(c_black, 0);
        g.draw_sprite(spr_wallpapers, s.wallpaper, 0, 0);
        g.draw_sprite_ext(spr_shadow, 0, 255, 170, 1, 1, 0, c_white, 1);
        // Two black copies, four pixels to either side on the diagonal, go down before the monster
        // so that they show only around its edges.
        g.draw_sprite_ext(s.monster_sheet, s.monster_frame, 259, 174, 5, 5, 0, c_black, 0.4);
        g.draw_sprite_ext(s.monster_sheet, s.monster_frame, 251, 166, 5, 5, 0, c_black, 0.2);
        g.draw_sprite_ext(s.monster_sheet, s.monster_frame, 255, 170, 5, 5, 0, c_white, 1);
        g.surface_reset_target();
        // The 510 x 180 scene fills y 111 to 291 of the device, clear of the button rows that end
        // at 80 and begin at 321.
        g.draw_surface(surf, x + 31, y + 111);
        g.surface_free(surf);
      }
      g.draw_sprite(sheet, 2, x, y);
    }
  });
}

bool write_ui_page(const ArtCatalogue& art, const std::string& png_path) {
  constexpr int pw = 568, ph = 527, gap = 20;
  const int page_w = 2 * pw + 3 * gap, page_h = ph + 2 * gap + 100;
  return write_page(art, png_path, "UI page", page_w, page_h, make_colour_rgb(120, 130, 150),
                    make_colour_rgb(70, 76, 96), [&](rt::Graphics& g) {
    // The last argument shifts the text down as well as right, despite its name; pressed buttons
    // pass 2. Alignment is put back to left and top afterwards, because it is shared drawing
    // state.
    auto label = [&](double x, double y, const std::string& text, int font, double dx = 0) {
      g.set_font(font);
      g.set_halign(HAlign::center);
      g.set_valign(VAlign::middle);
      g.set_colour(c_black);
      g.draw_text(x + 1 + dx, y + 1 + dx, text);
      g.set_colour(c_white);
      g.draw_text(x + dx, y + dx, text);
      g.set_halign(HAlign::left);
      g.set_valign(VAlign::top);
    };
    for (int look = 0; look < 2; ++look) {
      // The two looks stand side by side, starting at x 20 and 608.
      const double dx = gap + look * (pw + gap), dy = gap;
      g.draw_sprite(ui_theme_sheet(1, look), 0, dx + 3, dy + 3);
      // A menu button in each state, the small, secondary and wide buttons.
      for (int st = 0; st < 3; ++st) {
        const double bx = dx + 285, by = dy + 90 + st * 122;
        g.draw_sprite(ui_theme_sheet(0, look), st, bx, by);
        g.draw_sprite(spr_icons, 30 + st, bx - 135, by);
        label(bx, by, st == 0 ? "Battle" : (st == 1 ? "Training" : "Pressed"), font_large, st == 2 ? 2 : 0);
        // Frame 3 goes on last, over the icon and the label.
        g.draw_sprite(ui_theme_sheet(0, look), 3, bx, by);
      }
      for (int st = 0; st < 3; ++st) {
        g.draw_sprite(ui_theme_sheet(8, look), st, dx + 110 + st * 170, dy + 420);
        label(dx + 110 + st * 170, dy + 420, "Buy", font_bold_16, st == 2 ? 2 : 0);
        g.draw_sprite(ui_theme_sheet(9, look), st, dx + 110 + st * 170, dy + 480);
        label(dx + 110 + st * 170, dy + 480, "reset", font_bold_16, st == 2 ? 2 : 0);
      }
      // The panel's second frame is drawn after the widgets so that it lies over them.
      g.draw_sprite(ui_theme_sheet(1, look), 1, dx + 3, dy + 3);
      // Below the panel: the slot strip with its tiles.
      const double sy = dy + ph + 16;
      g.draw_sprite(ui_theme_sheet(10, look), 0, dx, sy);
      for (int i = 0; i < 7; ++i) {
        // Tile frames by place: 4 for the first, 0 for the next four, then 3 and 2.
        const int f = i == 0 ? 4 : (i == 6 ? 2 : (i == 5 ? 3 : 0));
        const double tx = dx + i * 80 + (look ? 0 : 10);
        g.draw_sprite(ui_theme_sheet(11, look), f, tx, sy);
        // The first five tiles hold a monster, from stage sheets 2, 3, 4, 5 and 2 again, at frames
        // 0, 5, 10, 15 and 20.
        if (i < 5) g.draw_sprite_ext(mon_stage_sheet(2 + i % 4), 5 * i, tx + 35, sy + 62, 1.5, 1.5, 0, c_white, 1);
        if (i == 0) g.draw_sprite(ui_theme_sheet(11, look), 5, tx, sy);
        // Drawn after the monster, and after the first tile's extra frame 5, so it covers both.
        g.draw_sprite(ui_theme_sheet(11, look), 6, tx, sy);
      }
    }
  });
}

}  // namespace vpet
