/*
 * Lays the frames of one sheet out on a single image for viewing, sized from the sheet's frame
 * count and texel size. Each cell gets its checker first and its frame on top.
 */
#include "art/gallery.h"

#include "art/paint.h"

namespace vpet {

namespace {
constexpr Pixel checker_light = paint::rgb(200, 200, 208);
constexpr Pixel checker_dark = paint::rgb(152, 152, 164);
constexpr Pixel gap_colour = paint::rgb(64, 64, 80);
constexpr int checker_size = 4;
}  // namespace

int contact_sheet_columns(int frames) {
  // Zero or negative counts also give one column, so the caller can divide by it.
  if (frames <= 1) return 1;
  int cols = 1;
  while (cols * cols < frames) ++cols;
  return cols;
}

Image contact_sheet(const SheetSource& sheets, int sheet) {
  const SheetInfo* info = sheets.sheet_info(sheet);
  if (!info) return Image(1, 1, checker_light);
  const int cols = contact_sheet_columns(info->frames);
  // Rounds up so a part-filled last row still fits: 5 frames in 3 columns need (5 + 2) / 3 = 2
  // rows.
  const int rows = (info->frames + cols - 1) / cols;
  // Frames are shown texel for texel, so a finer sheet shows its detail.
  const int fw = info->w * info->density, fh = info->h * info->density;
  Image out(cols * (fw + 1) + 1, rows * (fh + 1) + 1, gap_colour);
  for (int f = 0; f < info->frames; ++f) {
    const int x0 = 1 + (f % cols) * (fw + 1);
    const int y0 = 1 + (f / cols) * (fh + 1);
    for (int y = 0; y < fh; ++y)
      for (int x = 0; x < fw; ++x)
        out.set(x0 + x, y0 + y, ((x / checker_size + y / checker_size) & 1) ? checker_dark : checker_light);
    paint::blit(out, sheets.sheet_frame(sheet, f), x0, y0);
  }
  return out;
}

}  // namespace vpet
