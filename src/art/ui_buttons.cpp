// The buttons of both looks: the menu panel's large button, the small, the
// secondary and the wide button (normal, hover, pressed, and for the large
// two a sheen over the label), and the sub-menu tab.
#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/ui_sheets.h"
#include "art/ui_theme.h"

namespace vpet::ui_art {

using namespace paint;

namespace {

struct ButtonKind {
  int role;
  const char* name;
  int w, h;       // full size
  int radius;     // at half size
  bool sheen;     // has the fourth frame
  int colours;    // 0 plain, 1 main action, 2 quiet
};

constexpr ButtonKind kinds[] = {
    {0, "menu_button", 380, 112, 8, true, 0},
    {8, "small_button", 150, 56, 5, false, 0},
    {9, "secondary_button", 170, 60, 5, false, 2},
    {12, "wide_button", 260, 76, 6, true, 1},
};

void paint_kind(Image& img, const ButtonKind& k, int look, int frame) {
  const Theme& t = theme(look);
  Image half((k.w + 1) / 2, (k.h + 1) / 2);
  if (frame == 3) {
    paint_button_sheen(half, t, k.radius);
  } else {
    const Pixel face = k.colours == 1 ? t.action : (k.colours == 2 ? t.quiet : t.button);
    const Pixel low = k.colours == 1 ? t.action_low : (k.colours == 2 ? t.quiet_low : t.button_low);
    paint_button(half, t, face, low, ButtonState(frame), k.radius);
  }
  place_doubled(img, half);
}

constexpr int tab_w = 107, tab_h = 73;

void paint_tab(Image& img, int look, int frame) {
  const Theme& t = theme(look);
  // Painted taller than the tab and cut, so that its foot is open where it
  // meets the panel below.
  Image half((tab_w + 1) / 2, (tab_h + 1) / 2 + 6);
  if (frame == 0) {
    paint_button(half, t, t.quiet, t.quiet_low, ButtonState::normal, 5);
  } else {
    // Selected: a bright edge and a bar along the foot, over the tab's icon.
    paint_button_sheen(half, t, 5);
    const Pixel edge = t.neon ? t.edge : pal::gold_light;
    for (int x = 3; x < half.w - 3; ++x) {
      half.set(x, half.h - 9, edge);
      half.set(x, half.h - 8, edge);
      half.set(x, 1, with_alpha(edge, 200));
    }
    for (int y = 3; y < half.h - 9; ++y) {
      half.set(1, y, with_alpha(edge, 160));
      half.set(half.w - 2, y, with_alpha(edge, 160));
    }
  }
  Image cut((tab_w + 1) / 2, (tab_h + 1) / 2);
  blit(cut, half, 0, 0);
  place_doubled(img, cut);
}

}  // namespace

void add_ui_buttons(ArtCatalogue& art) {
  for (const ButtonKind& k : kinds)
    for (int look = 0; look < 2; ++look) {
      const std::string name = std::string("spr_ui_") + k.name + (look ? "_dark" : "_default");
      art.add_sheet(ui_theme_sheet(k.role, look), sheet_info_full(name, k.sheen ? 4 : 3, k.w, k.h, k.w / 2, k.h / 2),
                    [k, look](Image& img, int frame) { paint_kind(img, k, look, frame); });
    }
  for (int look = 0; look < 2; ++look)
    art.add_sheet(ui_theme_sheet(13, look),
                  sheet_info_full(look ? "spr_ui_sub_menu_tab_dark" : "spr_ui_sub_menu_tab_default", 2, tab_w, tab_h, 0, 0),
                  [look](Image& img, int frame) { paint_tab(img, look, frame); });
}

}  // namespace vpet::ui_art
