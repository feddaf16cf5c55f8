/*
 * Builds what the SDL tests draw and play with: sheets painted in code, a short square wave, a
 * throwaway folder and an offscreen platform created over them. A screenshot is saved as a PNG in
 * that folder and loaded again, so tests judge pixels that went through the file. Set-up failures
 * throw, while a failed screenshot records a test failure and yields an empty image.
 */
#include "sdl_rig.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/sdl/png_file.h"

namespace vpet::sdltest {

TinySheets::TinySheets() {
  // Info and image are appended together, so one id indexes both vectors, and the order of the
  // calls below must match the sheet constants in the header.
  auto add = [this](int w, int h, auto paint) {
    SheetInfo i;
    i.name = "tiny" + std::to_string(info_.size());
    i.w = w;
    i.h = h;
    i.bbox_right = w - 1;
    i.bbox_bottom = h - 1;
    info_.push_back(i);
    Image img(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) img.set(x, y, paint(x, y));
    img_.push_back(std::move(img));
  };
  add(4, 2, [](int x, int) { return x < 2 ? pixel_argb(255, 255, 0, 0) : pixel_argb(255, 0, 0, 255); });
  add(8, 8, [](int, int) { return pixel_argb(255, 255, 255, 255); });
  add(8, 2, [](int, int) { return pixel_argb(255, 255, 255, 255); });
  add(4 * fine_density, 2 * fine_density, [](int x, int) {
    if (x == 5) return pixel_argb(255, 0, 255, 0);
    return x < 6 ? pixel_argb(255, 255, 0, 0) : pixel_argb(255, 0, 0, 255);
  });
  // The helper recorded the texel size, 12 x 6. The size, origin and bounding box are restated in
  // units here, while the image keeps its texels.
  SheetInfo& fine = info_.back();
  fine.w = 4, fine.h = 2, fine.xorig = 2, fine.yorig = 1, fine.density = fine_density;
  fine.bbox_right = 3, fine.bbox_bottom = 1;
}

const SheetInfo* TinySheets::sheet_info(int sheet) const {
  return sheet >= 0 && sheet < int(info_.size()) ? &info_[std::size_t(sheet)] : nullptr;
}

const Image& TinySheets::sheet_frame(int sheet, int) const { return img_.at(std::size_t(sheet)); }

TinySounds::TinySounds() {
  // The sign flips after every 50 samples, starting low.
  for (int i = 0; i < 441; ++i) beep_.samples.push_back((i / 50) % 2 ? 8000 : -8000);
}

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "vpet-sdl-XXXXXX").string();
  char* made = mkdtemp(tmpl.data());
  if (!made) throw std::runtime_error("cannot make a temporary folder");
  path_ = made;
}

TempDir::~TempDir() {
  // The overload with an error code does not throw on a failed removal, which would end the
  // program from a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

Rgb rgb_at(const Image& img, int x, int y) {
  Pixel p = img.at(x, y);
  return Rgb{int((p >> 16) & 255), int((p >> 8) & 255), int(p & 255), int(p >> 24)};
}

SdlRig::SdlRig(int view_w, int view_h) {
  SdlOptions o;
  o.offscreen = true;
  o.view_w = view_w;
  o.view_h = view_h;
  platform_ = SdlPlatform::create(sheets, sounds, o);
  if (!platform_) throw std::runtime_error("the offscreen SDL platform did not start");
}

InputState SdlRig::poll() {
  InputState s;
  platform_->input().poll(s);
  return s;
}

Image SdlRig::screenshot() {
  std::string path = dir.file("shot.png");
  EXPECT_TRUE(platform_->save_screenshot(path));
  auto img = load_png(path);
  EXPECT_TRUE(img.has_value());
  return img ? *img : Image{};
}

}  // namespace vpet::sdltest
