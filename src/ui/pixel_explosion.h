#pragma once
#include <vector>

#include "platform/colour.h"
#include "platform/runtime/object.h"

// Pixel bursts: a cloud of small square pixels thrown from a point, which
// slow down, curve, fall onto a floor 20 px below or rise, and fade out. A
// new burst pushes the older ones near it, so it blows their pixels away.
namespace vpet {

struct GameState;

class pixel_explosion : public rt::Object {
 public:
  // The game state gives the graphics quality that scales the pixel count.
  explicit pixel_explosion(const GameState& c) : c_(c) {}

  void step() override;
  void draw() override;
  void draw_gui() override;

  // Appends one pixel at offset (px, py) from the burst's point.
  void add_pixel(double px, double py, double force, double force_direction, double wall_direction, double curve,
                 double size, double life);

  double force = 0;             // the largest start speed of a pixel, px a step
  double force_direction = 0;   // preferred direction in degrees, -1 none
  double wall_direction = -1;   // where a wall lies, -1 none: pixels heading at it turn back
  double curve = 0;             // degrees added to a moving pixel's direction each step
  double number_of_pixels = 0;  // thrown from the centre
  double pixel_size = 0;        // a pixel's side; the spacing of a filled disc
  double spawn_size = 0;        // radius of a filled disc; 0 throws every pixel from the centre
  Colour pixel_color = c_silver;
  double pixel_life = 0;        // the steps the pixels' lives are drawn from
  double pixel_friction = 0.1;  // speed lost a step
  double pixel_gravity = 0;     // above 0 a pull down onto the floor, below 0 up
  double add_force = 0;         // a push from a newer burst, pending while above 0
  double add_direction = 0;
  double gravity_counter = 0;   // simulation steps since the pixels were made
  double setup = 0;             // 1 once the pixels exist
  double fade_time = 120;       // life below which a pixel fades and shrinks
  double draw_on_gui = 0;       // 1: drawn in the GUI pass, above the dialogs

  // Per pixel, seven parallel lists.
  std::vector<double> pixel_x, pixel_y, pixel_speed, pixel_direction, pixel_curve, pixel_sizes, pixel_lives;

 private:
  void birth();
  void simulate();
  void draw_pixels();

  const GameState& c_;
};

// The layer bursts live on.
inline constexpr const char* explosions_layer = "explosions_layer";

// Pushes the bursts near (x, y), then makes a burst there with these values
// and answers it. A burst that should show above the dialogs gets
// draw_on_gui 1 from its caller in the same step.
pixel_explosion& create_pixel_explosion(const GameState& c, rt::World& w, double x, double y, double force,
                                        double force_direction, double wall_direction, double curve,
                                        double number_of_pixels, double pixel_size, double spawn_size,
                                        Colour pixel_color, double pixel_life, double pixel_friction,
                                        double pixel_gravity);

// The difference between two angles in degrees, 0..180.
double angle_gap(double a, double b);

}  // namespace vpet
