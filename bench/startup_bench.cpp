// The whole start-up: building the art catalogue, the game state with its
// catalogues and tables, and the first frames until the game room has drawn
// once (the frames it paints are the sheets it first uses).
#include <benchmark/benchmark.h>

#include <memory>

#include "art/catalogue.h"
#include "platform/calendar/calendar.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"
#include "shell/rooms.h"

namespace {

using namespace vpet;

void BM_StartUpToFirstGameFrame(benchmark::State& state) {
  auto fonts = make_ttf_fonts();
  for (auto _ : state) {
    MemoryFiles files;
    auto art = make_game_art();
    HeadlessMachine machine(*fonts, files, *art, *parse_datetime("2025-01-15 12:00:00"));
    rt::World world(machine.backends());
    world.rng.pin_fresh_seed(3);
    world.set_rooms(game_rooms());
    world.start();
    world.run_frame();  // the preloader hands over; control starts
    world.run_frame();  // the game room's first drawn frame
    // A window paints each frame it is asked to draw; the recording canvas
    // does not, so paint what the first frame drew.
    for (const auto& rec : machine.canvas.sprites())
      benchmark::DoNotOptimize(art->sheet_frame(rec.sheet, rec.frame).px.data());
    benchmark::DoNotOptimize(world.live_count());
  }
}
BENCHMARK(BM_StartUpToFirstGameFrame)->Unit(benchmark::kMillisecond);

void BM_ArtCatalogueOnly(benchmark::State& state) {
  for (auto _ : state) {
    auto art = make_game_art();
    benchmark::DoNotOptimize(art->sheet_count());
  }
}
BENCHMARK(BM_ArtCatalogueOnly)->Unit(benchmark::kMillisecond);

}  // namespace
