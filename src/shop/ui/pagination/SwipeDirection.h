/*
 * Names the directions a swipe can have; None means no swipe.
 */
#pragma once

namespace game {

enum class SwipeDirection : int { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

}  // namespace game
