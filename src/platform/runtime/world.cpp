/*
 * Runs a game frame by frame: it takes input and events to the instances, steps them, changes
 * rooms and draws. The instances live in one list in creation order, with an index by dynamic type
 * beside it for the typed lookups. Removal only marks an instance and runs its destroy(); the
 * memory goes at the end of a frame. The passes rely on this: the list can grow under them but
 * never shrinks, so they walk it by index and hold plain pointers to instances.
 */
#include "platform/runtime/world.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "platform/log.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/networking_event.h"

namespace vpet::rt {

const std::vector<LayerDef>& default_layers() {
  // The home screen is drawn by instances on "instances"; a battle's master,
  // its projectiles and their explosions draw over it in that order.
  static const std::vector<LayerDef> layers = {
      {"instances", 0},
      {"battle_control_layer", -100},
      {"bullet_layer", -200},
      {"explosions_layer", -300},
      {"gui_layer", -400},
  };
  return layers;
}

namespace {
// Returns a reference so that it can be used in the constructor's initialiser list, where a
// missing backend stops the program before any member is bound to it.
template <class T>
T& need(T* p, const char* what) {
  if (!p) {
    log_line(std::string("world: the backend '") + what + "' is missing; a world cannot run without it");
    std::abort();
  }
  return *p;
}
}  // namespace

// Members are initialised in the order of their declaration: gfx comes first and checks b.sheets,
// so the plain dereference for sheets comes after that check.
World::World(const Backends& b)
    : gfx(need(b.canvas, "canvas"), need(b.sheets, "sheets")),
      audio(need(b.audio, "audio")),
      clock(need(b.clock, "clock")),
      files(need(b.files, "files")),
      host(need(b.host, "host")),
      online(need(b.online, "online")),
      sheets(*b.sheets),
      offline_(b.network ? nullptr : std::make_unique<OfflineNetwork>()),
      network(b.network ? *b.network : *offline_),
      profile(b.profile),
      text_input(*this),
      layers_(default_layers()),
      input_src_(need(b.input, "input")) {}

World::~World() = default;

// --- rooms

void World::set_rooms(std::vector<Room> rooms) { rooms_ = std::move(rooms); }

void World::start() {
  if (rooms_.empty()) {
    log_line("world: start without rooms; nothing to enter");
    return;
  }
  remove_every_instance();
  // Cleared before the builder, which may itself ask for the next room
  // (the preloader does, on a phone).
  room_change_ = false;
  room_ = 0;
  if (rooms_[0]) rooms_[0](*this);
}

void World::goto_next_room() { room_change_ = true; }

void World::change_room() {
  // Cleared before the destroy operations and the builder run, so a request made by either stands
  // and moves one more room in the next frame.
  room_change_ = false;
  const int next = room_ + 1;
  // Before start() room_ is -1, so a room change then enters room 0. In the last room the request
  // is dropped and the instances stay.
  if (next < 0 || next >= int(rooms_.size())) {
    log_line("world: there is no room after room " + std::to_string(room_) + "; staying");
    return;
  }
  remove_every_instance();
  room_ = next;
  if (rooms_[next]) rooms_[next](*this);
}

// --- the frame

void World::run_frame() {
  input_src_.poll(input);
  // Comes before the delivery of events, so the answer of a request closed here reaches the
  // instances in this same frame, before they step.
  text_input.handle_input(input);
  poll_network();
  deliver_events();
  step_pass();
  // Comes before drawing, so the new room shows in this frame although its instances have not
  // stepped yet.
  if (room_change_) change_room();
  gfx.canvas().begin_frame();
  draw_pass();
  gfx.canvas().begin_layer("gui");
  gui_pass();
  gfx.canvas().begin_layer("overlay");
  text_input.draw_gui();
  gfx.canvas().end_frame();
  // Must follow the last pass, as the passes and the type index hold plain pointers to instances.
  free_removed();
  frames_ += 1;
}

void World::post_event(AsyncEvent e) { events_.push_back(std::move(e)); }

void World::poll_network() {
  std::vector<NetEvent> got;
  network.poll(got);
  for (const NetEvent& e : got) post_event(networking_event(e));
}

void World::deliver_events() {
  // Events posted while these are handled wait for the next frame.
  std::vector<AsyncEvent> now;
  now.swap(events_);
  for (const AsyncEvent& e : now) {
    // Counted anew for each event: an instance created while one event is handled misses that
    // event but gets the next one in the batch.
    const std::size_t n = objects_.size();
    for (std::size_t i = 0; i < n; ++i) {
      // The object's address stays the same when a handler creates instances and the list
      // reallocates; a reference to the list's element would not.
      Object* o = objects_[i].get();
      if (!o->removed_) o->async_event(e);
    }
  }
}

void World::step_pass() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (o->removed_) continue;
    o->step();
    // An instance removed during its own step neither moves nor animates.
    if (!o->removed_) after_step(*o);
  }
}

void World::after_step(Object& o) {
  // A speed of 0 leaves the position alone even for a NaN direction.
  if (o.speed != 0) {
    o.x += lengthdir_x(o.speed, o.direction);
    o.y += lengthdir_y(o.speed, o.direction);
  }
  o.image_index += o.image_speed;
  // Caught before the wrap below, since fmod of an infinite or NaN index is NaN and the animation
  // would never recover.
  if (!std::isfinite(o.image_index)) {
    o.image_index = 0;
    return;
  }
  if (o.sprite_index < 0) return;
  const SheetInfo* info = sheets.sheet_info(o.sprite_index);
  if (!info || info->frames <= 0) return;
  const double frames = info->frames;
  if (o.image_index >= frames || o.image_index < 0) {
    // fmod keeps the sign, so a negative result is raised by one cycle: with 4 frames, 4.5 becomes
    // 0.5 and -0.5 becomes 3.5.
    o.image_index = std::fmod(o.image_index, frames);
    if (o.image_index < 0) o.image_index += frames;
  }
}

void World::draw_pass() {
  std::vector<Object*> order;
  order.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->removed_ && o->visible) order.push_back(o.get());
  // objects_ is in creation order, and a stable sort keeps it for ties.
  std::stable_sort(order.begin(), order.end(), [](const Object* a, const Object* b) {
    // Higher depths come first and are painted over by lower ones. The instance's own depth
    // decides only within equal layer depths.
    if (a->layer_depth_ != b->layer_depth_) return a->layer_depth_ > b->layer_depth_;
    return a->depth > b->depth;
  });
  const std::string* layer = nullptr;
  for (Object* o : order) {
    // Asked again because an earlier draw() in this pass may have removed or hidden the instance.
    if (o->removed_ || !o->visible) continue;
    // Layers are told apart by name, not depth. Two layers of equal depth can alternate in the
    // order, and each change then begins a layer again.
    if (!layer || *layer != o->layer_) {
      layer = &o->layer_;
      gfx.canvas().begin_layer(*layer);
    }
    o->draw();
  }
}

void World::gui_pass() {
  const std::size_t n = objects_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Object* o = objects_[i].get();
    if (!o->removed_ && o->visible) o->draw_gui();
  }
}

void World::free_removed() {
  // The index lets go of the removed instances before their memory goes.
  for (auto& b : buckets_)
    if (b->members.size() != b->live) std::erase_if(b->members, [](const Object* o) { return o->removed_; });
  // erase_if keeps the order of the rest, so the list stays sorted by id, which find() needs.
  std::erase_if(objects_, [](const std::unique_ptr<Object>& o) { return o->removed_; });
}

// --- layers

double World::layer_depth(const std::string& name, bool* found) const {
  for (const LayerDef& l : layers_)
    if (l.name == name) {
      if (found) *found = true;
      return l.depth;
    }
  if (found) *found = false;
  return 0;
}

void World::add_layer(const std::string& name, double depth) {
  for (LayerDef& l : layers_)
    if (l.name == name) {
      l.depth = depth;
      return;
    }
  layers_.push_back({name, depth});
}

// --- instances

void World::adopt(std::unique_ptr<Object> obj, double x, double y, const std::string& layer) {
  Object& o = *obj;
  bool known = false;
  double depth = layer_depth(layer, &known);
  o.layer_ = layer;
  if (!known) {
    log_line("world: unknown layer \"" + layer + "\"; the instance goes on \"" + default_layer + "\"");
    o.layer_ = default_layer;
    depth = layer_depth(default_layer);
  }
  o.world_ = this;
  // The id is given and the instance listed before create() runs, so instances made inside
  // create() get higher ids and later places, and the list stays sorted.
  o.id_ = next_id_++;
  o.layer_depth_ = depth;
  o.x = o.xstart = x;
  o.y = o.ystart = y;
  // typeid of the reference gives the dynamic type, not Object. A new type takes the next free
  // slot; buckets are never erased, so slot numbers and bucket pointers stay valid.
  auto [slot, fresh] = bucket_of_type_.try_emplace(std::type_index(typeid(o)), buckets_.size());
  if (fresh) buckets_.push_back(std::make_unique<TypeBucket>());
  o.type_slot_ = slot->second;
  TypeBucket& bucket = *buckets_[slot->second];
  bucket.members.push_back(&o);
  bucket.live += 1;
  objects_.push_back(std::move(obj));
  // Runs last, so the instance already has its world, id and position and can be found by lookups
  // made inside create().
  o.create();
}

Object* World::find(std::int64_t id) const {
  // Ids start at 1, so zero and negative values can stand for no instance.
  if (id <= 0) return nullptr;
  // Ids grow with creation order, so the instances are sorted by id.
  auto it = std::lower_bound(objects_.begin(), objects_.end(), id,
                             [](const std::unique_ptr<Object>& o, std::int64_t v) { return o->id_ < v; });
  if (it == objects_.end() || (*it)->id_ != id || (*it)->removed_) return nullptr;
  return it->get();
}

std::size_t World::live_count() const {
  return std::size_t(std::count_if(objects_.begin(), objects_.end(),
                                   [](const std::unique_ptr<Object>& o) { return !o->removed_; }));
}

const std::vector<const World::TypeBucket*>& World::buckets_of(const void* key, bool (*is)(const Object*)) const {
  // The answer is kept per queried type, and later calls examine only the buckets added since or
  // still undecided.
  TypeQuery& q = queries_[key];
  if (!q.is) q.is = is;
  while (q.seen < buckets_.size()) q.undecided.push_back(q.seen++);
  if (!q.undecided.empty()) {
    // Whether a type is a T is asked of one of its instances, once per type.
    std::erase_if(q.undecided, [&](std::size_t slot) {
      const TypeBucket& b = *buckets_[slot];
      // With no instance to ask, the slot stays undecided and is tried again at the next query.
      if (b.members.empty()) return false;
      if (q.is(b.members.front())) q.matches.push_back(&b);
      return true;
    });
  }
  return q.matches;
}

void World::remove_instance(Object& o) {
  if (o.removed_) return;
  // Marked before destroy() runs, so a destroy() that removes the same instance again returns at
  // the check above and the live count drops only once.
  o.removed_ = true;
  buckets_[o.type_slot_]->live -= 1;
  o.destroy();
}

void World::remove_every_instance() {
  // Not a snapshot: what a destroy operation makes on the way goes too.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    Object* o = objects_[i].get();
    if (!o->removed_) remove_instance(*o);
  }
}

}  // namespace vpet::rt
