#pragma once
#include <cstdint>
#include <vector>

#include "platform/colour.h"

namespace vpet {

// A plain RGBA picture in memory (0xAARRGGBB, row-major, not premultiplied).
struct Image {
  int w = 0;
  int h = 0;
  std::vector<Pixel> px;

  Image() = default;
  Image(int width, int height, Pixel fill = 0) : w(width), h(height), px(std::size_t(width) * height, fill) {}
  bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  Pixel at(int x, int y) const { return in(x, y) ? px[std::size_t(y) * w + x] : 0; }
  void set(int x, int y, Pixel p) {
    if (in(x, y)) px[std::size_t(y) * w + x] = p;
  }
};

}  // namespace vpet
