/*
 * Builds a game machine without a window and owns its parts for the life of a test. The
 * constructor makes the folder, clock, files, fonts and canvas. The first world() call hands
 * pointers to them to a new world, which run_frames then drives, so a replacement for saves,
 * sheets, network or profile counts only when set before that call.
 */
#include "headless_rig.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

#include "platform/calendar/calendar.h"

namespace vpet {

namespace {
std::string make_temp_dir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vpet-test-XXXXXX").string();
  // Never fall back to a shared folder: a test must not see another's saves.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary save folder from " + pattern);
  return pattern;
}
}  // namespace

HeadlessRig::HeadlessRig() : HeadlessRig(Profile{}, nullptr) {}

HeadlessRig::HeadlessRig(Profile p, const SheetSource* sheets)
    : profile(p), dir_(make_temp_dir()), clock_(date_create_datetime(2025, 1, 15, 12, 0, 0)) {
  files_ = std::make_unique<DiskFiles>(dir_);
  fonts_ = make_ttf_fonts();
  canvas_ = std::make_unique<RecordingCanvas>(*fonts_);
  sheets_ = sheets ? sheets : &fake_;
}

HeadlessRig::~HeadlessRig() {
  // The world goes first: its instances' destroy operations may still use the machine.
  world_.reset();
  std::error_code ec;
  // The error_code overload reports a failed removal without throwing, since an exception leaving
  // a destructor would end the program.
  std::filesystem::remove_all(dir_, ec);
}

rt::World& HeadlessRig::world() {
  if (!world_) {
    rt::Backends b;
    b.canvas = canvas_.get();
    b.input = &input_;
    b.audio = &audio_;
    b.clock = &clock_;
    b.files = save_files_ ? save_files_ : files_.get();
    b.host = &host_;
    b.online = &online_;
    b.sheets = sheets_;
    b.profile = profile;
    if (make_network_) network_ = make_network_(clock_);
    b.network = network_.get();
    world_ = std::make_unique<rt::World>(b);
  }
  return *world_;
}

void HeadlessRig::run_frames(int n) {
  rt::World& w = world();
  for (int i = 0; i < n; ++i) {
    // The clock moves first, so the first frame already sees 1/60 s, and 60 frames make one
    // second.
    clock_.advance_seconds(1.0 / 60.0);
    w.run_frame();
  }
}

}  // namespace vpet
