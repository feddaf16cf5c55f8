#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/host.h"
#include "platform/input.h"
#include "platform/runtime/event.h"
#include "platform/runtime/graphics.h"
#include "platform/runtime/object.h"
#include "platform/runtime/random.h"
#include "platform/sheets.h"

namespace vpet::rt {

// What a world needs of the machine. Every pointer must outlive the world.
struct Backends {
  Canvas* canvas = nullptr;
  InputSource* input = nullptr;
  Audio* audio = nullptr;
  Clock* clock = nullptr;
  Files* files = nullptr;
  Host* host = nullptr;
  const SheetSource* sheets = nullptr;
  Profile profile{};
};

// A room is a function that creates its first instances.
using Room = std::function<void(World&)>;

// Named layers, drawn from the highest depth to the lowest.
struct LayerDef {
  std::string name;
  double depth;
};
const std::vector<LayerDef>& default_layers();

// One running game: its instances, rooms and the machine it runs on.
// Nothing of a game is global, so two worlds can run in one process.
class World {
 public:
  explicit World(const Backends& b);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // The machine.
  Graphics gfx;
  InputState input;
  Audio& audio;
  Clock& clock;
  Files& files;
  Host& host;
  const SheetSource& sheets;
  Profile profile;
  Random rng;

  // --- rooms
  void set_rooms(std::vector<Room> rooms);
  void start();               // enters room 0
  void goto_next_room();      // takes effect at the end of the current step pass
  int room() const { return room_; }

  // --- one frame: input, steps in creation order, room change, draw, GUI, free
  void run_frame();
  std::uint64_t frame_count() const { return frames_; }
  void post_event(AsyncEvent e);  // delivered to every instance before the next step

  // --- instances
  template <class T, class... Args>
  T& create(double x, double y, const std::string& layer, Args&&... args) {
    auto obj = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *obj;
    adopt(std::move(obj), x, y, layer);
    return ref;
  }
  bool exists(std::int64_t id) const;
  Object* find(std::int64_t id) const;

  template <class T>
  int count() const {
    int n = 0;
    for (auto& o : objects_)
      if (!o->removed_ && dynamic_cast<T*>(o.get())) ++n;
    return n;
  }
  template <class T>
  T* first() const {
    for (auto& o : objects_)
      if (!o->removed_)
        if (auto* t = dynamic_cast<T*>(o.get())) return t;
    return nullptr;
  }
  // In creation order, skipping removed instances (also those removed by `f`).
  template <class T, class F>
  void for_each(F&& f) const {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      Object* o = objects_[i].get();
      if (o->removed_) continue;
      if (auto* t = dynamic_cast<T*>(o)) f(*t);
    }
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
  // Nearest live instance of T to (x, y), or nullptr.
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
  std::size_t live_count() const;

 private:
  friend class Object;
  void adopt(std::unique_ptr<Object> obj, double x, double y, const std::string& layer);
  void remove_instance(Object& o);
  void change_room();
  void draw_pass();

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<AsyncEvent> events_;
  std::vector<Room> rooms_;
  int room_ = -1;
  bool room_change_ = false;
  std::int64_t next_id_ = 1;
  std::uint64_t frames_ = 0;
  InputSource& input_src_;
};

}  // namespace vpet::rt
