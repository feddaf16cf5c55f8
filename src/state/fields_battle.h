#pragma once

// The fields control keeps for the card battle: src/battle owns them. None
// is saved. The battle's objects keep their own state, so there are none yet.
namespace vpet {

struct BattleFields {};

}  // namespace vpet
