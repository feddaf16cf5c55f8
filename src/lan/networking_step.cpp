#include "lan/networking_step.h"

#include "platform/log.h"
#include "platform/runtime/ds.h"
#include "platform/runtime/event.h"

namespace vpet {

// A stand-in until LAN play is written: the event is only noted in the log.
void networking_step(GameState&, rt::World&, const rt::AsyncEvent& e) {
  log_line("lan: networking event of type " + rt::num_to_string(e.data.num("type")) + " not handled yet");
}

}  // namespace vpet
