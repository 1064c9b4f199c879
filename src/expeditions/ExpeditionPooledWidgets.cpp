/*
 * Fills an entry for a collected item and supplies its two scale animations. Setup stores the item
 * and shrinks the entry to nothing, so PlayOpenAnimation has to follow before it can be seen. Both
 * animations return their tween to the caller, or an empty one when the target is missing.
 */
#include "expeditions/ExpeditionPooledWidgets.h"

#include "config/records/IItemConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"

namespace game {

void SingleCollectedItemWidget::Describe(engine::Schema<SingleCollectedItemWidget>& s) {
    s.Field("rectTransform", &SingleCollectedItemWidget::rectTransform);
    s.Field("lootImage", &SingleCollectedItemWidget::lootImage);
    s.Field("amountText", &SingleCollectedItemWidget::amountText);
    s.Field("backgroundImage", &SingleCollectedItemWidget::backgroundImage);
    s.Field("defaultBackground", &SingleCollectedItemWidget::defaultBackground);
}

// The assigned reference wins; without one the component on the same object is looked up.
engine::RectTransform* SingleCollectedItemWidget::RectTransform() const {
    if (engine::RectTransform* own = rectTransform.Get()) {
        return own;
    }
    return GetComponent<engine::RectTransform>();
}

void SingleCollectedItemWidget::Setup(std::shared_ptr<const IItemConfig> config, int amount,
                                      bool multiplied, const SpriteAddress& backgroundSprite) {
    config_ = std::move(config);
    // A null config is accepted and leaves an empty id and a default icon address.
    id_ = config_ != nullptr ? config_->Key() : std::string();
    amount_ = amount;
    background_ = backgroundSprite.empty() ? defaultBackground : backgroundSprite;
    icon_ = config_ != nullptr ? config_->Icon() : SpriteAddress();
    if (engine::RectTransform* rect = RectTransform()) {
        rect->SetLocalScale(engine::Vector3::zero);
    }
    if (engine::Text* text = amountText.Get()) {
        // The colour is read once, before the first write. Reading it on a later Setup could pick
        // up the bonus green and keep it for good.
        if (!authoredAmountColor_) {
            authoredAmountColor_ = text->GetColor();
        }
        text->SetText("x" + std::to_string(amount));
        text->SetColor(multiplied ? engine::Color(0.0F, 1.0F, 0.0F, 1.0F) : *authoredAmountColor_);
    }
}

engine::Tween SingleCollectedItemWidget::PlayOpenAnimation() {
    engine::RectTransform* rect = RectTransform();
    if (rect == nullptr) {
        return {};
    }
    // An earlier tween on this rect would go on writing the same scale, so it is killed first.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rect));
    return engine::DoScale(*rect, 1.0F, kOpenDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(Watch());
}

engine::Tween SingleCollectedItemWidget::PlayTextPopAnimation() {
    engine::Text* text = amountText.Get();
    if (text == nullptr) {
        return {};
    }
    // The text restarts from zero, so a repeated pop plays in full, whereas the open animation
    // grows from the current scale.
    text->transform()->SetLocalScale(engine::Vector3::zero);
    engine::TweenManager::Current().KillTarget(
        static_cast<const engine::Object*>(text->transform()));
    return engine::DoScale(*text->transform(), 1.0F, kTextPopDuration)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(Watch());
}

}  // namespace game
