// Rooms and async events.
#include <gtest/gtest.h>

#include <algorithm>

#include "runtime/runtime_fakes.h"

using namespace rtfake;
using vpet::rt::AsyncEvent;
using vpet::rt::AsyncKind;
using vpet::rt::World;

namespace {
using Trace = std::vector<std::string>;

// The tag ends up in the probes' traces, so an event tagged "1" shows as "a.event1", and tests can
// read it back from the event's data.
AsyncEvent tagged(const std::string& tag) {
  AsyncEvent e;
  e.kind = AsyncKind::networking;
  e.data.set("tag", tag);
  return e;
}
}  // namespace

TEST(WorldRooms, RoomChangeAfterTheStepPassRemovesTheOldRoomAndBuildsTheNextOnce) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  int builds1 = 0;
  w.set_rooms({
      [&](World& ww) {
        Probe& a = make_probe(ww, trace, "a");
        make_probe(ww, trace, "b");
        // The request comes from the first probe's step, yet b still steps: the change waits for
        // the whole step pass to end.
        a.on_step = [](Probe& self) {
          self.world().goto_next_room();
          self.world().goto_next_room();  // asking twice still moves one room
        };
      },
      [&](World& ww) {
        ++builds1;
        trace.push_back("build1");
        make_probe(ww, trace, "c");
      },
      [&](World&) { trace.push_back("build2"); },
  });
  w.start();
  EXPECT_EQ(w.room(), 0);
  // Drops what building room 0 traced, so the comparison covers this one frame.
  trace.clear();
  w.run_frame();
  // The new room joins the frame halfway: c is created after the step pass, so it draws but does
  // not step until the next frame.
  EXPECT_EQ(trace, (Trace{"a.step", "b.step", "a.destroy", "b.destroy", "build1", "c.create", "c.draw", "c.gui"}));
  EXPECT_EQ(w.room(), 1);
  EXPECT_EQ(builds1, 1);
  EXPECT_EQ(w.live_count(), 1u);
  trace.clear();
  w.run_frame();
  // No second build shows up here, so neither of the two requests was left over.
  EXPECT_EQ(trace, (Trace{"c.step", "c.draw", "c.gui"}));
}

TEST(WorldRooms, NextRoomAskedDuringTheFirstRoomsBuildHappensInTheFirstFrame) {
  // As the preloader does on a phone: it asks from its create and removes itself.
  Rig rig;
  Trace trace;
  World& w = rig.world();
  w.set_rooms({
      [&](World& ww) {
        // The callback runs as part of the probe's create, while start() is still building room 0.
        make_probe(ww, trace, "loader", "instances", [](Probe& self) {
          self.world().goto_next_room();
          self.remove();
        });
      },
      [&](World& ww) { make_probe(ww, trace, "control"); },
  });
  w.start();
  EXPECT_EQ(w.room(), 0);
  w.run_frame();
  EXPECT_EQ(w.room(), 1);
  // The loader neither steps nor draws, and its destroy runs once although it removed itself and
  // its room was then left. The control is there in time for this frame's drawing.
  EXPECT_EQ(trace, (Trace{"loader.create", "loader.destroy", "control.create", "control.draw", "control.gui"}));
}

TEST(WorldRooms, NoRoomAfterTheLastLogsAndStays) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  w.set_rooms({[&](World& ww) { make_probe(ww, trace, "only"); }});
  w.start();
  // Opened after start(), so the count covers only what the request causes.
  LogCapture log;
  w.goto_next_room();
  w.run_frame();
  EXPECT_EQ(w.room(), 0);
  EXPECT_EQ(w.live_count(), 1u);
  EXPECT_EQ(log.lines.size(), 1u);
  // The request is used up: the next frame asks nothing.
  w.run_frame();
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST(WorldRooms, InstancesMadeByADestroyDuringTheRoomChangeGoWithTheOldRoom) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  w.set_rooms({
      [&](World& ww) {
        Probe& a = make_probe(ww, trace, "a");
        // The debris is born while the old room is being cleared, so one pass over the instances
        // present at the start would leave it alive in the next room.
        a.on_destroy = [&](Probe& self) { make_probe(self.world(), trace, "debris"); };
      },
      [&](World& ww) { make_probe(ww, trace, "c"); },
  });
  w.start();
  w.goto_next_room();
  w.run_frame();
  EXPECT_EQ(w.live_count(), 1u);
  // Stops the test here if nothing is found, as the next line reads through the pointer.
  ASSERT_NE(w.first<Probe>(), nullptr);
  EXPECT_EQ(w.first<Probe>()->name(), "c");
}

TEST(WorldEvents, PostedEventsReachEveryLiveInstanceBeforeTheNextSteps) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  make_probe(w, trace, "a");
  Probe& b = make_probe(w, trace, "b");
  Probe& gone = make_probe(w, trace, "gone");
  w.post_event(tagged("1"));
  w.post_event(tagged("2"));
  // Removed after the events were posted but before they are delivered: who receives them is
  // decided at delivery, so gone gets neither.
  gone.remove();
  trace.clear();
  w.run_frame();
  // Each event goes to all instances before the next event starts, and both are done before the
  // first step.
  EXPECT_EQ(trace, (Trace{"a.event1", "b.event1", "a.event2", "b.event2", "a.step", "b.step", "a.draw", "b.draw",
                          "a.gui", "b.gui"}));
  ASSERT_EQ(b.events.size(), 2u);
  EXPECT_EQ(b.events[0].kind, AsyncKind::networking);
  trace.clear();
  w.run_frame();
  EXPECT_EQ(trace, (Trace{"a.step", "b.step", "a.draw", "b.draw", "a.gui", "b.gui"}));  // delivered once
}

TEST(WorldEvents, EventPostedDuringAStepOrAnEventArrivesInTheNextFrame) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  a.on_step = [](Probe& self) {
    self.world().post_event(tagged("fromstep"));
    // Posts once only; otherwise each later step would add another event and the counts below
    // would not hold.
    self.on_step = nullptr;
  };
  a.on_event = [](Probe& self) {
    // Answers only the first event. Without the test on the tag, each echo would post another one.
    if (self.events.back().data.text("tag") == "fromstep") self.world().post_event(tagged("echo"));
  };
  // Frame 1 posts "fromstep" from the step; frame 2 delivers it, and the handler posts "echo";
  // frame 3 delivers that.
  w.run_frame();
  EXPECT_TRUE(a.events.empty());
  w.run_frame();
  ASSERT_EQ(a.events.size(), 1u);
  w.run_frame();
  ASSERT_EQ(a.events.size(), 2u);
  EXPECT_EQ(a.events[1].data.text("tag"), "echo");
}

TEST(WorldEvents, InstanceCreatedWhileAnEventIsDeliveredDoesNotReceiveIt) {
  Rig rig;
  Trace trace;
  World& w = rig.world();
  Probe& a = make_probe(w, trace, "a");
  // The new probe appears in the middle of the delivery of "x", when the set of receivers is
  // already fixed.
  a.on_event = [&](Probe& self) { make_probe(self.world(), trace, "late"); };
  w.post_event(tagged("x"));
  trace.clear();
  w.run_frame();
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.eventx"), 0);
  // Made before the step pass began, it steps in this frame.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "late.step"), 1);
}
