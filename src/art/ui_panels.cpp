// Panels of both looks: the menu panel (portrait and landscape, background
// and the frame drawn over the menu), the frame behind a bar's history
// graph, and the monster-slot strip with its tiles.
#include <algorithm>
#include <string>

#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/ui_sheets.h"
#include "art/ui_theme.h"

namespace vpet::ui_art {

using namespace paint;

namespace {

std::string sheet_name(const char* role, int look) { return std::string("spr_ui_") + role + (look ? "_dark" : "_default"); }

// --- Menu panel --------------------------------------------------------------------

void paint_menu_panel(Image& img, int look, int frame) {
  const Theme& t = theme(look);
  Image half((img.w + 1) / 2, (img.h + 1) / 2);
  paint_panel(half, t, 8, frame == 0);
  place_doubled(img, half);
}

// --- Graph frame ---------------------------------------------------------------------
// Drawn at the bar's position after the bar: its box holds the graph above
// the bar (the graph is drawn over it) and leaves the bar itself clear.
constexpr int graph_w = 290, graph_h = 110, graph_xorig = 7, graph_yorig = 112;

void paint_graph_frame(Image& img, int look) {
  const Theme& t = theme(look);
  Image half(graph_w / 2, graph_h / 2);
  paint_panel(half, t, 5, false);
  for (int y = 4; y < half.h - 4; ++y)
    for (int x = 4; x < half.w - 4; ++x) {
      Pixel c = t.track;
      // Guide lines at a quarter, half and three quarters of the maximum.
      const int from_foot = half.h - 4 - y;
      if (from_foot > 0 && from_foot % 10 == 0 && x % 3 != 0) c = with_alpha(t.neon ? t.edge : pal::white, 60);
      half.set(x, y, c);
    }
  place_doubled(img, half);
}

// --- Slot strip and tiles ----------------------------------------------------------------

constexpr int strip_w = 570, strip_h = 72;

void paint_slot_bar(Image& img, int look) {
  const Theme& t = theme(look);
  Image half(strip_w / 2, strip_h / 2);
  paint_panel(half, t, 6, true);
  place_doubled(img, half);
}

// Tiles are 70 wide in the default look, spaced 10 apart, and 80 wide in
// the dark look, where they join into one strip.
int tile_w(int look) { return look ? 80 : 70; }
constexpr int tile_h = 71;

void paint_slot_tab(Image& img, int look, int frame) {
  const Theme& t = theme(look);
  Image half(tile_w(look) / 2, (tile_h + 1) / 2);
  const int r = look ? 2 : 5;
  switch (frame) {
    case 0:  // a plain occupied slot
    case 3:  // the last slot
      paint_button(half, t, t.quiet, t.quiet_low, ButtonState::normal, r);
      if (frame == 3)
        for (int y = 4; y < half.h - 5; y += 3) half.set(half.w - 3, y, t.neon ? t.edge : t.rim);
      break;
    case 2: {  // the free slot a new monster can take
      paint_button(half, t, shade(t.quiet, -0.25), shade(t.quiet_low, -0.25), ButtonState::normal, r);
      const int cx = half.w / 2, cy = half.h / 2 - 1;
      fill_rect(half, cx - 6, cy - 1, 13, 3, with_alpha(pal::white, 170));
      fill_rect(half, cx - 1, cy - 6, 3, 13, with_alpha(pal::white, 170));
      break;
    }
    case 4:  // the first slot, and the active one
      paint_button(half, t, t.button, t.button_low, ButtonState::hover, r);
      break;
    case 5: {  // the marker over the active slot, tinted with the device colour in the dark look
      const Pixel c = look ? pal::white : pal::gold_light;
      for (int x = 2; x < half.w - 2; ++x)
        for (int y : {0, 1, half.h - 2, half.h - 1}) half.set(x, y, c);
      for (int y = 0; y < half.h; ++y)
        for (int x : {0, 1, half.w - 2, half.w - 1})
          if (y > 1 && y < half.h - 2) half.set(x, y, c);
      fill_polygon(half, {{half.w / 2.0 - 3, 0}, {half.w / 2.0 + 3, 0}, {half.w / 2.0, 3.5}}, c);
      break;
    }
    case 6:  // a sheen over the species icon
      paint_button_sheen(half, t, r);
      for (int x = r; x < half.w - r; ++x) half.set(x, half.h - 4, rgba(255, 255, 255, 40));
      break;
    default: break;  // frame 1: no slot draws it
  }
  place_doubled(img, half);
}

}  // namespace

void add_ui_panels(ArtCatalogue& art) {
  for (int look = 0; look < 2; ++look) {
    art.add_sheet(ui_theme_sheet(1, look), sheet_info_full(sheet_name("panel_portrait", look), 2, 568, 527, 0, 0),
                  [look](Image& img, int frame) { paint_menu_panel(img, look, frame); });
    art.add_sheet(ui_theme_sheet(3, look), sheet_info_full(sheet_name("panel_landscape", look), 2, 438, 568, 0, 0),
                  [look](Image& img, int frame) { paint_menu_panel(img, look, frame); });
    art.add_sheet(ui_theme_sheet(4, look),
                  sheet_info_full(sheet_name("graph_frame", look), 1, graph_w, graph_h, graph_xorig, graph_yorig),
                  [look](Image& img, int) { paint_graph_frame(img, look); });
    art.add_sheet(ui_theme_sheet(10, look), sheet_info_full(sheet_name("slot_bar", look), 1, strip_w, strip_h, 0, 0),
                  [look](Image& img, int) { paint_slot_bar(img, look); });
    art.add_sheet(ui_theme_sheet(11, look), sheet_info_full(sheet_name("slot_tab", look), 7, tile_w(look), tile_h, 0, 0),
                  [look](Image& img, int frame) { paint_slot_tab(img, look, frame); });
    art.declare_blank_frames(ui_theme_sheet(11, look), {1});
  }
}

}  // namespace vpet::ui_art
