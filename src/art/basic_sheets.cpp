#include "art/catalogue.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

void add_basic_sheets(ArtCatalogue& art) {
  // Stretched and tinted by the game for plain rectangles and particles.
  art.add_sheet(spr_white_pixel, sheet_info_full("spr_white_pixel", 1, 1, 1, 0, 0),
                [](Image& img, int) { img.set(0, 0, pixel_argb(255, 255, 255, 255)); });
}

}  // namespace vpet
