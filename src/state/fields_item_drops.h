#pragma once

#include "platform/runtime/ds.h"

namespace vpet {

// Every item grant is recorded here for the dropped-items strip and the
// items-received dialog (not saved): three parallel lists and the time the
// strip has left.
struct ItemDropFields {
  rt::List item_drop_type_list;
  rt::List item_drop_id_list;
  rt::List item_drop_rarity_list;
  double droped_item_list_time = 0;
};

}  // namespace vpet
