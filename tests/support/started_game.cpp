/*
 * Passes a GameSetup's choices to a rig before the first world() call reads them, then pins the
 * seed and creates the control, at once or when start() is called.
 */
#include "started_game.h"

namespace vpet {

StartedGame::StartedGame(GameSetup setup) {
  rig.profile = setup.profile;
  rig.host().set_display(setup.display);
  if (setup.saves_in_memory) rig.save_into(memory);
  if (setup.sheets) rig.use_sheets(*setup.sheets);
  if (setup.network) rig.use_network(std::move(setup.network));
  rig.world().rng.pin_fresh_seed(setup.seed);
  if (setup.start_now) start();
}

control& StartedGame::start() {
  if (game_) game_->remove();
  // Emptied before create() fills it; clearing it afterwards would lose the start-up's lines.
  trace.clear();
  game_ = &rig.world().create<control>(0, 0, "instances", ControlOptions{&trace});
  memory.written.clear();
  rig.audio().clear();
  return *game_;
}

void StartedGame::script_irandom(double n, const std::vector<std::uint64_t>& ks) {
  std::vector<std::uint64_t> raw;
  for (auto k : ks) raw.push_back(rt::Random::raw_for_irandom(k, n));
  w().rng.script(raw);
}

}  // namespace vpet
