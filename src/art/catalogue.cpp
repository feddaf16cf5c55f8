/*
 * Maps sheet ids to a description, a painter and one image slot per frame. Registration checks
 * sizes, density and bounding box up front, so lookups afterwards test just the id and frame
 * number. A frame request runs the painter when its slot is still empty, then serves the stored
 * image. Failed requests share one fallback image and one set of already reported ids. A sheet has
 * to be registered before its blank frames can be declared.
 */
#include "art/catalogue.h"

#include <algorithm>

#include "art/painters.h"
#include "platform/log.h"

namespace vpet {

SheetInfo sheet_info_full(std::string name, int frames, int w, int h, int xorig, int yorig, int density) {
  SheetInfo s;
  s.name = std::move(name);
  s.frames = frames;
  s.w = w;
  s.h = h;
  s.xorig = xorig;
  s.yorig = yorig;
  s.bbox_left = 0;
  s.bbox_top = 0;
  // Box edges are inclusive: a 572 by 401 sheet gets right 571 and bottom 400.
  s.bbox_right = w - 1;
  s.bbox_bottom = h - 1;
  s.density = density;
  return s;
}

ArtCatalogue::ArtCatalogue() : empty_(1, 1, 0) {}
ArtCatalogue::~ArtCatalogue() = default;

void ArtCatalogue::add_sheet(int id, SheetInfo info, Painter painter) {
  const std::string label = "art: sheet " + std::to_string(id) + " (" + info.name + ")";
  if (sheets_.count(id)) {
    log_line(label + " refused: id already used by " + sheets_.at(id).info.name);
    return;
  }
  if (id <= 0) {
    log_line(label + " refused: sheet ids start at 1");
    return;
  }
  if (info.frames < 1 || info.w < 1 || info.h < 1) {
    log_line(label + " refused: needs at least one frame of at least 1x1");
    return;
  }
  if (info.density < 1 || info.density > max_sheet_density) {
    log_line(label + " refused: density " + std::to_string(info.density) + " is not 1 to " +
             std::to_string(max_sheet_density) + " texels per unit");
    return;
  }
  SheetInfo fixed = info;
  fixed.bbox_left = std::clamp(info.bbox_left, 0, info.w - 1);
  // Clamping from the fixed left edge keeps the box at least one pixel wide: with w 10, left 12
  // and right 5 both become 9.
  fixed.bbox_right = std::clamp(info.bbox_right, fixed.bbox_left, info.w - 1);
  fixed.bbox_top = std::clamp(info.bbox_top, 0, info.h - 1);
  fixed.bbox_bottom = std::clamp(info.bbox_bottom, fixed.bbox_top, info.h - 1);
  if (fixed.bbox_left != info.bbox_left || fixed.bbox_right != info.bbox_right || fixed.bbox_top != info.bbox_top ||
      fixed.bbox_bottom != info.bbox_bottom)
    log_line(label + ": bounding box clamped into the frame");
  Entry e;
  e.info = std::move(fixed);
  e.painter = std::move(painter);
  // Makes null slots, one per frame; the count must already be in e.info.
  e.frames.resize(std::size_t(e.info.frames));
  sheets_.emplace(id, std::move(e));
}

void ArtCatalogue::declare_blank_frames(int id, std::vector<int> frames) {
  auto it = sheets_.find(id);
  if (it == sheets_.end()) {
    log_line("art: blank frames declared for unknown sheet " + std::to_string(id));
    return;
  }
  it->second.blank.insert(frames.begin(), frames.end());
}

// Counts id range, not sheets: ids 3 and 7 alone give 8.
int ArtCatalogue::sheet_count() const { return sheets_.empty() ? 0 : sheets_.rbegin()->first + 1; }

const SheetInfo* ArtCatalogue::sheet_info(int sheet) const {
  auto it = sheets_.find(sheet);
  return it == sheets_.end() ? nullptr : &it->second.info;
}

const Image& ArtCatalogue::sheet_frame(int sheet, int frame) const {
  auto it = sheets_.find(sheet);
  if (it == sheets_.end()) {
    // Both kinds of failed request share this set, so a sheet reported as missing stays quiet
    // about bad frames too.
    if (warned_.insert(sheet).second) log_line("art: no sheet " + std::to_string(sheet));
    return empty_;
  }
  const Entry& e = it->second;
  if (frame < 0 || frame >= e.info.frames) {
    if (warned_.insert(sheet).second)
      log_line("art: frame " + std::to_string(frame) + " outside sheet " + e.info.name + " (" +
               std::to_string(e.info.frames) + " frames)");
    return empty_;
  }
  // A reference to the mutable slot, so this const method can fill the cache.
  auto& slot = e.frames[std::size_t(frame)];
  if (!slot) {
    const int tw = e.info.w * e.info.density, th = e.info.h * e.info.density;
    auto img = std::make_unique<Image>(tw, th, 0);
    if (e.painter) e.painter(*img, frame);
    // The painter could have replaced the whole image, so its size is checked again; 20 by 10
    // units at density 2 must still be 40 by 20 texels.
    if (img->w != tw || img->h != th || img->px.size() != std::size_t(tw) * th) {
      log_line("art: painter of " + e.info.name + " changed the frame size; frame left blank");
      *img = Image(tw, th, 0);
    }
    // Stored only after painting, so a painter that throws leaves the slot null and the next
    // request tries again.
    slot = std::move(img);
  }
  return *slot;
}

std::vector<int> ArtCatalogue::sheet_ids() const {
  std::vector<int> ids;
  ids.reserve(sheets_.size());
  for (const auto& [id, e] : sheets_) ids.push_back(id);
  return ids;
}

// Reports what was declared, not what the pixels hold; an unknown sheet gives false.
bool ArtCatalogue::is_blank_frame(int sheet, int frame) const {
  auto it = sheets_.find(sheet);
  return it != sheets_.end() && it->second.blank.count(frame) != 0;
}

std::unique_ptr<ArtCatalogue> make_game_art() {
  auto art = std::make_unique<ArtCatalogue>();
  // If two of these calls claim the same id, the earlier one keeps it.
  add_basic_sheets(*art);
  add_icon_sheet(*art);
  add_egg_baby_sheet(*art);
  add_world_map_sheets(*art);
  add_monster_sheets(*art);
  add_food_sheet(*art);
  add_wallpaper_sheets(*art);
  add_device_sheets(*art);
  add_device_icon_sheets(*art);
  add_scene_sheets(*art);
  add_card_art_sheet(*art);
  add_card_picture_sheet(*art);
  add_card_face_sheets(*art);
  add_card_effect_icons(*art);
  add_card_back_sheet(*art);
  add_booster_pack_sheet(*art);
  add_ui_theme_sheets(*art);
  add_menu_sheets(*art);
  add_battle_screen_sheets(*art);
  add_explosion_sheets(*art);
  return art;
}

}  // namespace vpet
