#pragma once

namespace vpet {

// Foods are small pictures drawn large (seven times in the scene, three in
// item boxes): 16 by 16 with the origin in the middle; a resting piece's
// outline ends four pixels below its origin, on the scene's floor.
inline constexpr int food_frame = 16;
inline constexpr int food_floor_row = food_frame / 2 + 3;  // the outline's last row

}  // namespace vpet
