#pragma once
#include <functional>
#include <memory>
#include <string>

#include "fake_sheets.h"
#include "platform/calendar/clocks.h"
#include "platform/disk_files.h"
#include "platform/headless/fixed_host.h"
#include "platform/headless/recording_audio.h"
#include "platform/headless/recording_canvas.h"
#include "platform/headless/recording_online.h"
#include "platform/headless/scripted_input.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"

namespace vpet {

// A whole game machine with no window: a set clock (starting at Wednesday
// 15 January 2025, 12:00:00, monotonic 0), a save folder in a fresh
// temporary directory (removed with the rig), the recording canvas measuring
// text with the real fonts, scripted input, recorded sound, a fixed host and
// a few fake sheets (or the art a test passes). The world is made on the
// first call to world(), so a test can set the profile before that.
//
//   HeadlessRig rig;
//   rig.profile.device = DeviceKind::android;
//   auto& w = rig.world();
class HeadlessRig {
 public:
  HeadlessRig();
  explicit HeadlessRig(Profile p, const SheetSource* sheets = nullptr);
  ~HeadlessRig();
  HeadlessRig(const HeadlessRig&) = delete;
  HeadlessRig& operator=(const HeadlessRig&) = delete;

  // Read when the world is made; later changes go to world().profile.
  Profile profile{};
  // Saves into `f` (which must outlive the rig) in place of the temporary
  // folder; read when the world is made.
  void save_into(Files& f) { save_files_ = &f; }
  // Draws with `sheets` (which must outlive the rig) in place of the fake
  // sheets; read when the world is made.
  void use_sheets(const SheetSource& sheets) { sheets_ = &sheets; }

  // Gives the world a network made by `make` on the rig's clock (an
  // in-memory one, or real sockets kept on loopback) in place of none;
  // read when the world is made.
  using NetworkMaker = std::function<std::unique_ptr<Network>(const Clock&)>;
  void use_network(NetworkMaker make) { make_network_ = std::move(make); }
  // The network made for the world; nullptr while it has none.
  Network* network() { return network_.get(); }

  rt::World& world();
  bool has_world() const { return world_ != nullptr; }

  // Advances the clock by a step (1/60 s) and runs one frame, n times.
  void run_frames(int n = 1);

  ManualClock& clock() { return clock_; }
  DiskFiles& files() { return *files_; }
  const std::string& save_dir() const { return dir_; }
  RecordingCanvas& canvas() { return *canvas_; }
  ScriptedInput& input() { return input_; }
  RecordingAudio& audio() { return audio_; }
  FixedHost& host() { return host_; }
  RecordingOnline& online() { return online_; }
  TtfFonts& fonts() { return *fonts_; }
  const SheetSource& sheets() const { return *sheets_; }
  // The default sheets, used unless the rig was given others.
  FakeSheets& fake_sheets() { return fake_; }

 private:
  std::string dir_;
  ManualClock clock_;
  std::unique_ptr<DiskFiles> files_;
  std::unique_ptr<TtfFonts> fonts_;
  std::unique_ptr<RecordingCanvas> canvas_;
  ScriptedInput input_;
  RecordingAudio audio_;
  FixedHost host_;
  RecordingOnline online_;
  FakeSheets fake_;
  const SheetSource* sheets_ = nullptr;
  Files* save_files_ = nullptr;
  NetworkMaker make_network_;
  std::unique_ptr<Network> network_;  // outlives the world
  std::unique_ptr<rt::World> world_;
};

}  // namespace vpet

using vpet::HeadlessRig;
