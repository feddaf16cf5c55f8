#pragma once
// An offscreen SDL machine with a few tiny sheets and one sound, for the
// SDL backend's tests.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/image.h"
#include "platform/log.h"
#include "platform/sdl/sdl_platform.h"
#include "platform/sheets.h"
#include "support/log_capture.h"

namespace vpet::sdltest {

// Sheet ids of TinySheets.
inline constexpr int sheet_red_blue = 0;  // 4 x 2: left half red, right half blue; origin top-left
inline constexpr int sheet_white = 1;     // 8 x 8 opaque white; origin top-left
inline constexpr int sheet_bar = 2;       // 8 x 2 opaque white; origin top-left
// 4 x 2 units painted at 3 texels per unit (12 x 6 texels): red on the left
// half, blue on the right, one green texel column at texel x 5 (the last of
// the red half); origin (2, 1) units, its middle.
inline constexpr int sheet_fine = 3;
inline constexpr int fine_density = 3;

class TinySheets : public SheetSource {
 public:
  TinySheets();
  int sheet_count() const override { return int(info_.size()); }
  const SheetInfo* sheet_info(int sheet) const override;
  const Image& sheet_frame(int sheet, int frame) const override;

 private:
  std::vector<SheetInfo> info_;
  std::vector<Image> img_;
};

class TinySounds : public SoundSource {
 public:
  TinySounds();
  int sound_count() const override { return 1; }
  const SoundClip* sound_clip(int id) const override { return id == 0 ? &beep_ : nullptr; }

 private:
  SoundClip beep_;
};

// A fresh folder under the system's temporary directory, removed at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

struct Rgb {
  int r = 0, g = 0, b = 0, a = 0;
};
Rgb rgb_at(const Image& img, int x, int y);

class SdlRig {
 public:
  explicit SdlRig(int view_w = 128, int view_h = 96);
  SdlPlatform& platform() { return *platform_; }
  SdlCanvas& canvas() { return platform_->canvas(); }
  InputState poll();
  // Saves the last frame as a PNG and reads it back.
  Image screenshot();

  TinySheets sheets;
  TinySounds sounds;
  TempDir dir;

 private:
  std::unique_ptr<SdlPlatform> platform_;
};

}  // namespace vpet::sdltest
