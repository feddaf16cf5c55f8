#pragma once
#include <map>
#include <memory>
#include <vector>

#include "platform/sheets.h"

namespace vpet {

// A few sheets of known sizes, for tests that do not need the painted art.
// Frames are transparent images of the sheet's size in texels.
class FakeSheets : public SheetSource {
 public:
  // Sheet ids of the default set.
  static constexpr int four_frames = 0;  // 32 x 32, 4 frames, origin at the centre
  static constexpr int one_frame = 1;    // 16 x 16, 1 frame, origin at the top-left
  static constexpr int tall = 2;         // 24 x 48, 8 frames, origin at the bottom centre

  FakeSheets();
  // Adds or replaces a sheet; its bounding box is the whole frame unless set.
  void add(int id, SheetInfo info);
  static SheetInfo info(int frames, int w, int h, int xorig = 0, int yorig = 0);

  int sheet_count() const override;
  const SheetInfo* sheet_info(int sheet) const override;
  const Image& sheet_frame(int sheet, int frame) const override;

 private:
  std::map<int, SheetInfo> sheets_;
  mutable std::map<int, std::unique_ptr<Image>> images_;
  Image empty_{1, 1};
};

}  // namespace vpet
