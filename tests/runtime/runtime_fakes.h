/*
 * Fakes of the platform interfaces that let tests run a World without a window, sound or real
 * clock. Rig owns one of each and builds the World on them at first use. A test queues input in
 * QueuedInput, runs frames, then reads the draw calls kept by NullCanvas and the trace and events
 * kept by Probe objects. The fakes answer with fixed or empty values unless a test sets something,
 * so results repeat from run to run.
 */
#pragma once
// Small stand-ins for the machine, so the runtime is tested on its own.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/headless/recording_online.h"
#include "platform/log.h"
#include "platform/runtime/world.h"

namespace rtfake {

using namespace vpet;

// Every character is 10 units wide, every line 20 high.
class FixedMetrics : public TextMetrics {
 public:
  // Counts bytes, so a two-byte character such as é measures 20.
  double text_width(int, const std::string& s) const override { return 10.0 * double(s.size()); }
  double line_height(int) const override { return 20; }
};

// Draws nothing; keeps what the runtime's tests look at.
class NullCanvas : public Canvas {
 public:
  // One recorded draw call. Fields that a kind does not fill keep these defaults, so a font of -1
  // on a rect only means that none was recorded.
  struct Call {
    std::string kind;  // "sprite", "rect", "line", "text", ...
    std::string text;
    int font = -1;
    int sheet = -1;
    double frame = 0, x = 0, y = 0, x2 = 0, y2 = 0, xscale = 1, yscale = 1, angle = 0, alpha = 1;
    Colour colour = c_white;
    bool outline = false;
    bool in_frame = false;  // between begin_frame and end_frame
  };

  void set_view(int w, int h) override { view_w = w, view_h = h; }
  int view_width() const override { return view_w; }
  int view_height() const override { return view_h; }
  int view_w = 576, view_h = 1152;

  void begin_frame() override {
    ++begins;
    open = true;
    // Clearing here and not in end_frame lets a test read a frame's calls after the frame has
    // ended.
    calls.clear();
  }
  void end_frame() override {
    ++ends;
    open = false;
  }
  void sprite(const SpriteCmd& c) override {
    Call k = base("sprite");
    k.sheet = c.sheet, k.frame = c.frame, k.x = c.x, k.y = c.y, k.xscale = c.xscale, k.yscale = c.yscale;
    k.angle = c.angle, k.colour = c.colour, k.alpha = c.alpha;
    calls.push_back(k);
  }
  void rect(const RectCmd& c) override {
    Call k = base("rect");
    // Only the first of the rectangle's colours is kept.
    k.x = c.x1, k.y = c.y1, k.x2 = c.x2, k.y2 = c.y2, k.colour = c.c1, k.alpha = c.alpha, k.outline = c.outline;
    calls.push_back(k);
  }
  void circle(const CircleCmd&) override { calls.push_back(base("circle")); }
  void line(const LineCmd& c) override {
    Call k = base("line");
    k.x = c.x1, k.y = c.y1, k.x2 = c.x2, k.y2 = c.y2;
    calls.push_back(k);
  }
  void triangle(const TriangleCmd&) override { calls.push_back(base("triangle")); }
  void text(const TextCmd& c) override {
    Call k = base("text");
    k.text = c.text, k.font = c.font, k.x = c.x, k.y = c.y, k.colour = c.colour;
    calls.push_back(k);
  }
  void set_blend(BlendMode) override {}
  // No surface can be created here: the id is -1, and surface_exists and surface_set_target answer
  // false to match.
  int surface_create(int, int) override { return -1; }
  bool surface_exists(int) const override { return false; }
  void surface_free(int) override {}
  int surface_width(int) const override { return 0; }
  int surface_height(int) const override { return 0; }
  bool surface_set_target(int) override { return false; }
  void surface_reset_target() override {}
  void clear(Colour, double) override {}
  void surface_draw(const SurfaceCmd&) override {}
  void blur(int, BlurQuality, double, double) override {}
  const TextMetrics& metrics() const override { return metrics_; }

  std::vector<Call> of_kind(const std::string& kind) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  // Index of the first text call with exactly this text, -1 when none.
  int text_index(const std::string& s) const {
    for (std::size_t i = 0; i < calls.size(); ++i)
      if (calls[i].kind == "text" && calls[i].text == s) return int(i);
    return -1;
  }

  std::vector<Call> calls;  // since the last begin_frame
  int begins = 0, ends = 0;
  bool open = false;

 private:
  // Starts a record and stamps whether a frame is open, so calls made outside begin_frame and
  // end_frame can be told apart.
  Call base(const char* kind) const {
    Call c;
    c.kind = kind;
    c.in_frame = open;
    return c;
  }
  FixedMetrics metrics_;
};

// The input of each coming frame, queued by the test; an empty state once the queue runs out.
class QueuedInput : public InputSource {
 public:
  void poll(InputState& into) override {
    ++polls;
    if (frames.empty()) {
      // Resets the state instead of leaving it, or the last queued keys would seem to be pressed
      // again in later frames.
      into = InputState{};
      return;
    }
    into = frames.front();
    frames.pop_front();
  }
  // Queues one more frame and returns it to be filled in. The reference survives further calls to
  // next(), as a deque does not move its elements when it grows at the end, but it dies when
  // poll() takes that frame.
  InputState& next() {
    frames.emplace_back();
    return frames.back();
  }
  std::deque<InputState> frames;
  int polls = 0;
};

class FakeAudio : public Audio {
 public:
  void play(int) override {}
  void set_gain(double g) override { gain_ = g; }
  double gain() const override { return gain_; }

 private:
  double gain_ = 1;
};

class FakeClock : public Clock {
 public:
  // Time stands still, so code that waits for the clock to advance will not see it happen.
  double now() const override { return 45000; }
  double utc_offset() const override { return 0; }
  double monotonic() const override { return 0; }
};

class FakeHost : public Host {
 public:
  Display display() const override { return {}; }
  void set_window_size(int, int) override {}
  bool open_url(const std::string&) override { return false; }
};

// Sheets by id, each with one blank frame image.
class FakeSheets : public SheetSource {
 public:
  void add(int id, SheetInfo info) { sheets_[id] = std::move(info); }
  // One more than the highest id, not the number of sheets added. With only sheet 3 added this is
  // 4, and ids 0 to 2 give null in sheet_info.
  int sheet_count() const override { return sheets_.empty() ? 0 : sheets_.rbegin()->first + 1; }
  // The pointer stays valid when other sheets are added, as map entries do not move; adding the
  // same id again overwrites what it points to.
  const SheetInfo* sheet_info(int sheet) const override {
    auto it = sheets_.find(sheet);
    return it == sheets_.end() ? nullptr : &it->second;
  }
  const Image& sheet_frame(int, int) const override { return blank_; }

 private:
  std::map<int, SheetInfo> sheets_;
  Image blank_{1, 1};
};

// Collects log lines while it lives.
class LogCapture {
 public:
  LogCapture() {
    // The sink captures this, so the object must stay where it is; that is why copying is deleted.
    // The former sink is kept and put back by the destructor, so nested captures must end in
    // reverse order.
    prev_ = set_log_sink([this](const std::string& s) { lines.push_back(s); });
  }
  ~LogCapture() { set_log_sink(std::move(prev_)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  std::vector<std::string> lines;

 private:
  LogSink prev_;
};

// A machine of fakes and a world on it.
struct Rig {
  NullCanvas canvas;
  QueuedInput input;
  FakeAudio audio;
  FakeClock clock;
  MemoryFiles files;
  FakeHost host;
  RecordingOnline online;
  FakeSheets sheets;
  // Declared last so that it is destroyed first, while the fakes it was given pointers to still
  // exist.
  std::unique_ptr<rt::World> world_;

  Rig() {
    SheetInfo four;  // 4 frames of 20 x 10, origin at the centre, box 2..17 x 1..8
    four.name = "four";
    four.frames = 4;
    four.w = 20, four.h = 10, four.xorig = 10, four.yorig = 5;
    four.bbox_left = 2, four.bbox_top = 1, four.bbox_right = 17, four.bbox_bottom = 8;
    // The only sheet present from the start; tests that need it use id 3.
    sheets.add(3, four);
  }
  // Builds the World on the first call, so a test can still add sheets or change the fakes before
  // it exists. Later calls return the same World.
  rt::World& world() {
    if (!world_) {
      rt::Backends b;
      b.canvas = &canvas, b.input = &input, b.audio = &audio, b.clock = &clock;
      b.files = &files, b.host = &host, b.online = &online, b.sheets = &sheets;
      world_ = std::make_unique<rt::World>(b);
    }
    return *world_;
  }
};

// An instance that writes what happens to it into a shared trace, as
// "name.operation", and runs the hooks a test gives it.
struct Probe : rt::Object {
  // Keeps a reference to the trace, so that vector must outlive every use of the probe.
  Probe(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
  ~Probe() override {
    // Counts destructor runs. This is separate from destroy(), which is an event the object
    // receives while it still exists.
    if (freed) ++*freed;
  }

  void create() override {
    note("create");
    if (on_create) on_create(*this);
  }
  void step() override {
    note("step");
    if (on_step) on_step(*this);
  }
  void draw() override {
    note("draw");
    if (on_draw) on_draw(*this);
  }
  void draw_gui() override {
    note("gui");
    if (on_gui) on_gui(*this);
  }
  void destroy() override {
    note("destroy");
    if (on_destroy) on_destroy(*this);
  }
  void async_event(const rt::AsyncEvent& e) override {
    note("event" + e.data.text("tag"));
    // Stored before the hook runs, so on_event can read the event as events.back().
    events.push_back(e);
    if (on_event) on_event(*this);
  }

  void note(const std::string& what) { trace_.push_back(name_ + "." + what); }

  // Each hook is optional and runs after its operation has been noted, with the probe itself as
  // argument.
  std::function<void(Probe&)> on_create, on_step, on_draw, on_gui, on_destroy, on_event;
  std::vector<rt::AsyncEvent> events;
  // Points to a counter owned by the test, as the probe cannot be asked once it is gone.
  int* freed = nullptr;
  const std::string& name() const { return name_; }

 private:
  std::vector<std::string>& trace_;
  std::string name_;
};

// Hooks are set after construction, but create() runs inside World::create:
// this helper sets the create hook first.
inline Probe& make_probe(rt::World& w, std::vector<std::string>& trace, const std::string& name,
                         const std::string& layer = "instances", std::function<void(Probe&)> on_create = {}) {
  // Sets the hook in the constructor, the last chance before create() is called. A hook assigned
  // to the returned Probe would come too late.
  struct Early : Probe {
    Early(std::vector<std::string>& t, std::string n, std::function<void(Probe&)> c) : Probe(t, std::move(n)) {
      on_create = std::move(c);
    }
  };
  return w.create<Early>(0, 0, layer, trace, name, std::move(on_create));
}

}  // namespace rtfake
