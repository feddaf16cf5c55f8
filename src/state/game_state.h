#pragma once

#include "state/catalogues.h"
#include "state/fields_battle.h"
#include "state/fields_competitions.h"
#include "state/fields_dialog_requests.h"
#include "state/fields_dialogs.h"
#include "state/fields_economy.h"
#include "state/fields_home.h"
#include "state/fields_item_drops.h"
#include "state/fields_lan.h"
#include "state/fields_monster.h"
#include "state/fields_pet.h"
#include "state/fields_progress.h"
#include "state/fields_saves.h"
#include "state/fields_settings.h"
#include "state/fields_shell.h"
#include "state/fields_slots.h"
#include "state/fields_statistics.h"
#include "state/fields_time.h"
#include "state/fields_training.h"
#include "state/fields_ui.h"
#include "state/fields_unlocks.h"
#include "state/fields_versions.h"
#include "state/static_tables.h"

namespace vpet {

// The whole game state as plain data: every field group, the static tables
// and the catalogues, composed so the fields stay flat (`gs.money`). It
// holds no object of the runtime; `control` (src/shell/control.h) is the
// object that carries it. Free functions take it, or the narrowest group
// they need, and the world when they need the machine.
//
// Each group belongs to the one folder whose code writes it: the records
// and requests of this folder (fields_*.h named for what they keep), and
// one header for each folder above (fields_pet.h, fields_lan.h,
// fields_ui.h, fields_battle.h, fields_training.h, fields_home.h,
// fields_dialogs.h, fields_shell.h).
struct GameState :
    // src/state: the saved records, the dialog requests, the item grants.
    VersionFields, EconomyFields, UnlockFields, SlotFields, CompetitionFields, SettingsFields, ProgressFields,
    TimeKeepingFields, StatisticsFields, SaveBookkeepingFields, MonsterRecord, DialogRequestFields,
    ItemDropFields,
    // src/pet and src/lan.
    MonsterDerivedFields, PetSceneFields, DailyContentFields, WorldMapFields, LanFields,
    // src/ui, src/battle, src/training, src/home, src/dialogs.
    UiFields, BattleFields, TrainingFields, HomeFields, HomeSceneFields, DialogsFields,
    // src/shell.
    ScreenStateFields, RoutingFields, MainLoopFields, FrameFields, ScrollFields, LayoutFields, ShellSceneFields,
    OnlineFields,
    // Read-only after the start-up.
    StaticTables, Catalogues {};

}  // namespace vpet
