#pragma once
#include <cstdint>
#include <set>
#include <unordered_map>

#include "platform/sheets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace vpet::sdl {

// One texture per painted sheet frame, uploaded on its first draw and kept
// until the device is reset.
class SheetTextures {
 public:
  SheetTextures(SDL_Renderer* r, const SheetSource& sheets) : r_(r), sheets_(sheets) {}
  ~SheetTextures();
  SheetTextures(const SheetTextures&) = delete;
  SheetTextures& operator=(const SheetTextures&) = delete;

  // nullptr for a sheet or frame that is not there (logged once per sheet).
  SDL_Texture* frame(int sheet, int frame);
  const SheetInfo* info(int sheet) const { return sheets_.sheet_info(sheet); }
  void clear();

 private:
  SDL_Renderer* r_;
  const SheetSource& sheets_;
  std::unordered_map<std::uint64_t, SDL_Texture*> tex_;
  std::set<int> logged_;
};

}  // namespace vpet::sdl
