#pragma once
#include <string>

#include "platform/image.h"

namespace vpet {

// What the runtime knows of one art sheet: its frames share one size and one
// origin (the point drawn at the instance position) and one bounding box.
struct SheetInfo {
  std::string name;
  int frames = 1;
  int w = 1;
  int h = 1;
  int xorig = 0;
  int yorig = 0;
  // Bounding box, in frame pixels, inclusive.
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
};

// Implemented by the art catalogue; read by the backends and the drawing state.
class SheetSource {
 public:
  virtual ~SheetSource() = default;
  virtual int sheet_count() const = 0;
  // nullptr for an id that is not a sheet.
  virtual const SheetInfo* sheet_info(int sheet) const = 0;
  // The painted pixels of one frame; painted on first use and kept.
  virtual const Image& sheet_frame(int sheet, int frame) const = 0;
};

}  // namespace vpet
