// What painting every frame of every sheet costs, all at once and sheet by
// sheet. Frames are painted on first use, so this is the whole bill that a
// run would pay if it showed everything; start-up itself only registers the
// painters. Each iteration paints into a fresh catalogue; making it is left
// out of the time.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "art/catalogue.h"
#include "art/sheet_ids.h"

namespace {

using namespace vpet;

std::int64_t paint_sheet(const ArtCatalogue& art, int id) {
  const SheetInfo* info = art.sheet_info(id);
  if (!info) return 0;
  for (int f = 0; f < info->frames; ++f) benchmark::DoNotOptimize(art.sheet_frame(id, f).px.data());
  return info->frames;
}

void BM_PaintEverySheet(benchmark::State& state) {
  std::int64_t painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto art = make_game_art();
    state.ResumeTiming();
    for (int id : art->sheet_ids()) painted += paint_sheet(*art, id);
    state.PauseTiming();
    art.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(painted);
}
BENCHMARK(BM_PaintEverySheet)->Unit(benchmark::kMillisecond);

// One sheet, every frame: the sheets that a screen shows first or whole.
void BM_PaintOneSheet(benchmark::State& state) {
  const int id = int(state.range(0));
  std::int64_t painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto art = make_game_art();
    state.ResumeTiming();
    painted += paint_sheet(*art, id);
    state.PauseTiming();
    art.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(painted);
}
BENCHMARK(BM_PaintOneSheet)
    ->ArgName("sheet")
    ->Arg(spr_icons)
    ->Arg(spr_card_frame)
    ->Arg(spr_rarity)
    ->Arg(spr_card_art)
    ->Arg(spr_card_picture)
    ->Arg(spr_ui_device_default)
    ->Arg(spr_ui_device_dark)
    ->Arg(spr_ui_panel_portrait_default)
    ->Arg(spr_ui_panel_landscape_dark)
    ->Arg(spr_ui_menu_button_default)
    ->Arg(spr_ui_small_button_dark)
    ->Arg(spr_mon_stage_4)
    ->Arg(spr_mon_stage_5)
    ->Arg(spr_mon_stage_6)
    ->Unit(benchmark::kMillisecond);

}  // namespace
