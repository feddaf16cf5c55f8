// The environments: one scene picture per environment id (the pet's scene
// backdrop and the battle field) and a small picture of each for the shop.
#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/paint.h"
#include "art/painters.h"
#include "art/scene_paint.h"
#include "art/sheet_ids.h"
#include "art/wallpaper_scenes.h"

namespace vpet {

namespace {

constexpr int scene_scale = 3;

}  // namespace

void add_wallpaper_sheets(ArtCatalogue& art) {
  const int n = art_rows::wallpaper_count;
  art.add_sheet(spr_wallpapers,
                sheet_info_full("spr_wallpapers", n, scene::width * scene_scale, scene::height * scene_scale, 0, 0),
                [](Image& img, int frame) {
                  Image small(scene::width, scene::height);
                  scene::paint_environment(small, frame);
                  img = paint::scale_up(small, scene_scale);
                });
  // The shop shows the small picture itself, framed, with its origin at
  // the top left like the scene's.
  art.add_sheet(spr_wallpaper_shop, sheet_info_full("spr_wallpaper_shop", n, scene::width + 2, scene::height + 2, 0, 0),
                [](Image& img, int frame) {
                  Image small(scene::width, scene::height);
                  scene::paint_environment(small, frame);
                  paint::rect_outline(img, 0, 0, img.w, img.h, paint::pal::ink);
                  paint::blit(img, small, 1, 1);
                });
}

}  // namespace vpet
