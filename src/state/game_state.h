#pragma once

#include "state/catalogues.h"
#include "state/fields_2048.h"
#include "state/fields_competitions.h"
#include "state/fields_dialog.h"
#include "state/fields_economy.h"
#include "state/fields_lan.h"
#include "state/fields_layout.h"
#include "state/fields_monster.h"
#include "state/fields_monster_derived.h"
#include "state/fields_online.h"
#include "state/fields_progress.h"
#include "state/fields_saves.h"
#include "state/fields_scene.h"
#include "state/fields_screen.h"
#include "state/fields_settings.h"
#include "state/fields_slots.h"
#include "state/fields_statistics.h"
#include "state/fields_surfaces.h"
#include "state/fields_time.h"
#include "state/fields_unlocks.h"
#include "state/fields_versions.h"
#include "state/fields_world_map.h"
#include "state/static_tables.h"

namespace vpet {

// The whole game state as plain data: every field group, the static tables
// and the catalogues, composed so the fields stay flat (`gs.money`). It
// holds no object of the runtime; `control` (src/shell/control.h) is the
// object that carries it. Free functions take it, or the narrowest group
// they need, and the world when they need the machine.
struct GameState : VersionFields,
                   EconomyFields,
                   UnlockFields,
                   SlotFields,
                   CompetitionFields,
                   WorldMapFields,
                   Game2048Fields,
                   SettingsFields,
                   ProgressFields,
                   TimeKeepingFields,
                   StatisticsFields,
                   SaveBookkeepingFields,
                   OnlineFields,
                   LanFields,
                   ScreenFields,
                   DialogFields,
                   LayoutFields,
                   SurfaceFields,
                   MonsterRecord,
                   MonsterDerivedFields,
                   MonsterSceneFields,
                   StaticTables,
                   Catalogues {};

}  // namespace vpet
