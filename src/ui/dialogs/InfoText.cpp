/*
 * Places a pooled message, waits a frame for its layout, then runs its tweens. Setup stores the
 * values and hides the label; Animate, a frame later, reads the measured size, moves the text
 * inside the side margins and starts the tweens. Both steps cancel what an earlier message left
 * running, so the same object can be set up again halfway through.
 */
#include "ui/dialogs/InfoText.h"

#include <algorithm>

#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/utils/Async.h"

namespace game {

void InfoText::Describe(engine::Schema<InfoText>& s) {
    s.Field("text", &InfoText::text);
    s.Field("raiseHeight", &InfoText::raiseHeight);
    s.Field("lifetime", &InfoText::lifetime);
}

void InfoText::OnDestroy() {
    Async::Stop(start_);
}

void InfoText::Setup(const engine::Vector3& position, std::string message, float seconds) {
    lifetime = std::max(seconds, 0.0f);
    if (engine::Text* label = text.Get()) {
        label->SetText(std::move(message));
        // Keeps the text invisible for the frame before Animate, when it would show at full scale
        // and perhaps across the border.
        engine::Color transparent = label->GetColor();
        transparent.a = 0.0f;
        label->SetColor(transparent);
    }
    gameObject()->SetActive(true);
    transform()->SetPosition(position);
    Async::Stop(start_);
    // A frame later, so the text has its size for the border check.
    start_ = Async::SkipFrame([this, alive = Watch()] {
        if (!alive.Expired()) {
            Animate();
        }
    });
}

// x is measured from the screen's centre. With a width of 1080 and a half width of 100 the limits
// are -490 and 490, so x 450 would reach 550 and becomes 390. A text too wide for both limits ends
// against the right one, since that check runs last.
float InfoText::KeepInsideBorders(float x, float halfWidth, int screenWidth) {
    const float left = static_cast<float>(BORDER - screenWidth / 2);
    const float right = static_cast<float>(screenWidth / 2 - BORDER);
    if (x - halfWidth < left) {
        x = left + halfWidth;
    }
    if (x + halfWidth > right) {
        x = right - halfWidth;
    }
    return x;
}

void InfoText::Animate() {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    engine::Text* label = text.Get();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    if (label != nullptr) {
        tweens.KillTarget(static_cast<const engine::Object*>(label));
    }
    tweens.KillTarget(static_cast<const engine::Object*>(transform()));
    engine::Transform& moved = *transform();
    moved.SetLocalScale(engine::Vector3::zero);
    if (label != nullptr) {
        label->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    }
    engine::DoScale(moved, 1.0f, lifetime * 0.5f).SetEase(engine::Ease::OutBack).SetUpdate(true);
    if (rect != nullptr) {
        engine::Vector2 anchored = rect->AnchoredPosition();
        anchored.x = KeepInsideBorders(anchored.x, rect->Size().x * 0.5f, engine::Screen::Width());
        rect->SetAnchoredPosition(anchored);
        engine::DoAnchorPosY(*rect, anchored.y + raiseHeight, lifetime).SetUpdate(true);
    }
    if (label != nullptr) {
        engine::DoFade(*label, 0.0f, lifetime / 8.0f).SetDelay(lifetime).SetUpdate(true);
    }
    // With a lifetime of 2 the growth ends at 1 s, the rise at 2, the fade at 2.25 and this shrink
    // at 2.5, so deactivation comes after the other tweens are done.
    engine::DoScale(moved, 0.0f, lifetime / 4.0f)
        .SetDelay(lifetime)
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([this] { gameObject()->SetActive(false); });
}

}  // namespace game
