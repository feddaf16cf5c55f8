#pragma once
#include <string>
#include <vector>

#include "platform/runtime/object.h"
#include "shell/online_service.h"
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

// What a Control is made with; everything is optional.
struct ControlOptions {
  // The online games service; nullptr uses the desktop stand-in, which is
  // never signed in. Must outlive the Control.
  OnlineService* online = nullptr;
  // When set, the start-up appends a short name for each step and each
  // builder it runs, in order.
  std::vector<std::string>* startup_trace = nullptr;
};

// The one game-state object. It holds nearly all of the game's state as
// plain fields, grouped by subsystem in the base structs; every other part
// of the game reads and writes them directly (`control.money`). Its
// creation runs the start-up.
class Control : public rt::Object,
                public VersionFields,
                public EconomyFields,
                public UnlockFields,
                public SlotFields,
                public CompetitionFields,
                public WorldMapFields,
                public Game2048Fields,
                public SettingsFields,
                public ProgressFields,
                public TimeKeepingFields,
                public StatisticsFields,
                public SaveBookkeepingFields,
                public OnlineFields,
                public LanFields,
                public ScreenFields,
                public DialogFields,
                public LayoutFields,
                public SurfaceFields,
                public MonsterRecord,
                public MonsterDerivedFields,
                public MonsterSceneFields,
                public StaticTables,
                public Catalogues {
 public:
  explicit Control(ControlOptions options = {});

  void create() override;
  void step() override;
  void draw() override;
  void draw_gui() override;

  OnlineService& online() { return *online_; }
  const OnlineService& online() const { return *online_; }
  std::vector<std::string>* startup_trace() const { return trace_; }

 private:
  DesktopOnlineService desktop_online_;
  OnlineService* online_;
  std::vector<std::string>* trace_;
};

}  // namespace vpet
