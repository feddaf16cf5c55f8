// The runtime's per-frame cost on the recording backend: one step of a few
// idle instances, a frame of 200 sprites, typed searches among many
// instances of other types, and a screen's worth of measured texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/calendar/clocks.h"
#include "platform/files.h"
#include "platform/headless/headless_machine.h"
#include "platform/runtime/world.h"
#include "platform/sdl/fonts.h"

namespace {

using namespace vpet;

// One 32 x 32 sheet of 8 frames.
class OneSheet : public SheetSource {
 public:
  int sheet_count() const override { return 1; }
  const SheetInfo* sheet_info(int sheet) const override { return sheet == 0 ? &info_ : nullptr; }
  const Image& sheet_frame(int, int) const override { return frame_; }

 private:
  SheetInfo info_{"bench", 8, 32, 32, 16, 16, 0, 0, 31, 31};
  Image frame_{32, 32};
};

struct Machine {
  std::unique_ptr<TtfFonts> fonts = make_ttf_fonts();
  MemoryFiles files;
  OneSheet sheets;
  HeadlessMachine machine{*fonts, files, sheets, ManualClock().now()};
  RecordingCanvas& canvas = machine.canvas;
  std::unique_ptr<rt::World> world = std::make_unique<rt::World>(machine.backends());
};

class Idle : public rt::Object {
 public:
  void step() override {}
  void draw() override {}
};

void BM_EmptyStep(benchmark::State& state) {
  Machine m;
  for (int i = 0; i < 8; ++i) m.world->create<Idle>(0, 0, "instances");
  for (auto _ : state) m.world->run_frame();
}
BENCHMARK(BM_EmptyStep);

// 200 instances drawn by the default draw: the draw pass's ordering and the
// sheet lookups included.
void BM_Frame200Sprites(benchmark::State& state) {
  Machine m;
  for (int i = 0; i < 200; ++i) {
    rt::Object& o = m.world->create<rt::Object>(i % 20 * 30, i / 20 * 30, "instances");
    o.sprite_index = 0;
    o.image_speed = 0.25;
    o.depth = i % 7;
  }
  for (auto _ : state) m.world->run_frame();
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Frame200Sprites);

// The drawing front end alone: 200 sprite calls between begin and end of a frame.
void BM_Graphics200Sprites(benchmark::State& state) {
  Machine m;
  rt::Graphics& g = m.world->gfx;
  for (auto _ : state) {
    m.canvas.begin_frame();
    for (int i = 0; i < 200; ++i) g.draw_sprite_ext(0, (i % 80) * 0.1, i, i, 2, 2, 0, c_white, 1);
    m.canvas.end_frame();
  }
  state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_Graphics200Sprites);

// A battle's projectile: each step it finds its nearest fellow and counts
// the fellows within reach, as projectiles look for their owner and their
// neighbours.
class Shot : public rt::Object {
 public:
  void step() override {
    rt::World& w = world();
    const Shot* near = w.nearest<Shot>(x + 1, y);
    int close = 0;
    w.for_each<Shot>([&](const Shot& s) {
      if ((s.x - x) * (s.x - x) + (s.y - y) * (s.y - y) < 900) ++close;
    });
    benchmark::DoNotOptimize(near);
    benchmark::DoNotOptimize(close);
  }
  void draw() override {}
};

// Instances of another type that the searches above must not pay for.
class Bystander : public rt::Object {
 public:
  void draw() override {}
};

void make_shots_among_bystanders(rt::World& w, int bystanders) {
  for (int i = 0; i < bystanders / 2; ++i) w.create<Bystander>(i % 100, i / 100, "instances");
  for (int i = 0; i < 100; ++i) w.create<Shot>(i % 10 * 20, i / 10 * 20, "bullet_layer");
  for (int i = bystanders / 2; i < bystanders; ++i) w.create<Bystander>(i % 100, i / 100, "instances");
}

// The searches alone: the step of each of 100 shots (a nearest and a
// for-each over its own type), with 0, 1000 or 10000 bystanders alive.
void BM_TypedSearchesAmongOthers(benchmark::State& state) {
  Machine m;
  make_shots_among_bystanders(*m.world, int(state.range(0)));
  std::vector<Shot*> shots;
  m.world->for_each<Shot>([&](Shot& s) { shots.push_back(&s); });
  for (auto _ : state)
    for (Shot* s : shots) s->step();
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_TypedSearchesAmongOthers)->Arg(0)->Arg(1000)->Arg(10000);

// A whole frame of the same world: the step, draw and GUI passes still
// visit every instance once, so this grows with the bystanders by that much.
void BM_FrameOfTypedSearchesAmongOthers(benchmark::State& state) {
  Machine m;
  make_shots_among_bystanders(*m.world, int(state.range(0)));
  for (auto _ : state) m.world->run_frame();
}
BENCHMARK(BM_FrameOfTypedSearchesAmongOthers)->Arg(0)->Arg(1000)->Arg(10000);

// A screen's worth of texts: 40 distinct labels, each measured for its width
// and height every frame in the font set of the game, as widgets centre them.
void BM_MeasureScreenTexts(benchmark::State& state) {
  Machine m;
  rt::Graphics& g = m.world->gfx;
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i)
    texts.push_back("Label " + std::to_string(i) + (i % 3 == 0 ? " with a longer tail" : "") +
                    (i % 5 == 0 ? "\nand a second line" : ""));
  for (auto _ : state)
    for (std::size_t i = 0; i < texts.size(); ++i) {
      g.set_font(int(i % font_count));
      benchmark::DoNotOptimize(g.string_width(texts[i]));
      benchmark::DoNotOptimize(g.string_height(texts[i]));
    }
  state.SetItemsProcessed(state.iterations() * 40);
}
BENCHMARK(BM_MeasureScreenTexts);

// A dialog's paragraphs wrapped to a width: the wrap measures every
// candidate line, so a cached width saves the most here.
void BM_MeasureWrappedParagraphs(benchmark::State& state) {
  Machine m;
  rt::Graphics& g = m.world->gfx;
  const std::vector<std::string> paragraphs = {
      "Your pet looks hungry. Feed it before the day ends or it will lose a heart.",
      "The battle is over. Every card you played comes back to your deck, and the medals go to your collection.",
      "A new week has started: the world map has changed and new opponents wait in the far corners.",
      "Are you sure you want to leave? The battle counts as lost.",
  };
  g.set_font(font_normal_12);
  for (auto _ : state)
    for (const std::string& p : paragraphs) {
      benchmark::DoNotOptimize(g.string_width_ext(p, -1, 240));
      benchmark::DoNotOptimize(g.string_height_ext(p, -1, 240));
    }
  state.SetItemsProcessed(state.iterations() * std::int64_t(paragraphs.size()));
}
BENCHMARK(BM_MeasureWrappedParagraphs);

}  // namespace
