/*
 * Runs a burst of square pixels from its creation until the last one dies. create_pixel_explosion
 * pushes nearby older bursts and fills in the new one's settings; its first step makes the pixels
 * from them, and each later step moves, ages and drops pixels. The pixels live in seven parallel
 * arrays, where one index means one pixel, so the arrays must grow and shrink together. Positions
 * are relative to the burst's own point.
 */
#include "ui/pixel_explosion.h"

#include <cmath>

#include "platform/runtime/game_math.h"
#include "platform/runtime/geometry.h"
#include "platform/runtime/world.h"
#include "state/game_state.h"

namespace vpet {

namespace {

// The pixels move along a diamond, not a circle: the horizontal and the
// vertical move add up to the speed. The slope is the game's 0.0111, not 1/90.
constexpr double diamond_k = 0.0111;

// The floor the falling pixels land on, below the burst's point.
constexpr double floor_depth = 20;

bool given(double direction) { return direction != -1; }

}  // namespace

// Measured the short way round: 350 and 10 are 20 apart.
double angle_gap(double a, double b) { return std::fabs(rt::angle_difference(a, b)); }

void pixel_explosion::add_pixel(double px, double py, double pforce, double pforce_direction,
                                double pwall_direction, double pcurve, double size, double life) {
  rt::Random& rng = world().rng;
  double speed = rng.random(pforce);
  double direction = rng.random(360);
  // Only pixels starting at the burst's point are aimed. Some are turned to within 20 degrees of
  // the wanted direction, and any that lie within 30 of it gain speed, more the closer they are: a
  // gap of 15 adds up to half of pforce.
  if (px == 0 && py == 0 && given(pforce_direction)) {
    if (rng.irandom(3) == 0) direction = pforce_direction - 20 + rng.random(40);
    const double gap = angle_gap(direction, pforce_direction);
    if (gap < 30) speed += rng.random(pforce * (1 - gap / 30));
  }
  // A pixel heading into the wall is turned round: with the wall at 90, a direction of 60 becomes
  // -120, which simulate wraps to 240.
  if (given(pwall_direction) && angle_gap(direction, pwall_direction) < 90) direction -= 180;
  const double side = 0.8 * size + 0.2 * rng.random(pixel_size);
  // Half of the life is fixed and the rest random, so that the pixels do not all vanish at once.
  const double lives = round_nearest(life / 2) + 0.5 * rng.irandom(pixel_life);
  pixel_x.push_back(px);
  pixel_y.push_back(py);
  pixel_speed.push_back(speed);
  pixel_direction.push_back(direction);
  pixel_curve.push_back(pcurve);
  pixel_sizes.push_back(side);
  pixel_lives.push_back(lives);
}

void pixel_explosion::step() {
  // The settings are filled in after the burst is created, so the pixels can only be made on its
  // first step; they start to move on the next.
  if (setup == 0)
    birth();
  else
    simulate();
}

void pixel_explosion::birth() {
  // Done once, as setup then keeps birth from running again. A graphics setting of 0 leaves no
  // pixels, and the burst removes itself.
  number_of_pixels *= c_.graphics_setting;
  // Written so that NaN also ends here. A pixel_size of 0 would keep the disc's loops below from
  // ending.
  if (!(pixel_size > 0) || !(number_of_pixels > 0) || !(pixel_life > 0)) {
    remove();
    return;
  }
  if (!(spawn_size > 0)) {
    // A fractional count counts up to the next whole pixel.
    for (double i = 0; i < number_of_pixels; ++i)
      add_pixel(0, 0, force, force_direction, wall_direction, curve, pixel_size, pixel_life);
  } else {
    // A filled disc: columns every pixel_size degrees over a quarter turn,
    // each mirrored into the four quarters.
    for (double a = 0; a <= 90; a += pixel_size) {
      const double px = spawn_size * rt::dcos(a);
      // Steps down from the rim to just above the middle line: a spawn_size of 10 at 30 degrees
      // with pixel_size 2 gives heights 5, 3 and 1. In this branch number_of_pixels does not set
      // the count. As py is above 0, add_pixel never aims these pixels; only the wall turns them.
      for (double py = spawn_size * rt::dsin(a); py > 0; py -= pixel_size) {
        add_pixel(px, py, force, force_direction, wall_direction, curve, pixel_size, pixel_life);
        add_pixel(-px, py, force, force_direction, wall_direction, curve, pixel_size, pixel_life);
        add_pixel(px, -py, force, force_direction, wall_direction, curve, pixel_size, pixel_life);
        add_pixel(-px, -py, force, force_direction, wall_direction, curve, pixel_size, pixel_life);
      }
    }
  }
  setup = 1;
}

void pixel_explosion::simulate() {
  rt::Random& rng = world().rng;
  gravity_counter += 1;
  // Read once for the whole step, and add_force is cleared at the end, so a push acts on all
  // pixels of one step only.
  const bool pushed = add_force > 0;
  std::size_t kept = 0;
  const std::size_t n = pixel_x.size();
  for (std::size_t i = 0; i < n; ++i) {
    double& sp = pixel_speed[i];
    double& dir = pixel_direction[i];
    double& oy = pixel_y[i];
    sp -= pixel_friction;
    // Faster pixels bend more: at speed 5 a curve of 1 turns the pixel by 0.2 degrees. The bend
    // stops once the speed falls to the curve.
    if (pixel_curve[i] != 0 && sp > pixel_curve[i]) dir += pixel_curve[i] * (sp - pixel_curve[i]) * 0.05;
    if (sp < 0) sp = 0;
    if (sp > 0) {
      // fmod keeps the sign, so -120 has to be lifted to 240. A tiny negative angle can round up
      // to exactly 360, which none of the quarters below accepts, hence the second test.
      double t = std::fmod(dir, 360.0);
      if (t < 0) t += 360;
      if (t >= 360) t = 0;
      double dx = 0, dy = 0;
      // Angles run anticlockwise from the right while y grows downwards, so up is negative. Speed
      // 10 at 45 degrees moves 5.005 right and 4.995 up.
      if (t < 90) {
        dx = sp * (1 - t * diamond_k);
        dy = -sp * t * diamond_k;
      } else if (t < 180) {
        dx = -sp * (t - 90) * diamond_k;
        dy = -sp * (1 - (t - 90) * diamond_k);
      } else if (t < 270) {
        dx = -sp * (1 - (t - 180) * diamond_k);
        dy = sp * (t - 180) * diamond_k;
      } else if (t < 360) {
        dx = sp * (t - 270) * diamond_k;
        dy = sp * (1 - (t - 270) * diamond_k);
      }
      pixel_x[i] += dx;
      oy += dy;
      dir += curve;
    }
    if (pixel_gravity > 0) {
      // The counter grows each step, so the fall quickens: gravity 0.5 adds 0.5, then 1, then 1.5.
      // A pixel that passes the floor loses its speed but is not set back to it, so it may rest a
      // little below.
      if (oy < floor_depth) {
        oy += pixel_gravity * gravity_counter;
        if (oy > floor_depth) sp = 0;
      }
    } else if (pixel_gravity < 0) {
      // Negative gravity lifts the pixels, with no limit to stop them.
      oy += pixel_gravity * gravity_counter;
    }
    if (pushed) {
      // Runs after the move, so it shows from the next step. The direction is replaced but the
      // speed is added to, which sets resting pixels moving again.
      dir = add_direction - 30 + rng.random(30);
      sp += rng.random(add_force);
    }
    pixel_lives[i] -= 1;
    // A dead pixel is skipped without raising kept, so a later living one is copied over its
    // place.
    if (pixel_lives[i] <= 0) continue;
    // The pixels that live on close up in order.
    if (kept != i) {
      pixel_x[kept] = pixel_x[i];
      pixel_y[kept] = pixel_y[i];
      pixel_speed[kept] = pixel_speed[i];
      pixel_direction[kept] = pixel_direction[i];
      pixel_curve[kept] = pixel_curve[i];
      pixel_sizes[kept] = pixel_sizes[i];
      pixel_lives[kept] = pixel_lives[i];
    }
    ++kept;
  }
  for (auto* v : {&pixel_x, &pixel_y, &pixel_speed, &pixel_direction, &pixel_curve, &pixel_sizes, &pixel_lives})
    v->resize(kept);
  add_force = 0;
  // With no pixels left the burst has nothing to draw and takes itself away.
  if (kept == 0) remove();
}

void pixel_explosion::draw() {
  // draw_on_gui sends the pixels to just one of the two drawing events, so they are not drawn
  // twice.
  if (draw_on_gui == 0) draw_pixels();
}

void pixel_explosion::draw_gui() {
  if (draw_on_gui != 0) draw_pixels();
}

void pixel_explosion::draw_pixels() {
  if (setup == 0) return;
  rt::Graphics& g = world().gfx;
  const Colour colour = g.colour();
  g.set_colour(pixel_color);
  const std::size_t n = pixel_x.size();
  for (std::size_t i = 0; i < n; ++i) {
    double side = pixel_sizes[i];
    double alpha = 1;
    // Near its end a pixel fades and shrinks together: with half of fade_time left it has half the
    // opacity and half the side.
    if (pixel_lives[i] < fade_time) {
      alpha = pixel_lives[i] / fade_time;
      side *= alpha;
    }
    const double cx = x + pixel_x[i], cy = y + pixel_y[i], h = side / 2;
    g.set_alpha(alpha);
    g.draw_rectangle(cx - h, cy - h, cx + h, cy + h, false);
  }
  // The colour goes back to the caller's, but the opacity is left at 1 whatever it was before.
  g.set_alpha(1);
  g.set_colour(colour);
}

pixel_explosion& create_pixel_explosion(const GameState& c, rt::World& w, double x, double y, double force,
                                        double force_direction, double wall_direction, double curve,
                                        double number_of_pixels, double pixel_size, double spawn_size,
                                        Colour pixel_color, double pixel_life, double pixel_friction,
                                        double pixel_gravity) {
  // The new burst blows the older ones near it away from its point.
  w.for_each<pixel_explosion>([&](pixel_explosion& b) {
    // The push reaches 20 times the force and weakens evenly with distance: force 5 reaches 100,
    // and a burst 50 away gets 2.5. A second burst before the older one's next step replaces the
    // push instead of adding to it.
    const double d = rt::point_distance(x, y, b.x, b.y);
    if (d <= 1) {
      // On top of it there is no direction away: the new burst's own
      // direction, or its wall's, or straight up.
      b.add_force = force;
      b.add_direction = given(force_direction) ? force_direction : given(wall_direction) ? wall_direction : 90;
    } else if (force > 0 && d < 20 * force) {
      b.add_force = force * (1 - d / (20 * force));
      b.add_direction = rt::point_direction(x, y, b.x, b.y);
    }
  });
  // Created after the loop above, so the new burst does not push itself.
  pixel_explosion& e = w.create<pixel_explosion>(x, y, explosions_layer, c);
  e.force = force;
  e.force_direction = force_direction;
  e.wall_direction = wall_direction;
  e.curve = curve;
  e.number_of_pixels = number_of_pixels;
  e.pixel_size = pixel_size;
  e.spawn_size = spawn_size;
  e.pixel_color = pixel_color;
  e.pixel_life = pixel_life;
  e.pixel_friction = pixel_friction;
  e.pixel_gravity = pixel_gravity;
  return e;
}

}  // namespace vpet
