#pragma once
#include <string>

#include "platform/runtime/ds.h"

// The fields the dialogs and full-screen menus write: src/dialogs owns them.
namespace vpet {

// The evolution tree, the deck editor's drag, the card collection's tab,
// the large card's drawing and the tutorial page on show (not saved).
struct DialogsFields {
  rt::List evo_tree_id_list;
  rt::List evo_tree_prob_list;
  double evo_tree_selected_mon_id = -1;
  double evo_tree_current_evo = 0;

  double card_edit_menu_from_deck = 0;  // slot + 1 the dragged card came from, 0 the pool
  double card_col_menu_tab = 0;
  double card_detail_surf = -1;
  double card_detail_surf_id = -1;

  std::string menu_tutorial_string;
  double menu_tutorial_image_index = 0;
  double menu_tutorial_steps = 0;
};

}  // namespace vpet
