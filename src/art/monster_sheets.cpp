// The stage sheets: five poses of every species of stages 2 to 6, at the
// frames the species catalogue numbers.
#include <map>
#include <memory>
#include <string>

#include "art/art_tables.h"
#include "art/catalogue.h"
#include "art/monster_paint.h"
#include "art/monster_plan.h"
#include "art/painters.h"
#include "art/sheet_ids.h"

namespace vpet {

void add_monster_sheets(ArtCatalogue& art) {
  for (int stage = art_rows::first_painted_stage; stage <= art_rows::last_painted_stage; ++stage) {
    const monster::FrameSize size = monster::stage_frame_size(stage);
    const int frames = art_rows::poses_per_species * art_rows::stage_species_count(stage);
    const int sheet = mon_stage_sheet(stage);
    SheetInfo info = sheet_info_full("spr_mon_stage_" + std::to_string(stage), frames, size.w, size.h, size.w / 2, size.h);
    // Hit tests use the creature, not the air around it.
    info.bbox_left = 3;
    info.bbox_right = size.w - 4;
    info.bbox_top = 4;
    // The fit of each species, found with its first pose painted and kept
    // by this catalogue for the other four.
    auto fits = std::make_shared<std::map<int, monster::Fit>>();
    art.add_sheet(sheet, info, [stage, fits](Image& img, int frame) {
      const int species = art_rows::species_at_frame(stage, frame);
      if (species < 0) return;
      const monster::Plan plan = monster::plan_species(species);
      auto it = fits->find(species);
      if (it == fits->end()) it = fits->emplace(species, monster::creature_fit(plan, img.w, img.h)).first;
      monster::paint_creature(img, plan, monster::Pose(frame % art_rows::poses_per_species), it->second);
    });
  }
}

}  // namespace vpet
