// Typed lookups: count, first, find_if, for_each, nearest, removal by type
// and the collision helpers, over several types, derived types and types
// reached through a cross-cast, with instances removed and created on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/collision.h"
#include "runtime/runtime_fakes.h"

using namespace rtfake;
using vpet::rt::Object;
using vpet::rt::World;

namespace {

// A tag that types can carry without deriving from it through Object.
struct Tagged {
  virtual ~Tagged() = default;
};

struct Named : Object {
  explicit Named(std::string n, int* freed = nullptr) : name(std::move(n)), freed_(freed) {}
  ~Named() override {
    if (freed_) ++*freed_;
  }
  std::string name;
  int* freed_;
};
struct Shot : Named {
  using Named::Named;
};
struct BigShot : Shot {  // a Shot too
  using Shot::Shot;
};
struct Rock : Named, Tagged {
  using Named::Named;
};
struct Flag : Object, Tagged {};
// Object as a virtual base: the downcast from Object has to be dynamic.
struct Ghost : virtual Object {
  std::string name = "ghost";
};

template <class T>
std::vector<std::string> names(const World& w) {
  std::vector<std::string> out;
  w.for_each<T>([&](const T& t) { out.push_back(t.name); });
  return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(WorldLookups, ABaseTypeFindsItsDerivedTypesInCreationOrder) {
  Rig rig;
  World& w = rig.world();
  w.create<Rock>(0, 0, "instances", "r1");
  w.create<Shot>(0, 0, "instances", "s1");
  w.create<BigShot>(0, 0, "instances", "b1");
  w.create<Rock>(0, 0, "instances", "r2");
  w.create<Shot>(0, 0, "instances", "s2");
  w.create<BigShot>(0, 0, "instances", "b2");
  w.create<Flag>(0, 0);

  EXPECT_EQ(names<Named>(w), (Names{"r1", "s1", "b1", "r2", "s2", "b2"}));
  EXPECT_EQ(names<Shot>(w), (Names{"s1", "b1", "s2", "b2"}));
  EXPECT_EQ(names<BigShot>(w), (Names{"b1", "b2"}));
  EXPECT_EQ(names<Rock>(w), (Names{"r1", "r2"}));
  EXPECT_EQ(w.count<Object>(), 7);
  EXPECT_EQ(w.count<Named>(), 6);
  EXPECT_EQ(w.count<Shot>(), 4);
  EXPECT_EQ(w.count<Tagged>(), 3);  // two rocks and the flag, found by a cross-cast
  EXPECT_EQ(w.count<Ghost>(), 0);
  EXPECT_EQ(w.first<Shot>()->name, "s1");
  EXPECT_EQ(w.first<BigShot>()->name, "b1");
  EXPECT_EQ(dynamic_cast<Flag*>(w.first<Tagged>()), nullptr);  // r1 comes first
  EXPECT_EQ(w.first<Ghost>(), nullptr);
  EXPECT_EQ(w.find_if<Named>([](const Named& n) { return n.name[0] == 'b'; })->name, "b1");
  EXPECT_EQ(w.find_if<Rock>([](const Rock& n) { return n.name[0] == 'b'; }), nullptr);
}

TEST(WorldLookups, AVirtualBaseAndACrossCastAreFoundAsBefore) {
  Rig rig;
  World& w = rig.world();
  Ghost& g = w.create<Ghost>(5, 5);
  Flag& f = w.create<Flag>(0, 0);
  Rock& r = w.create<Rock>(0, 0, "instances", "r");
  EXPECT_EQ(w.first<Ghost>(), &g);
  EXPECT_EQ(w.nearest<Ghost>(0, 0), &g);
  EXPECT_EQ(w.count<Object>(), 3);
  std::vector<const Tagged*> tagged;
  w.for_each<Tagged>([&](const Tagged& t) { tagged.push_back(&t); });
  EXPECT_EQ(tagged, (std::vector<const Tagged*>{&f, &r}));
  f.remove();
  EXPECT_EQ(w.first<Tagged>(), static_cast<Tagged*>(&r));
  g.remove();
  EXPECT_EQ(w.count<Object>(), 1);
  EXPECT_EQ(w.first<Object>(), &r);
  EXPECT_EQ(w.first<Ghost>(), nullptr);
}

TEST(WorldLookups, FindIfStopsAtTheFirstMatch) {
  Rig rig;
  World& w = rig.world();
  for (int i = 0; i < 3; ++i) {
    w.create<Shot>(i, 0, "instances", "s" + std::to_string(i));
    w.create<BigShot>(i, 0, "instances", "b" + std::to_string(i));
  }
  Names asked;
  Shot* hit = w.find_if<Shot>([&](const Shot& s) {
    asked.push_back(s.name);
    return s.x == 1;
  });
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->name, "s1");
  EXPECT_EQ(asked, (Names{"s0", "b0", "s1"}));
}

TEST(WorldLookups, RemovedOnTheWayAreSkippedAcrossTypes) {
  Rig rig;
  World& w = rig.world();
  Shot& s1 = w.create<Shot>(0, 0, "instances", "s1");
  w.create<BigShot>(0, 0, "instances", "b1");
  Shot& s2 = w.create<Shot>(0, 0, "instances", "s2");
  BigShot& b2 = w.create<BigShot>(0, 0, "instances", "b2");
  w.create<Shot>(0, 0, "instances", "s3");
  Names seen;
  w.for_each<Shot>([&](Shot& s) {
    seen.push_back(s.name);
    if (s.name == "b1") {
      b2.remove();  // later, in the other type's list
      s2.remove();  // later, in the same type's list
      s1.remove();  // already visited: nothing changes
      s.remove();   // itself
    }
  });
  EXPECT_EQ(seen, (Names{"s1", "b1", "s3"}));
  EXPECT_EQ(names<Shot>(w), (Names{"s3"}));
  EXPECT_EQ(w.count<Shot>(), 1);
  EXPECT_EQ(w.count<BigShot>(), 0);
  EXPECT_EQ(w.first<BigShot>(), nullptr);
  EXPECT_EQ(w.nearest<BigShot>(0, 0), nullptr);
}

TEST(WorldLookups, InstancesCreatedDuringAVisitWaitForTheNextOne) {
  Rig rig;
  World& w = rig.world();
  w.create<Shot>(0, 0, "instances", "s1");
  w.create<Rock>(0, 0, "instances", "r1");
  w.create<Shot>(0, 0, "instances", "s2");
  Names seen;
  w.for_each<Named>([&](Named& n) {
    seen.push_back(n.name);
    if (n.name == "s1") {
      // Of a type visited already, of a type new to the world, and a
      // lookup made from inside the visit that sees them at once.
      w.create<Rock>(0, 0, "instances", "r-new");
      w.create<BigShot>(0, 0, "instances", "b-new");
      EXPECT_EQ(w.count<Named>(), 5);
      EXPECT_EQ(names<Shot>(w), (Names{"s1", "s2", "b-new"}));
    }
  });
  EXPECT_EQ(seen, (Names{"s1", "r1", "s2"}));
  EXPECT_EQ(names<Named>(w), (Names{"s1", "r1", "s2", "r-new", "b-new"}));
}

TEST(WorldLookups, RemovalByTypeTouchesOnlyThatTypeAndItsDerivedTypes) {
  Rig rig;
  World& w = rig.world();
  w.create<Rock>(0, 0, "instances", "r1");
  w.create<Shot>(1, 0, "instances", "s1");
  w.create<BigShot>(2, 0, "instances", "b1");
  w.create<Shot>(3, 0, "instances", "s2");
  w.create<BigShot>(4, 0, "instances", "b2");
  w.remove_if<Shot>([](const Shot& s) { return s.x >= 2 && s.x <= 3; });
  EXPECT_EQ(names<Named>(w), (Names{"r1", "s1", "b2"}));
  w.remove_all<Shot>();
  EXPECT_EQ(names<Named>(w), (Names{"r1"}));
  EXPECT_EQ(w.live_count(), 1u);
}

TEST(WorldLookups, RemovedInstancesLeaveTheIndexAtTheFrameEndAndIdsGoOnGrowing) {
  Rig rig;
  World& w = rig.world();
  int freed = 0;
  std::vector<std::int64_t> ids;
  for (int round = 0; round < 3; ++round) {
    ids.push_back(w.create<Shot>(0, 0, "instances", "s", &freed).id());
    ids.push_back(w.create<BigShot>(0, 0, "instances", "b", &freed).id());
    ids.push_back(w.create<Rock>(0, 0, "instances", "r", &freed).id());
    w.remove_all<Shot>();
    EXPECT_EQ(freed, 2 * round);  // still in memory until the frame ends
    EXPECT_EQ(w.count<Shot>(), 0);
    w.run_frame();
    EXPECT_EQ(freed, 2 * round + 2);
    EXPECT_EQ(w.count<Named>(), round + 1);
  }
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
  // Every type's instances went before the first lookup of BigShot: it is
  // still found when one comes back.
  EXPECT_EQ(w.first<BigShot>(), nullptr);
  BigShot& back = w.create<BigShot>(0, 0, "instances", "back");
  EXPECT_EQ(w.first<BigShot>(), &back);
  EXPECT_EQ(w.first<Shot>(), &back);
  EXPECT_GT(back.id(), ids.back());
}

TEST(WorldLookups, ATypeFirstSeenAfterItsQueryIsFound) {
  Rig rig;
  World& w = rig.world();
  EXPECT_EQ(w.count<Shot>(), 0);
  EXPECT_EQ(w.first<Object>(), nullptr);
  BigShot& b = w.create<BigShot>(0, 0, "instances", "b");
  Rock& r = w.create<Rock>(0, 0, "instances", "r");
  EXPECT_EQ(w.first<Shot>(), &b);
  EXPECT_EQ(w.count<Object>(), 2);
  EXPECT_EQ(w.count<Tagged>(), 1);
  EXPECT_EQ(w.first<Tagged>(), static_cast<Tagged*>(&r));
}

TEST(WorldLookups, AnInstanceFindsItselfInItsOwnCreate) {
  struct Self : Object {
    int seen = -1;
    void create() override { seen = world().count<Self>(); }
  };
  Rig rig;
  World& w = rig.world();
  EXPECT_EQ(w.create<Self>(0, 0).seen, 1);
  EXPECT_EQ(w.create<Self>(0, 0).seen, 2);
}

TEST(WorldLookups, CollisionsOfABaseTypeMeetDerivedInstancesInCreationOrder) {
  Rig rig;
  World& w = rig.world();
  Shot& far = w.create<Shot>(50, 0, "instances", "far");
  BigShot& big = w.create<BigShot>(3, 4, "instances", "big");
  Shot& near = w.create<Shot>(0, 1, "instances", "near");
  w.create<Rock>(0, 0, "instances", "rock");
  EXPECT_EQ(vpet::rt::collision_circle<Shot>(w, 0, 0, 5), &big);
  EXPECT_EQ(vpet::rt::collision_circle<Shot>(w, 0, 0, 5, &big), &near);
  EXPECT_EQ(vpet::rt::collision_circle<BigShot>(w, 0, 0, 1), nullptr);
  EXPECT_EQ(vpet::rt::collision_line<Shot>(w, 0, 0, 60, 0), &far);
  EXPECT_EQ(vpet::rt::collision_line<Named>(w, 0, 0, 0, 1)->name, "near");  // the rock sits on it, but later
  big.remove();
  EXPECT_EQ(vpet::rt::collision_circle<Shot>(w, 0, 0, 5), &near);
}

// A base type answered by many types: merged by id while there are few, read
// from the list of every instance past that; the order is the same.
namespace {
template <int N>
struct Kind : Named {
  using Named::Named;
};

template <int... N>
void create_round(World& w, int round, std::integer_sequence<int, N...>, int kinds) {
  ((N < kinds ? (void)w.create<Kind<N>>(0, 0, "instances", std::to_string(round) + "." + std::to_string(N))
              : (void)0),
   ...);
}

struct ManyTypesCase {
  const char* name;
  int kinds;
};

class WorldLookupsManyTypes : public ::testing::TestWithParam<ManyTypesCase> {};

}  // namespace

TEST_P(WorldLookupsManyTypes, VisitKeepsCreationOrderAndItsRules) {
  Rig rig;
  World& w = rig.world();
  const int kinds = GetParam().kinds;
  w.create<Rock>(0, 0, "instances", "rock");  // a Named of its own type
  for (int round = 0; round < 3; ++round) create_round(w, round, std::make_integer_sequence<int, 10>{}, kinds);
  Names expected{"rock"};
  for (int round = 0; round < 3; ++round)
    for (int k = 0; k < kinds; ++k) expected.push_back(std::to_string(round) + "." + std::to_string(k));
  EXPECT_EQ(names<Named>(w), expected);
  EXPECT_EQ(w.count<Named>(), 1 + 3 * kinds);

  // Removed on the way and created on the way, in the merged visit too.
  const std::string last_kind = std::to_string(kinds - 1);
  Names seen;
  w.for_each<Named>([&](Named& n) {
    seen.push_back(n.name);
    if (n.name == "rock") {
      w.find_if<Named>([&](const Named& m) { return m.name == "1." + last_kind; })->remove();
      w.create<Kind<0>>(0, 0, "instances", "late");
    }
  });
  expected.erase(std::find(expected.begin(), expected.end(), "1." + last_kind));
  EXPECT_EQ(seen, expected);
  expected.push_back("late");
  EXPECT_EQ(names<Named>(w), expected);
  EXPECT_EQ(w.first<Named>()->name, "rock");
  EXPECT_EQ(w.nearest<Named>(0, 0)->name, "rock");
}

// With the rock, 7 kinds make 8 types, the most the runtime merges; 8 kinds
// make 9, the fewest it reads from the list of every instance.
INSTANTIATE_TEST_SUITE_P(Cases, WorldLookupsManyTypes,
                         ::testing::Values(ManyTypesCase{"OneKind", 1}, ManyTypesCase{"SevenKinds", 7},
                                           ManyTypesCase{"EightKinds", 8}, ManyTypesCase{"TenKinds", 10}),
                         [](const auto& info) { return std::string(info.param.name); });
