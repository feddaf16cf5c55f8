#pragma once
#include <vector>

namespace vpet {

// Cached drawings, made on demand and tested before use; -1 = none.
struct SurfaceFields {
  double section1_surf = -1;
  double section2_surf = -1;
  double all_sections_surface = -1;
  double all_sections_surface_redraw = 1;
  double dialog_surface = -1;
  double graph1_surf = -1;
  double graph2_surf = -1;
  double graph3_surf = -1;
  std::vector<double> card_surface;  // one small card face per card, sized at start-up
  double card_detail_surf = -1;
  double card_detail_surf_id = -1;
};

}  // namespace vpet
