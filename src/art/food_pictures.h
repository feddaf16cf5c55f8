#pragma once
#include "platform/image.h"

namespace vpet {

// How a food shows its bites: the colour of its inside around a bite, or,
// for a drink, the marker shade its liquid was painted in, the liquid's real
// colour and (in `inside`) the colour of the emptied glass.
struct FoodPicture {
  Pixel inside = 0;
  bool is_drink = false;
  Pixel liquid = 0;
  Pixel liquid_colour = 0;
};

// Paints food `id` whole, unoutlined, into a cleared picture of at least
// 14 by 14, within its top-left 14 by 14 and at most ten rows high. An
// unknown id paints a plain grey lump.
FoodPicture paint_food_picture(Image& img, int id);

}  // namespace vpet
