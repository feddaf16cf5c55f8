/*
 * Turns canvas calls into a list of records and answers queries from it. Surfaces hold no pixels,
 * just a size and a lost flag, and the targets form a stack whose top is stamped on each record as
 * it is added. Surfaces and the stack live on when a new frame clears the list. Refused calls are
 * recorded too, with ok false.
 */
#include "platform/headless/recording_canvas.h"

#include <algorithm>

#include "platform/log.h"

namespace vpet {

namespace {
// As large as a render target gets on the devices the game runs on.
constexpr int max_surface_side = 16384;
}  // namespace

void RecordingCanvas::begin_frame() {
  // Only the list and the layer restart; layer names keep their indexes, so records in last_ can
  // still be named.
  current_.clear();
  layer_ = -1;
}

void RecordingCanvas::end_frame() {
  // A copy, not a move: the queries go on reading current_ after the frame has ended.
  last_ = current_;
  ++frames_;
  if (!stack_.empty()) {
    log_line("canvas: a frame ended with surface " + std::to_string(stack_.back()) +
             " still the target; the target is reset");
    // Otherwise the next frame's drawing would be recorded against a surface left over from this
    // one.
    stack_.clear();
  }
}

// --- surfaces

const RecordingCanvas::Surface* RecordingCanvas::live(int s) const {
  auto it = surfaces_.find(s);
  // A lost surface looks the same as one that was never made, so callers need a single null check.
  return it == surfaces_.end() || it->second.lost ? nullptr : &it->second;
}

int RecordingCanvas::surface_create(int w, int h) {
  int id = -1;
  if (w < 1 || h < 1 || w > max_surface_side || h > max_surface_side) {
    log_line("canvas: cannot create a surface of " + std::to_string(w) + " x " + std::to_string(h));
  } else {
    // Ids are never reused in a run, so a stale id cannot reach a new surface.
    id = next_surface_++;
    surfaces_[id] = Surface{w, h, false};
  }
  add(DrawKind::surface_create, SurfaceArgs{id, w, h, id >= 0});
  return id;
}

bool RecordingCanvas::surface_exists(int s) const { return live(s) != nullptr; }

void RecordingCanvas::surface_free(int s) {
  // Also true for a lost surface, whose entry stays until it is freed.
  bool had = surfaces_.erase(s) != 0;
  if (had && std::find(stack_.begin(), stack_.end(), s) != stack_.end()) {
    log_line("canvas: surface " + std::to_string(s) + " was freed while it was a target");
    // Takes out every occurrence, since a surface can be set as target twice: freeing 3 with 3, 5,
    // 3 on the stack leaves 5.
    stack_.erase(std::remove(stack_.begin(), stack_.end(), s), stack_.end());
  }
  add(DrawKind::surface_free, SurfaceArgs{s, 0, 0, had});
}

int RecordingCanvas::surface_width(int s) const {
  const Surface* p = live(s);
  return p ? p->w : 0;
}

int RecordingCanvas::surface_height(int s) const {
  const Surface* p = live(s);
  return p ? p->h : 0;
}

bool RecordingCanvas::surface_set_target(int s) {
  const Surface* p = live(s);
  if (!p) log_line("canvas: surface " + std::to_string(s) + " does not exist and cannot be the target");
  // Recorded before the push, so the record's target is the one drawn to until now.
  add(DrawKind::set_target, SurfaceArgs{s, p ? p->w : 0, p ? p->h : 0, p != nullptr});
  if (p) stack_.push_back(s);
  return p != nullptr;
}

void RecordingCanvas::surface_reset_target() {
  // Recorded while the surface being left is still the target.
  bool ok = !stack_.empty();
  add(DrawKind::reset_target, SurfaceArgs{target(), 0, 0, ok});
  if (ok) stack_.pop_back();
}

void RecordingCanvas::drop_surface(int s) {
  auto it = surfaces_.find(s);
  // Only flagged: the id stays known for surface_free, and the target stack is left alone.
  if (it != surfaces_.end()) it->second.lost = true;
}

void RecordingCanvas::drop_all_surfaces() {
  for (auto& [id, surf] : surfaces_) surf.lost = true;
}

// --- queries

TextRecord RecordingCanvas::text_record(const DrawRecord& r) const {
  TextRecord t;
  // Fills just the TextCmd part of the record. as() throws for other kinds, so callers check the
  // kind first.
  static_cast<TextCmd&>(t) = r.as<TextCmd>();
  t.target = r.target;
  // Laid out on request with this canvas's metrics; the record itself holds only the call.
  t.lines = rt::layout_text(metrics_, t);
  return t;
}

std::vector<TextRecord> RecordingCanvas::texts() const {
  std::vector<TextRecord> out;
  for (const DrawRecord& r : current_)
    if (r.kind == DrawKind::text) out.push_back(text_record(r));
  return out;
}

std::optional<TextRecord> RecordingCanvas::find_text(const std::string& s) const {
  for (const DrawRecord& r : current_)
    if (r.kind == DrawKind::text && r.as<TextCmd>().text == s) return text_record(r);
  return std::nullopt;
}

std::optional<TextRecord> RecordingCanvas::find_text_containing(const std::string& part) const {
  for (const DrawRecord& r : current_)
    if (r.kind == DrawKind::text && r.as<TextCmd>().text.find(part) != std::string::npos) return text_record(r);
  return std::nullopt;
}

std::vector<SpriteRecord> RecordingCanvas::sprites(int sheet) const {
  std::vector<SpriteRecord> out;
  for (const DrawRecord& r : current_) {
    if (r.kind != DrawKind::sprite) continue;
    const SpriteCmd& c = r.as<SpriteCmd>();
    // Any negative sheet turns the filter off.
    if (sheet >= 0 && c.sheet != sheet) continue;
    SpriteRecord s;
    static_cast<SpriteCmd&>(s) = c;
    s.target = r.target;
    out.push_back(s);
  }
  return out;
}

int RecordingCanvas::count(DrawKind kind) const {
  return int(std::count_if(current_.begin(), current_.end(), [kind](const DrawRecord& r) { return r.kind == kind; }));
}

}  // namespace vpet
