#include "ui/dialogs/InfoText.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace game {

void InfoText::Describe(engine::Schema<InfoText>& s) {
    s.Field("text", &InfoText::text);
    s.Field("riseDistance", &InfoText::riseDistance);
}

void InfoText::Setup(const engine::Vector3& position, std::string message, float lifetime) {
    animation_.Kill();
    engine::Text* label = text.Get();
    if (label != nullptr) {
        label->SetText(std::move(message));
        engine::Color transparent = label->GetColor();
        transparent.a = 0.0f;
        label->SetColor(transparent);
    }
    engine::Transform& moved = *transform();
    moved.SetPosition(position);
    moved.SetLocalScale(engine::Vector3::zero);
    gameObject()->SetActive(true);

    const float duration = std::max(lifetime, 0.0f);
    const float popTime = duration * POP_SHARE;
    const float fadeStart = duration * FADE_START_SHARE;
    animation_ = engine::TweenManager::Current().CreateSequence();
    animation_.Append(engine::DoScale(moved, 1.0f, popTime).SetEase(engine::Ease::OutBack))
        .Insert(0.0f, engine::DoMoveY(moved, position.y + riseDistance, duration)
                          .SetEase(engine::Ease::OutSine));
    if (label != nullptr) {
        animation_.Insert(0.0f, engine::DoFade(*label, 1.0f, popTime))
            .Insert(fadeStart, engine::DoFade(*label, 0.0f, duration - fadeStart));
    }
    animation_.SetUpdate(true).SetLink(Watch()).OnComplete(
        [this] { gameObject()->SetActive(false); });
}

}  // namespace game
