/*
 * Keeps sheets by id and makes a sheet's image when a frame of it is first asked for; all its
 * frames share that image.
 */
#include "fake_sheets.h"

namespace vpet {

SheetInfo FakeSheets::info(int frames, int w, int h, int xorig, int yorig) {
  SheetInfo i;
  i.frames = frames;
  i.w = w;
  i.h = h;
  i.xorig = xorig;
  i.yorig = yorig;
  // The box's edges are inclusive: a width of 32 gives 31.
  i.bbox_right = w - 1;
  i.bbox_bottom = h - 1;
  return i;
}

FakeSheets::FakeSheets() {
  add(four_frames, info(4, 32, 32, 16, 16));
  add(one_frame, info(1, 16, 16));
  add(tall, info(8, 24, 48, 12, 48));
}

void FakeSheets::add(int id, SheetInfo i) {
  if (i.name.empty()) i.name = "fake_" + std::to_string(id);
  sheets_[id] = std::move(i);
  // The cached image has the old size; a reference to it ends here.
  images_.erase(id);
}

// One past the highest id, gaps included.
int FakeSheets::sheet_count() const { return sheets_.empty() ? 0 : sheets_.rbegin()->first + 1; }

const SheetInfo* FakeSheets::sheet_info(int sheet) const {
  auto it = sheets_.find(sheet);
  return it == sheets_.end() ? nullptr : &it->second;
}

const Image& FakeSheets::sheet_frame(int sheet, int /*frame*/) const {
  const SheetInfo* i = sheet_info(sheet);
  if (!i) return empty_;
  auto& img = images_[sheet];
  if (!img) img = std::make_unique<Image>(i->w * i->density, i->h * i->density);
  return *img;
}

}  // namespace vpet
