#pragma once

#include "platform/runtime/ds.h"

namespace vpet {

// The two dialog layers and the dropped-items strip (not saved).
struct DialogFields {
  double dialog_screen = 0;  // 1 while a primary dialog is up
  double dialog_screen_fade = 0;
  double dialog_screen_delay_close = 0;
  double dialog_screen_prev = 0;
  rt::Map dialog_screen_map;   // the primary request
  rt::Map dialog_screen_map2;  // the overlay request
  double async_wait_rename_monster = 0;

  // Every grant is recorded here for the strip and the items-received dialog.
  rt::List item_drop_type_list;
  rt::List item_drop_id_list;
  rt::List item_drop_rarity_list;
  double droped_items_x = 0;
  double droped_items_a = 0;
  double droped_item_list_time = 0;

  // The candidates of the card evolution dialog, made when it opens.
  rt::List temp_factor_list;
  rt::List temp_factor_list2;
};

}  // namespace vpet
