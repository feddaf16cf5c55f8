#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/image.h"
#include "platform/sheets.h"

namespace vpet {

// Paints one frame of a sheet into `img`, which arrives cleared to
// transparent at the sheet's frame size in texels (its units times its
// density).
using Painter = std::function<void(Image& img, int frame)>;

// A sheet description whose bounding box is the whole frame; sizes and
// origin in units, painted at `density` texels per unit.
SheetInfo sheet_info_full(std::string name, int frames, int w, int h, int xorig, int yorig, int density = 1);

// The densest a sheet may be painted.
inline constexpr int max_sheet_density = 16;

// Every art sheet of the game by its fixed id (art/sheet_ids.h). Frames are
// painted on first request and kept, so start-up only pays for registering.
class ArtCatalogue : public SheetSource {
 public:
  ArtCatalogue();
  ~ArtCatalogue() override;
  ArtCatalogue(const ArtCatalogue&) = delete;
  ArtCatalogue& operator=(const ArtCatalogue&) = delete;

  // Registers a sheet. The description is checked: a sheet needs at least one
  // frame of at least 1x1 at a density of 1 to max_sheet_density, and a
  // bounding box outside the frame is clamped into it with a log line. An id already taken is refused with a log line,
  // so two painters can never fight over one id.
  void add_sheet(int id, SheetInfo info, Painter painter);
  // Frames that are empty on purpose (a frame the game draws as "nothing").
  void declare_blank_frames(int id, std::vector<int> frames);

  // One past the highest registered id, so that ids 0 .. count - 1 can be
  // walked (ids with no sheet answer nullptr).
  int sheet_count() const override;
  const SheetInfo* sheet_info(int sheet) const override;
  // An unknown sheet or a frame outside the sheet gives a 1x1 transparent
  // image and one log line per sheet.
  const Image& sheet_frame(int sheet, int frame) const override;

  bool has_sheet(int sheet) const { return sheets_.count(sheet) != 0; }
  // The registered ids in increasing order.
  std::vector<int> sheet_ids() const;
  bool is_blank_frame(int sheet, int frame) const;

 private:
  struct Entry {
    SheetInfo info;
    Painter painter;
    std::set<int> blank;
    mutable std::vector<std::unique_ptr<Image>> frames;
  };
  std::map<int, Entry> sheets_;
  Image empty_;
  mutable std::set<int> warned_;
};

// The catalogue with every sheet the game has painters for.
std::unique_ptr<ArtCatalogue> make_game_art();

}  // namespace vpet
