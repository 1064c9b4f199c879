#pragma once

#include "engine/math/Vector2.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {
class GameSession;
}  // namespace game

namespace game::session_test {

// The middle of the element's rectangle on the screen; a failure when it has none.
engine::Vector2 ScreenMiddle(const engine::Component& element);
// A finger down on the point for a frame, then up, and two frames for the click to land.
void TapAt(GameSession& session, engine::Vector2 point);

}  // namespace game::session_test
