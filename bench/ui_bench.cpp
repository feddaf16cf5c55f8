// What the toolkit costs a frame: 30 pixel bursts of 50 pixels stepped and
// drawn, a screen of 40 labelled buttons, and card faces shown from their
// cache (against composing them every time), on the recording backend and
// through the SDL software renderer offscreen.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "art/sound_bank.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "platform/sdl/sdl_platform.h"
#include "shell/control.h"
#include "ui/buttons.h"
#include "ui/card_face.h"
#include "ui/pixel_explosion.h"

namespace {

using namespace vpet;

// A started game on the recording backend, or drawing through the SDL
// software renderer when `sdl` is set.
struct Machine {
  explicit Machine(bool sdl = false) {
    if (sdl) {
      SdlOptions o;
      o.offscreen = true;
      platform = SdlPlatform::create(*art, sounds, o);
    }
    world = std::make_unique<rt::World>(machine.backends(Profile{}, platform ? &platform->canvas() : nullptr));
    world->rng.pin_fresh_seed(5);
    game = &world->create<control>(0, 0, "instances");
  }
  Canvas& canvas() { return world->gfx.canvas(); }
  // The renderer queues its drawing; showing the frame makes it draw it.
  void show() {
    if (platform) platform->present();
  }

  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  std::unique_ptr<ArtCatalogue> art = make_game_art();
  SoundBank sounds;
  HeadlessMachine machine{*fonts, files, *art, date_create_datetime(2025, 1, 15, 12, 0, 0)};
  std::unique_ptr<SdlPlatform> platform;
  std::unique_ptr<rt::World> world;
  control* game = nullptr;
};

// 30 bursts of 50 pixels that live for the whole run, each frame stepped
// (moved, curved, pulled down) and drawn.
void bursts(benchmark::State& state, bool sdl) {
  Machine m(sdl);
  if (sdl && !m.platform) {
    state.SkipWithError("the offscreen renderer did not start");
    return;
  }
  for (int i = 0; i < 30; ++i) {
    pixel_explosion& e = create_pixel_explosion(*m.game, *m.world, 40 + (i % 6) * 100, 100 + (i / 6) * 150, 3, 90,
                                                -1, 1, 50, 4, 0, c_orange, 1e9, 0.01, 0.05);
    e.fade_time = 120;
  }
  m.world->run_frame();  // the pixels are born
  for (auto _ : state) {
    m.world->run_frame();
    m.show();
  }
  state.SetItemsProcessed(state.iterations() * 30 * 50);
}
void BM_Frame30BurstsOf50Pixels(benchmark::State& state) { bursts(state, false); }
void BM_Frame30BurstsOf50PixelsSdl(benchmark::State& state) { bursts(state, true); }
BENCHMARK(BM_Frame30BurstsOf50Pixels);
// What showing an empty frame costs the renderer, to set the others against.
void BM_EmptyFrameSdl(benchmark::State& state) {
  Machine m(true);
  if (!m.platform) {
    state.SkipWithError("the offscreen renderer did not start");
    return;
  }
  for (auto _ : state) {
    m.canvas().begin_frame();
    m.canvas().end_frame();
    m.show();
  }
}
BENCHMARK(BM_EmptyFrameSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame30BurstsOf50PixelsSdl)->Unit(benchmark::kMicrosecond);

// A screen of 40 sprite buttons with labels, the pointer held on one.
void BM_Screen40ButtonsWithTexts(benchmark::State& state) {
  Machine m;
  const std::string labels[4] = {"Buy", "Sell all", "Give to a friend", "Back"};
  rt::World& w = *m.world;
  w.input.touch[0] = Touch{true, false, false, 150, 130};
  for (auto _ : state) {
    m.canvas().begin_frame();
    for (int i = 0; i < 40; ++i)
      benchmark::DoNotOptimize(draw_button_ext(*m.game, w, 150 + (i % 4) * 140, 130 + (i / 4) * 90,
                                               spr_ui_small_button_default, labels[i % 4], 0, 0, 0, 1));
    m.canvas().end_frame();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_Screen40ButtonsWithTexts);

// 40 full faces a frame, as a deck editor shows them: from the cache, or
// composed anew every time (the cache freed before each).
void faces(benchmark::State& state, bool sdl, bool cached) {
  Machine m(sdl);
  if (sdl && !m.platform) {
    state.SkipWithError("the offscreen renderer did not start");
    return;
  }
  rt::World& w = *m.world;
  control& c = *m.game;
  for (auto _ : state) {
    m.canvas().begin_frame();
    for (int i = 0; i < 40; ++i) {
      const double card = 1 + i;
      if (!cached) free_card_face(c, w, card);
      benchmark::DoNotOptimize(
          draw_card(c, w, card, 10 + (i % 8) * 70, 10 + (i / 8) * 120, card_face_full, 1, true, true, -1, -1));
    }
    m.canvas().end_frame();
    m.show();
  }
  state.SetItemsProcessed(state.iterations() * 40);
}
void BM_CardFacesFromCache(benchmark::State& state) { faces(state, false, true); }
void BM_CardFacesComposed(benchmark::State& state) { faces(state, false, false); }
void BM_CardFacesFromCacheSdl(benchmark::State& state) { faces(state, true, true); }
void BM_CardFacesComposedSdl(benchmark::State& state) { faces(state, true, false); }
BENCHMARK(BM_CardFacesFromCache);
BENCHMARK(BM_CardFacesComposed);
BENCHMARK(BM_CardFacesFromCacheSdl)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardFacesComposedSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
