#include "battle/battle_sync.h"

#include "platform/runtime/object.h"
#include "state/game_state.h"

namespace vpet {

void sync_object_data(GameState& gs, const std::string& kind, const rt::Object& inst, int mode) {
  gs.battle_stand_in_calls.push_back("sync_object_data " + kind + " " + std::to_string(inst.id()) + " " +
                                     (mode == sync_mode_init ? "init" : std::to_string(mode)));
}

}  // namespace vpet
