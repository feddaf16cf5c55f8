// What painting the creatures, foods, environments and the device costs.
// Frames are painted on first use, so these figures are also what the
// first showing of each sheet costs.
#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

#include "art/catalogue.h"
#include "art/sheet_ids.h"

namespace {

using namespace vpet;

void paint_all_frames(benchmark::State& state, std::vector<int> sheets) {
  int frames = 0;
  for (auto _ : state) {
    auto art = make_game_art();
    frames = 0;
    for (int id : sheets) {
      const SheetInfo* info = art->sheet_info(id);
      if (!info) continue;
      for (int f = 0; f < info->frames; ++f, ++frames) benchmark::DoNotOptimize(art->sheet_frame(id, f).px.data());
    }
  }
  state.counters["frames"] = frames;
}

BENCHMARK_CAPTURE(paint_all_frames, creatures, std::vector<int>{spr_mon_stage_2, spr_mon_stage_3, spr_mon_stage_4,
                                                               spr_mon_stage_5, spr_mon_stage_6})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_all_frames, foods, std::vector<int>{spr_foods})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_all_frames, environments, std::vector<int>{spr_wallpapers, spr_wallpaper_shop})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_all_frames, device, std::vector<int>{spr_ui_device_default, spr_ui_device_dark, spr_device_icons,
                                                            spr_lock, spr_alert, spr_lan_badge, spr_halo})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(paint_all_frames, scene_pieces, std::vector<int>{spr_shadow, spr_glow, spr_clock_backdrop, spr_emotes,
                                                                  spr_droppings, spr_broom})
    ->Unit(benchmark::kMillisecond);

// The home screen's first frame needs one environment, one creature's pose,
// the device of one theme with its icons, and the shadow.
void paint_first_home_frame(benchmark::State& state) {
  for (auto _ : state) {
    auto art = make_game_art();
    for (int f = 0; f < 3; ++f) benchmark::DoNotOptimize(art->sheet_frame(spr_ui_device_default, f).px.data());
    for (int f = 0; f < 8; ++f) benchmark::DoNotOptimize(art->sheet_frame(spr_device_icons, f).px.data());
    benchmark::DoNotOptimize(art->sheet_frame(spr_wallpapers, 0).px.data());
    benchmark::DoNotOptimize(art->sheet_frame(spr_mon_stage_6, 0).px.data());
    benchmark::DoNotOptimize(art->sheet_frame(spr_shadow, 0).px.data());
    benchmark::DoNotOptimize(art->sheet_frame(spr_halo, 0).px.data());
  }
}
BENCHMARK(paint_first_home_frame)->Unit(benchmark::kMillisecond);

}  // namespace
