#pragma once
#include <string>

#include "platform/image.h"

namespace vpet {

// What the runtime knows of one art sheet: its frames share one size and one
// origin (the point drawn at the instance position) and one bounding box.
//
// Sizes, origins and boxes are in units: a sheet drawn at scale s covers
// s x its units on screen. Most sheets are painted one texel per unit; a
// sheet may declare a finer density, N texels per unit, so that drawn at
// scale N it shows one texel per screen pixel while every size the game
// reads (width, height, origin, box, hit tests) stays what it was.
struct SheetInfo {
  std::string name;
  int frames = 1;
  int w = 1;
  int h = 1;
  int xorig = 0;
  int yorig = 0;
  // Bounding box, in units, inclusive.
  int bbox_left = 0, bbox_top = 0, bbox_right = 0, bbox_bottom = 0;
  // Texels per unit: a frame's picture is w x density by h x density texels.
  int density = 1;
};

// Implemented by the art catalogue; read by the backends and the drawing state.
class SheetSource {
 public:
  virtual ~SheetSource() = default;
  virtual int sheet_count() const = 0;
  // nullptr for an id that is not a sheet.
  virtual const SheetInfo* sheet_info(int sheet) const = 0;
  // The painted texels of one frame (its units times the sheet's density);
  // painted on first use and kept.
  virtual const Image& sheet_frame(int sheet, int frame) const = 0;
};

}  // namespace vpet
