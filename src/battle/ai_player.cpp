#include "battle/ai_player.h"

namespace vpet {

void pAI::create() {
  setup_player(*this);
  AI = 1;
}

}  // namespace vpet
