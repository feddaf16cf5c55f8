#pragma once

#include "platform/runtime/ds.h"

namespace vpet {

// The dialog requests (not saved): the two layers' maps, whose keys are
// named in src/state/dialog_requests.h, whether a dialog is up, and the
// candidates of the card evolution dialog, made when it opens.
struct DialogRequestFields {
  double dialog_screen = 0;  // 1 while a primary dialog is up
  rt::Map dialog_screen_map;   // the primary request
  rt::Map dialog_screen_map2;  // the overlay request
  rt::List temp_factor_list;
  rt::List temp_factor_list2;
};

}  // namespace vpet
