#include "dialogs/dialog.h"

#include "dialogs/dialog_stand_in.h"
#include "dialogs/message_dialogs.h"
#include "platform/runtime/ds.h"
#include "state/dialog_requests.h"

namespace vpet {

double draw_dialog(GameState& c, rt::World& w, rt::Map& request) {
  const double type = request.num(dialog_key::type, -1);
  if (type == dialog_message) return draw_message_dialog(c, w, request);
  if (type == dialog_items_received) return draw_items_received_dialog(c, w, request);
  if (type == dialog_stat_increase) return draw_stat_increase_dialog(c, w, request);
  if (type == dialog_food_unlocked) return draw_food_unlocked_dialog(c, w, request);
  return draw_dialog_stand_in(c, w, request);
}

}  // namespace vpet
