#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/sheet_ids.h"
#include "support/catalogue_fixture.h"

// The painters keep their own copy of the catalogue numbers they draw from;
// these tests catch the copy drifting from the catalogues, and a row that
// names a picture the art does not have.
namespace vpet {
namespace {

class ArtTables : public ::testing::Test {
 protected:
  test::BuiltTables t;
};

TEST_F(ArtTables, SpeciesCopyMatchesTheSpeciesCatalogue) {
  ASSERT_EQ(t.cat.mon.size(), std::size_t(art_rows::species_count));
  for (int id = 0; id < art_rows::species_count; ++id) {
    const MonRow& m = t.cat.mon[std::size_t(id)];
    const art_rows::Species& s = art_rows::species[std::size_t(id)];
    EXPECT_EQ(s.stage, m.evo_stage) << "species " << id;
    EXPECT_EQ(s.element_primary, m.element_primary) << "species " << id;
    EXPECT_EQ(s.element_secondary, m.element_secondary) << "species " << id;
    EXPECT_EQ(art_rows::species_first_frame(id), m.first_frame) << "species " << id;
    EXPECT_EQ(mon_stage_sheet(s.stage), m.sprite) << "species " << id;
  }
}

TEST_F(ArtTables, FoodCopyMatchesTheFoodCatalogue) {
  ASSERT_EQ(t.cat.food.size(), std::size_t(art_rows::food_count));
  const std::vector<double> unlocks(std::size_t(art_rows::food_count), 0);
  for (int id = 0; id < art_rows::food_count; ++id) {
    const FoodRow& f = t.cat.food[std::size_t(id)];
    const art_rows::Food& a = art_rows::foods[std::size_t(id)];
    EXPECT_EQ(a.rarity, f.rarity) << "food " << id;
    EXPECT_EQ(art_rows::frames_per_food * id, f.first_frame) << "food " << id;
    // The picture takes the element the food details name first.
    const auto d = get_food_details(t.cat, unlocks, id, 0, 1);
    const int element = d[0] == food_detail_element ? int(d[1]) + 1 : 0;
    EXPECT_EQ(a.element, element) << "food " << id;
  }
}

TEST_F(ArtTables, WallpaperCopyMatchesTheEnvironmentCatalogue) {
  ASSERT_EQ(t.cat.wallpaper.size(), std::size_t(art_rows::wallpaper_count));
  for (int id = 0; id < art_rows::wallpaper_count; ++id) {
    const art_rows::Wallpaper& w = art_rows::wallpapers[std::size_t(id)];
    EXPECT_EQ(w.element_first, get_wallpaper_element(t.cat, id, 0)) << "environment " << id;
    EXPECT_EQ(w.element_second, get_wallpaper_element(t.cat, id, 1)) << "environment " << id;
    EXPECT_EQ(w.rarity, t.cat.wallpaper[std::size_t(id)].rarity) << "environment " << id;
    EXPECT_EQ(id, t.cat.wallpaper[std::size_t(id)].first_frame) << "environment " << id;
  }
}

TEST_F(ArtTables, DeviceButtonCopyMatchesTheButtonTable) {
  for (int row = 0; row < art_rows::device_button_count; ++row) {
    const auto& b = art_rows::device_buttons[std::size_t(row)];
    const auto& pos = t.st.setion2_button_pos[std::size_t(row)];
    EXPECT_EQ(b.x1, pos[0]) << "button " << row;
    EXPECT_EQ(b.y1, pos[1]) << "button " << row;
    EXPECT_EQ(b.x2, pos[2]) << "button " << row;
    EXPECT_EQ(b.y2, pos[3]) << "button " << row;
  }
  // The scene button is the picture the device frames.
  const auto& scene = t.st.setion2_button_pos[std::size_t(device_button_scene)];
  EXPECT_EQ(art_rows::device_scene_x, scene[0]);
  EXPECT_EQ(art_rows::device_scene_y, scene[1]);
}

// Every picture a catalogue row names must exist: a species, food or
// environment without one would show as nothing in the scene.
class CataloguePictures : public ArtTables {
 protected:
  std::unique_ptr<ArtCatalogue> art = make_game_art();

  // The frames a row needs lie inside a registered sheet.
  void expect_frames(int sheet, double first, int count, const char* what, int id) {
    const SheetInfo* info = art->sheet_info(sheet);
    ASSERT_NE(info, nullptr) << what << " " << id << " names sheet " << sheet << ", which is not painted";
    EXPECT_GE(first, 0) << what << " " << id;
    EXPECT_LE(first + count, info->frames) << what << " " << id << " needs frames past the end of " << info->name;
  }
};

TEST_F(CataloguePictures, EverySpeciesHasItsFivePoses) {
  for (int id = 0; id < int(t.cat.mon.size()); ++id) {
    const MonRow& m = t.cat.mon[std::size_t(id)];
    // The egg owns eight frames (rocking and hatching), the others five poses.
    expect_frames(int(m.sprite), m.first_frame, m.evo_stage == evo_egg ? 8 : 5, "species", id);
  }
}

TEST_F(CataloguePictures, StageSheetsHoldExactlyTheirSpecies) {
  for (int stage = art_rows::first_painted_stage; stage <= art_rows::last_painted_stage; ++stage) {
    int species = 0;
    for (const MonRow& m : t.cat.mon) species += m.evo_stage == stage;
    const SheetInfo* info = art->sheet_info(mon_stage_sheet(stage));
    ASSERT_NE(info, nullptr) << "stage " << stage;
    EXPECT_EQ(info->frames, 5 * species) << "stage " << stage;
  }
}

TEST_F(CataloguePictures, EveryFoodHasItsFourBiteStates) {
  for (int id = 0; id < int(t.cat.food.size()); ++id)
    expect_frames(spr_foods, t.cat.food[std::size_t(id)].first_frame, 4, "food", id);
}

TEST_F(CataloguePictures, EveryEnvironmentHasAScenePictureAndAShopPicture) {
  for (int id = 0; id < int(t.cat.wallpaper.size()); ++id) {
    expect_frames(spr_wallpapers, t.cat.wallpaper[std::size_t(id)].first_frame, 1, "environment", id);
    expect_frames(spr_wallpaper_shop, t.cat.wallpaper[std::size_t(id)].first_frame, 1, "environment", id);
  }
  // The scene composes the wallpaper over its whole 510 by 180 picture.
  const SheetInfo* scene = art->sheet_info(spr_wallpapers);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->w, 510);
  EXPECT_EQ(scene->h, 180);
  EXPECT_EQ(scene->xorig, 0);
  EXPECT_EQ(scene->yorig, 0);
}

TEST_F(CataloguePictures, DeviceOfEachThemeHasBodyTintedPartAndOverlay) {
  for (int theme = 0; theme < ui_theme_count; ++theme) {
    const int sheet = t.st.UI_theme_sprites[std::size_t(ui_device)][std::size_t(theme)];
    expect_frames(sheet, 0, 3, "device theme", theme);
  }
}

TEST_F(CataloguePictures, SceneSheetsHoldTheFramesTheSceneSelects) {
  struct Need {
    int sheet;
    int frames;
    const char* what;
  };
  // Emotes: the mood emotes are even frames up to 26 (craving) with their
  // blink partner; droppings: two blink frames for each of the two kinds.
  const Need needs[] = {
      {spr_emotes, 28, "emotes"},      {spr_droppings, 4, "droppings"},       {spr_broom, 1, "broom"},
      {spr_shadow, 1, "shadow"},       {spr_clock_backdrop, 1, "clock backdrop"}, {spr_glow, 1, "glow"},
      {spr_halo, 1, "halo"},           {spr_device_icons, 8, "device icons"},  {spr_lock, 1, "lock"},
      {spr_alert, 1, "alert"},         {spr_lan_badge, 1, "LAN badge"},
  };
  for (const Need& n : needs) expect_frames(n.sheet, 0, n.frames, n.what, 0);
}

}  // namespace
}  // namespace vpet
