// What painting the card and UI sheets costs. Frames are painted on first
// use and kept, so each iteration paints into a fresh catalogue; making the
// catalogue (registering every sheet) is left out of the time.
#include <benchmark/benchmark.h>

#include <memory>

#include "art/card_art_table.h"
#include "art/catalogue.h"
#include "art/sheet_ids.h"

namespace {

using namespace vpet;

void paint_frames(benchmark::State& state, int sheet, bool first_frames_only) {
  std::int64_t painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto art = make_game_art();
    const SheetInfo* info = art->sheet_info(sheet);
    state.ResumeTiming();
    if (!info) {
      state.SkipWithError("sheet not painted");
      break;
    }
    if (first_frames_only) {
      // A card face needs only each card's first frame.
      for (const CardArtRange& r : card_art_ranges()) {
        benchmark::DoNotOptimize(art->sheet_frame(sheet, r.first_frame).px.data());
        ++painted;
      }
    } else {
      for (int f = 0; f < info->frames; ++f) {
        benchmark::DoNotOptimize(art->sheet_frame(sheet, f).px.data());
        ++painted;
      }
    }
    state.PauseTiming();
    art.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(painted);
}

void BM_PaintSheet(benchmark::State& state) { paint_frames(state, int(state.range(0)), false); }
void BM_PaintCardFacePictures(benchmark::State& state) { paint_frames(state, spr_card_art, true); }

// Every sheet of the cards, the sleeves, the packs and both UI looks.
void BM_PaintAllCardAndUiSheets(benchmark::State& state) {
  std::vector<int> sheets = {spr_card_art, spr_card_frame, spr_rarity, spr_card_effect_icons, spr_card_backs,
                             spr_booster_packs};
  for (int role = 0; role < spr_ui_role_count; ++role)
    for (int look = 0; look < spr_ui_theme_count; ++look)
      if (role != 2) sheets.push_back(ui_theme_sheet(role, look));  // the device is painted with the scene
  std::int64_t painted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto art = make_game_art();
    state.ResumeTiming();
    for (int sheet : sheets)
      if (const SheetInfo* info = art->sheet_info(sheet))
        for (int f = 0; f < info->frames; ++f) {
          benchmark::DoNotOptimize(art->sheet_frame(sheet, f).px.data());
          ++painted;
        }
    state.PauseTiming();
    art.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(painted);
}

}  // namespace

BENCHMARK(BM_PaintSheet)
    ->ArgName("sheet")
    ->Arg(spr_card_art)
    ->Arg(spr_card_frame)
    ->Arg(spr_rarity)
    ->Arg(spr_card_effect_icons)
    ->Arg(spr_card_backs)
    ->Arg(spr_booster_packs)
    ->Arg(spr_ui_menu_button_default)
    ->Arg(spr_ui_panel_portrait_default)
    ->Arg(spr_ui_panel_landscape_dark)
    ->Arg(spr_ui_bar_fill_dark)
    ->Arg(spr_ui_slot_tab_dark)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintCardFacePictures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintAllCardAndUiSheets)->Unit(benchmark::kMillisecond);
