// Steps, creation, removal and ids.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/runtime_fakes.h"

using namespace rtfake;
using vpet::rt::Object;
using vpet::rt::World;

namespace {

// Keeps, in order, the entries that end in `op`: "a.step" is 6 characters and ".step" 5, so the
// comparison starts at 1. The size check comes first because a shorter entry would make the
// unsigned subtraction wrap round; an entry equal to `op` is dropped too.
std::vector<std::string> only(const std::vector<std::string>& trace, const std::string& op) {
  std::vector<std::string> out;
  for (const auto& t : trace)
    if (t.size() > op.size() && t.compare(t.size() - op.size(), op.size(), op) == 0) out.push_back(t);
  return out;
}

using Trace = std::vector<std::string>;

}  // namespace

TEST(WorldSteps, InstancesStepInCreationOrder) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  make_probe(w, trace, "a");
  Probe& b = make_probe(w, trace, "b");
  make_probe(w, trace, "c");
  w.run_frame();
  EXPECT_EQ(only(trace, ".step"), (Trace{"a.step", "b.step", "c.step"}));

  // A removal does not disturb the order of the others; a newcomer goes last.
  b.remove();
  // "d" is created after the removal and must not take b's old place in the order. Two frames
  // follow, so the order is checked both in the frame after the removal and in the one after that.
  make_probe(w, trace, "d");
  trace.clear();
  w.run_frame();
  w.run_frame();
  EXPECT_EQ(only(trace, ".step"), (Trace{"a.step", "c.step", "d.step", "a.step", "c.step", "d.step"}));
}

TEST(WorldSteps, InstanceCreatedDuringAStepFirstStepsInTheNextFrameButDrawsInThisOne) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  a.on_step = [&](Probe& self) {
    make_probe(self.world(), trace, "child");
    // The hook clears itself, so only the first frame creates a child.
    self.on_step = nullptr;
  };
  make_probe(w, trace, "b");
  w.run_frame();
  // The child's create runs inside a's step, before b steps. The step pass does not take the child
  // in, but the draw pass, which starts after all the steps, does. The gui entries form a third
  // pass after the last draw.
  EXPECT_EQ(trace, (Trace{"a.create", "b.create", "a.step", "child.create", "b.step", "a.draw", "b.draw", "child.draw",
                          "a.gui", "b.gui", "child.gui"}));
  trace.clear();
  w.run_frame();
  EXPECT_EQ(only(trace, ".step"), (Trace{"a.step", "b.step", "child.step"}));
}

TEST(WorldSteps, CreateRunsAtOnceWithIdAndPositionAlreadySet) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  std::int64_t seen_id = -1;
  bool found_itself = false;
  // The hook runs inside `make_probe`, before the reference `p` is bound, so it has to work
  // through `self`. Looking itself up by id there shows that the world registers an instance
  // before its create runs.
  Probe& p = make_probe(w, trace, "p", "bullet_layer", [&](Probe& self) {
    seen_id = self.id();
    found_itself = self.world().find(self.id()) == &self;
  });
  EXPECT_EQ(trace, (Trace{"p.create"}));
  EXPECT_GT(seen_id, 0);
  EXPECT_EQ(seen_id, p.id());
  EXPECT_TRUE(found_itself);
  EXPECT_EQ(p.layer(), "bullet_layer");
  EXPECT_EQ(p.x, 0);

  double seen[4] = {};
  make_probe(w, trace, "q");  // at (0, 0); the next one is placed before its create runs
  struct Placed : Probe {
    Placed(Trace& t, double* out) : Probe(t, "placed"), out_(out) {}
    // Copies the position as create sees it. The constructor is given only the trace and the
    // array, so 12.5 and -4 must have been set by the world between construction and create.
    void create() override { out_[0] = x, out_[1] = y, out_[2] = xstart, out_[3] = ystart; }
    double* out_;
  };
  w.create<Placed>(12.5, -4, "instances", trace, seen);
  EXPECT_EQ(seen[0], 12.5);
  EXPECT_EQ(seen[1], -4);
  EXPECT_EQ(seen[2], 12.5);
  EXPECT_EQ(seen[3], -4);
}

TEST(WorldSteps, IdsAreAboveZeroAndNeverReused) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  std::vector<std::int64_t> ids;
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 3; ++i) ids.push_back(make_probe(w, trace, "p").id());
    // Each round empties the world and runs a frame before the next one creates, so an id taken
    // from a freed instance would show up as a repeat.
    w.remove_all<Probe>();
    w.run_frame();  // frees the removed instances
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    EXPECT_GT(ids[i], 0);
    if (i > 0) {
      // Each id is above the one before it, which makes all nine distinct.
      EXPECT_GT(ids[i], ids[i - 1]);
    }
  }
  EXPECT_EQ(w.find(0), nullptr);
  EXPECT_FALSE(w.exists(ids.front()));
  EXPECT_FALSE(w.exists(-1));
}

TEST(WorldSteps, TwoWorldsCountTheirOwnIds) {
  // The first world has already given out two ids when the second creates its first instance, so
  // the 1 expected below holds only if each world has its own counter.
  Rig one, two;
  Trace trace;
  make_probe(one.world(), trace, "a");
  make_probe(one.world(), trace, "b");
  EXPECT_EQ(make_probe(two.world(), trace, "c").id(), 1);
  EXPECT_EQ(one.world().live_count(), 2u);
  EXPECT_EQ(two.world().live_count(), 1u);
}

// A second type for the typed queries to tell apart. Being derived from Probe, it also counts as a
// Probe.
struct Other : Probe {
  using Probe::Probe;
};

TEST(WorldRemoval, RemovedInstanceIsGoneAtOnceAndTakesNoFurtherPartInTheFrame) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  int freed = 0;
  Probe& a = make_probe(w, trace, "a");
  auto& b = w.create<Other>(0, 0, "instances", trace, "b");
  b.freed = &freed;
  const auto bid = b.id();
  // All start as true, so a query that never ran fails the test just like one that still found b.
  bool seen_inside[5] = {true, true, true, true, true};
  a.on_step = [&](Probe& self) {
    // b is created after a and has not stepped yet in this frame; every query below must miss it
    // as soon as this call returns.
    b.remove();
    World& ww = self.world();
    seen_inside[0] = ww.exists(bid);
    seen_inside[1] = ww.count<Other>() != 0;
    seen_inside[2] = ww.first<Other>() != nullptr;
    bool visited = false;
    ww.for_each<Other>([&](Other&) { visited = true; });
    seen_inside[3] = visited;
    seen_inside[4] = ww.find<Other>(bid) != nullptr;
    // Its memory stays until the frame ends: touching it here is safe.
    EXPECT_EQ(freed, 0);
    EXPECT_TRUE(b.removed());
    self.on_step = nullptr;
  };
  w.run_frame();
  // "b.destroy" follows "a.step" because destroy runs inside `remove()`. There is no step, draw or
  // gui entry for b.
  EXPECT_EQ(trace, (Trace{"a.create", "b.create", "a.step", "b.destroy", "a.draw", "a.gui"}));
  for (bool s : seen_inside) EXPECT_FALSE(s);
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(w.live_count(), 1u);
}

TEST(WorldRemoval, DestroyRunsOnceEvenWhenRemovedAgain) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  // The instance must already count as removed when its destroy runs, or this nested call would
  // run destroy again. With the two calls below that makes three removals and one "a.destroy".
  // Both come before `run_frame()`, which frees the instance.
  a.on_destroy = [](Probe& self) { self.remove(); };  // a destroy that removes itself again
  a.remove();
  a.remove();
  w.run_frame();
  EXPECT_EQ(trace, (Trace{"a.create", "a.destroy"}));
}

TEST(WorldRemoval, InstanceRemovedLaterInTheStepPassIsNotStepped) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& first = make_probe(w, trace, "first");
  Probe& last = make_probe(w, trace, "last");
  // `first` steps before `last`, so the removal hits an instance the running pass has yet to
  // reach.
  first.on_step = [&](Probe&) { last.remove(); };
  w.run_frame();
  EXPECT_EQ(only(trace, ".step"), (Trace{"first.step"}));
}

TEST(WorldRemoval, InstanceThatRemovesItselfInItsStepDoesNotMoveOrDraw) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  a.speed = 5;
  a.on_step = [](Probe& self) { self.remove(); };
  double x_after = -1;
  Probe& b = make_probe(w, trace, "b");
  // b was created after a, so it reads a.x once a's step is over. As `x_after` starts at -1, the 0
  // expected below must really have been read.
  b.on_step = [&](Probe&) { x_after = a.x; };  // `a` is still in memory until the frame ends
  w.run_frame();
  EXPECT_EQ(x_after, 0);
  EXPECT_EQ(only(trace, ".draw"), Trace{"b.draw"});
}

TEST(WorldRemoval, RemoveIfAndRemoveAllTouchOnlyTheirType) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  for (int i = 0; i < 4; ++i) {
    Probe& p = make_probe(w, trace, "p" + std::to_string(i));
    p.x = i;
  }
  for (int i = 0; i < 2; ++i) w.create<Other>(0, 0, "instances", trace, "o" + std::to_string(i));
  // The range picks p1 and p2. The two Others are visited as well, since they are Probes, but they
  // fail both the range, at x 0, and the cast.
  w.remove_if<Probe>([](Probe& p) { return p.x >= 1 && p.x <= 2 && !dynamic_cast<Other*>(&p); });
  EXPECT_EQ(only(trace, ".destroy"), (Trace{"p1.destroy", "p2.destroy"}));
  EXPECT_EQ(w.count<Probe>(), 4);  // p0, p3 and the two Others (an Other is a Probe)
  w.remove_all<Other>();
  EXPECT_EQ(w.count<Other>(), 0);
  EXPECT_EQ(w.count<Probe>(), 2);
  EXPECT_EQ(w.live_count(), 2u);
}

TEST(WorldRemoval, ForEachDoesNotVisitInstancesItsCallbackCreates) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  make_probe(w, trace, "a");
  make_probe(w, trace, "b");
  int visits = 0;
  // Both visits create one Probe, giving four in the end. If newcomers were visited, each would
  // create another and the loop would not finish.
  w.for_each<Probe>([&](Probe&) {
    ++visits;
    make_probe(w, trace, "spawn");
  });
  EXPECT_EQ(visits, 2);
  EXPECT_EQ(w.count<Probe>(), 4);
}

TEST(WorldRemoval, NearestSkipsRemovedAndPrefersTheFirstCreatedOnATie) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  auto& far = w.create<Probe>(100, 0, "instances", trace, "far");
  auto& tie1 = w.create<Probe>(10, 0, "instances", trace, "tie1");
  w.create<Probe>(-10, 0, "instances", trace, "tie2");
  auto& closest = w.create<Probe>(1, 1, "instances", trace, "closest");
  closest.remove();
  // From (0, 0), `closest` is about 1.4 away but removed, though no frame has run to free it. tie1
  // and tie2 are both 10 away, and tie1 was created first.
  EXPECT_EQ(w.nearest<Probe>(0, 0), &tie1);
  // From (90, 0), `far` is 10 away and tie1 80.
  EXPECT_EQ(w.nearest<Probe>(90, 0), &far);
  w.remove_all<Probe>();
  EXPECT_EQ(w.nearest<Probe>(0, 0), nullptr);
}

TEST(WorldFrame, InputIsPolledBeforeTheStepsAndTheCanvasFrameWrapsTheDrawing) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  // Queues one input state per frame: space pressed in the first, nothing in the second.
  rig.input.next().pressed.insert("space");
  rig.input.next();
  Probe& a = make_probe(w, trace, "a");
  std::vector<bool> saw_space;
  bool drew_in_frame = false;
  a.on_step = [&](Probe& self) { saw_space.push_back(self.world().input.key_pressed("space")); };
  a.on_draw = [&](Probe& self) {
    self.world().gfx.draw_rectangle(0, 0, 1, 1, false);
    // Looks at the call just recorded, so it tells whether the canvas frame was open at that
    // moment.
    drew_in_frame = rig.canvas.calls.back().in_frame;
  };
  w.run_frame();
  w.run_frame();
  EXPECT_EQ(saw_space, (std::vector<bool>{true, false}));
  EXPECT_TRUE(drew_in_frame);
  EXPECT_EQ(rig.canvas.begins, 2);
  EXPECT_EQ(rig.canvas.ends, 2);
  EXPECT_EQ(w.frame_count(), 2u);
}

TEST(WorldFrame, InvisibleInstancesStepButDoNotDraw) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  a.visible = false;
  w.run_frame();
  // There is no gui entry either: an invisible instance is left out of both drawing passes.
  EXPECT_EQ(trace, (Trace{"a.create", "a.step"}));
}
