/*
 * Turns a UI element into a screen point and plays a one-finger tap there against a running
 * session. A test passes the point from ScreenMiddle to TapAt, which steps the session itself, so
 * the tap has been played out when it returns.
 */
#include "tests/flow/composition/ScreenTaps.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/composition/GameSession.h"

namespace game::session_test {

engine::Vector2 ScreenMiddle(const engine::Component& element) {
    const auto* rect = element.GetComponent<engine::RectTransform>();
    if (rect == nullptr) {
        ADD_FAILURE() << element.gameObject()->Name() << " has no rectangle";
        return {};
    }
    const engine::Canvas* canvas = engine::Canvas::NearestCanvas(*rect);
    const auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (10, 20) and (30,
    // 60) give (20, 40).
    return engine::RectTransformUtility::WorldToScreenPoint(
        canvas != nullptr ? canvas->EventCamera() : nullptr, (corners[0] + corners[2]) * 0.5F);
}

void TapAt(GameSession& session, engine::Vector2 point) {
    constexpr float kFrame = 1.0F / 60.0F;
    engine::Input::BeginTouch(0, point);
    session.RunUntil([] { return false; }, 1, kFrame);
    engine::Input::EndTouch(0);
    session.RunUntil([] { return false; }, 2, kFrame);
}

}  // namespace game::session_test
