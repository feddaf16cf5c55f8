#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/online.h"
#include "platform/network.h"
#include "platform/runtime/event.h"
#include "platform/runtime/graphics.h"
#include "platform/runtime/object.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text_input.h"
#include "platform/sheets.h"

namespace vpet::rt {

// What a world needs of the machine. Every pointer must be set and outlive the world.
struct Backends {
  Canvas* canvas = nullptr;
  InputSource* input = nullptr;
  Audio* audio = nullptr;
  Clock* clock = nullptr;
  Files* files = nullptr;
  Host* host = nullptr;
  OnlineService* online = nullptr;
  const SheetSource* sheets = nullptr;
  // May stay unset: the world is then offline (an OfflineNetwork of its own).
  Network* network = nullptr;
  Profile profile{};
};

// A room is a function that creates its first instances.
using Room = std::function<void(World&)>;

// Named layers, drawn from the highest depth to the lowest:
// "instances" (the default), "battle_control_layer", "bullet_layer",
// "explosions_layer", then "gui_layer" over everything of the draw pass.
struct LayerDef {
  std::string name;
  double depth;
};
const std::vector<LayerDef>& default_layers();
inline const std::string default_layer = "instances";

// One running game: its instances, rooms and the machine it runs on.
// Nothing of a game is global, so two worlds can run in one process.
//
// One frame (run_frame), in this order:
//   1. the input is polled into `input`; an open text-input overlay takes it;
//   2. the network is polled, each thing it reports posted as a networking
//      event; the async events posted before this point go to every live
//      instance, event by event, each in creation order;
//   3. the step pass: every live instance that existed when the pass began
//      steps in creation order (then moves and animates, see Object), so one
//      created during the pass first steps in the next frame;
//   4. a room change asked for (goto_next_room) happens here;
//   5. the draw pass, the GUI pass and the overlay, between the canvas's
//      begin_frame and end_frame. The draw pass takes the live visible
//      instances by layer (higher layer depth first), then by instance depth
//      (higher first), ties in creation order; the GUI pass takes them in
//      creation order;
//   6. the memory of removed instances is freed; the frame count grows by 1.
class World {
 public:
  explicit World(const Backends& b);
  ~World();  // frees the instances without running their destroy operations
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The machine.
  Graphics gfx;
  InputState input;
  Audio& audio;
  Clock& clock;
  Files& files;
  Host& host;
  OnlineService& online;
  const SheetSource& sheets;

 private:
  std::unique_ptr<Network> offline_;  // before `network`, which may refer to it

 public:
  // Polled once a frame, before the async events are delivered.
  Network& network;
  Profile profile;
  Random rng;
  // The async text input and message box (get_string_async, show_message_async).
  TextInput text_input;

  // --- rooms
  void set_rooms(std::vector<Room> rooms);
  // Removes every instance (destroy runs) and enters room 0, running its builder.
  void start();
  // Takes effect after the step pass of the frame that runs (or the next one
  // when called between frames): every live instance is removed (destroy
  // runs) and the next room's builder runs. Asking twice moves one room.
  void goto_next_room();
  int room() const { return room_; }

  // --- one frame: input, events, steps in creation order, room change, draw, GUI, free
  void run_frame();
  std::uint64_t frame_count() const { return frames_; }
  // Delivered to every live instance at the start of the next frame, before the steps.
  void post_event(AsyncEvent e);

  // --- layers
  // Depth of a layer; `found` (when given) tells whether the name is known.
  double layer_depth(const std::string& name, bool* found = nullptr) const;
  // Adds a layer or moves an existing one; instances already on it keep their place until made anew.
  void add_layer(const std::string& name, double depth);

  // --- instances
  // Makes an instance and runs its create() at once. An unknown layer name
  // logs one line and uses "instances".
  template <class T, class... Args>
  T& create(double x, double y, const std::string& layer, Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "instances derive from rt::Object");
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *obj;
    adopt(std::move(obj), x, y, layer);
    return ref;
  }
  template <class T>
  T& create(double x, double y) {
    return create<T>(x, y, default_layer);
  }

  // Live instances only: a removed instance is not found, even before its memory goes.
  bool exists(std::int64_t id) const { return find(id) != nullptr; }
  Object* find(std::int64_t id) const;
  template <class T>
  T* find(std::int64_t id) const {
    return dynamic_cast<T*>(find(id));
  }

  // Typed lookups visit only the instances whose type is T or derives from
  // it (as dynamic_cast decides), through an index of the instances by
  // their own type: instances of other types cost nothing, however many.
  template <class T>
  int count() const {
    std::size_t n = 0;
    for (const TypeBucket* b : buckets_of<T>()) n += b->live;
    return int(n);
  }
  // The first live T in creation order, or nullptr.
  template <class T>
  T* first() const {
    return find_if<T>([](const T&) { return true; });
  }
  // The first live T in creation order for which `p` holds, or nullptr.
  template <class T, class Pred>
  T* find_if(Pred&& p) const {
    T* hit = nullptr;
    visit<T>([&](T& t) {
      if (!p(t)) return true;
      hit = &t;
      return false;
    });
    return hit;
  }
  // In creation order, skipping removed instances (also those removed by `f`
  // on the way). Instances that `f` creates are not visited.
  template <class T, class F>
  void for_each(F&& f) const {
    visit<T>([&](T& t) {
      f(t);
      return true;
    });
  }
  template <class T>
  void remove_all() {
    for_each<T>([](T& t) { t.remove(); });
  }
  template <class T, class Pred>
  void remove_if(Pred&& p) {
    for_each<T>([&](T& t) {
      if (p(t)) t.remove();
    });
  }
  // Nearest live instance of T to (x, y), the first created on a tie, or nullptr.
  template <class T>
  T* nearest(double px, double py) const {
    T* best = nullptr;
    double bd = 0;
    for_each<T>([&](T& t) {
      double d = (t.x - px) * (t.x - px) + (t.y - py) * (t.y - py);
      if (!best || d < bd) best = &t, bd = d;
    });
    return best;
  }
  // Live instances of every type.
  std::size_t live_count() const;

 private:
  friend class Object;
  void adopt(std::unique_ptr<Object> obj, double x, double y, const std::string& layer);
  void remove_instance(Object& o);
  void remove_every_instance();
  void poll_network();
  void deliver_events();
  void step_pass();
  void after_step(Object& o);
  void change_room();
  void draw_pass();
  void gui_pass();
  void free_removed();

  // The instances of one dynamic type in creation order. Removed ones stay
  // until the frame's end, when their memory goes.
  struct TypeBucket {
    std::vector<Object*> members;
    std::size_t live = 0;
  };
  // What one queried type T matches: the buckets whose type is a T.
  struct TypeQuery {
    bool (*is)(const Object*) = nullptr;
    std::vector<const TypeBucket*> matches;
    std::size_t seen = 0;  // buckets_ examined so far
    // Buckets left empty by the frees, so with no instance to ask yet.
    std::vector<std::size_t> undecided;
  };
  // One key per queried type, stable for the run, without asking typeid's
  // name for a hash; were a type to get two keys, each would still match
  // the same buckets.
  template <class T>
  static constexpr char query_key = 0;
  template <class T>
  static bool is_a(const Object* o) {
    return dynamic_cast<const T*>(o) != nullptr;
  }
  template <class T>
  static T* as(Object* o) {
    // Only reached for instances already known to be a T.
    if constexpr (std::is_base_of_v<Object, T> && requires(Object* p) { static_cast<T*>(p); })
      return static_cast<T*>(o);
    else
      return dynamic_cast<T*>(o);
  }
  const std::vector<const TypeBucket*>& buckets_of(const void* key, bool (*is)(const Object*)) const;
  template <class T>
  const std::vector<const TypeBucket*>& buckets_of() const {
    return buckets_of(&query_key<T>, &is_a<T>);
  }
  // Calls f(T&) on the live instances of T in creation order until it
  // returns false. What the visit needs is copied before the first call, as
  // `f` may create instances and types, and may query again.
  template <class T, class F>
  void visit(F&& f) const {
    const std::vector<const TypeBucket*>& found = buckets_of<T>();
    const std::size_t k = found.size();
    if (k == 0) return;
    if (k == 1) {
      const TypeBucket* b = found[0];
      const std::size_t n = b->members.size();
      for (std::size_t i = 0; i < n; ++i) {
        Object* o = b->members[i];
        if (!o->removed_ && !f(*as<T>(o))) return;
      }
      return;
    }
    if (k > max_merged) {
      // A query that many types answer (a common base) reads the whole list.
      const std::size_t n = objects_.size();
      for (std::size_t i = 0; i < n; ++i) {
        Object* o = objects_[i].get();
        if (o->removed_) continue;
        if (T* t = dynamic_cast<T*>(o); t && !f(*t)) return;
      }
      return;
    }
    // Several types: merged by id, which is creation order.
    struct Cursor {
      const TypeBucket* b;
      std::size_t at, end;
    };
    Cursor cur[max_merged];
    for (std::size_t j = 0; j < k; ++j) cur[j] = {found[j], 0, found[j]->members.size()};
    for (;;) {
      Cursor* next = nullptr;
      for (std::size_t j = 0; j < k; ++j)
        if (cur[j].at < cur[j].end &&
            (!next || cur[j].b->members[cur[j].at]->id_ < next->b->members[next->at]->id_))
          next = &cur[j];
      if (!next) return;
      Object* o = next->b->members[next->at++];
      if (!o->removed_ && !f(*as<T>(o))) return;
    }
  }
  static constexpr std::size_t max_merged = 8;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<std::unique_ptr<TypeBucket>> buckets_;
  std::unordered_map<std::type_index, std::size_t> bucket_of_type_;
  mutable std::unordered_map<const void*, TypeQuery> queries_;
  std::vector<AsyncEvent> events_;
  std::vector<Room> rooms_;
  std::vector<LayerDef> layers_;
  int room_ = -1;
  bool room_change_ = false;
  std::int64_t next_id_ = 1;
  std::uint64_t frames_ = 0;
  InputSource& input_src_;
};

}  // namespace vpet::rt
