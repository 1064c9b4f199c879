/*
 * Fills the language menu with pooled buttons and scales them in. Open hands the buttons of the
 * previous opening back to the pool, waits while Populate takes and sets up new ones, then
 * staggers their growth by index. The waits can outlast the widget, so both coroutines test a Ref
 * to it after resuming, before they touch a member. Construct has to run before Open, as it
 * supplies the pool and the localization service.
 */
#include "ui/localization/LanguageWidget.h"

#include "assets/pools/IUiPool.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "ui/core/Button.h"
#include "ui/localization/LanguageButton.h"

namespace game {

void LanguageWidget::Describe(engine::Schema<LanguageWidget>& s) {
    s.Field("closeButton", &LanguageWidget::closeButton);
    s.Field("content", &LanguageWidget::content);
    s.Field("openAnimationCurve", &LanguageWidget::openAnimationCurve);
    s.Field("animationDelayPerIndex", &LanguageWidget::animationDelayPerIndex);
}

void LanguageWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LanguageWidget::Construct);
}

void LanguageWidget::Construct(ILocalizationService& localizationService, IUiPool& uiPool) {
    localizationService_ = &localizationService;
    uiPool_ = &uiPool;
    if (Button* close = closeButton.Get()) {
        // Closing only deactivates the object; the buttons stay in languageButtons_ until the next
        // Open gives them to the pool.
        close->OnClick.Subscribe(Watch(), [this] { gameObject()->SetActive(false); });
    }
}

engine::Task<void> LanguageWidget::Open() {
    const engine::Ref<LanguageWidget> self(this);
    gameObject()->SetActive(true);
    uiPool_->Put(languageButtons_);
    co_await Populate();
    // Populate also finishes normally when the widget died during a wait, so its return does not
    // prove that this still exists.
    if (self) {
        PlayOpenAnimation();
    }
}

engine::Task<void> LanguageWidget::Populate() {
    const engine::Ref<LanguageWidget> self(this);
    engine::Transform* parent = content.Get();
    if (parent == nullptr) {
        engine::log::Error("[LanguageWidget] " + Name() + " has no content for its buttons");
        co_return;
    }
    // A copy: the list belongs to the service and the loop waits between entries.
    const std::vector<GameLanguages> languages = localizationService_->SupportedLanguages();
    for (const GameLanguages language : languages) {
        LanguageButton* button =
            co_await uiPool_->TakeWidget<LanguageButton>(LANGUAGE_BUTTON_PATH, *parent);
        if (!self) {
            co_return;
        }
        if (button == nullptr) {
            engine::log::Error(std::string("[LanguageWidget] No LanguageButton from ") +
                               LANGUAGE_BUTTON_PATH);
            // A missing button costs only its own entry. The list gets no gap, so the animation
            // delays stay evenly spaced.
            continue;
        }
        button->Setup(language);
        languageButtons_.push_back(button);
    }
}

void LanguageWidget::PlayOpenAnimation() {
    for (std::size_t i = 0; i < languageButtons_.size(); ++i) {
        engine::Transform& target = *languageButtons_[i]->transform();
        // A reused button may still have a tween running from an earlier opening, which would go
        // on writing the scale alongside the new one.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&target));
        // Set right away, so that a button waiting out its delay is not seen at full size first.
        target.SetLocalScale(engine::Vector3::zero);
        // At 0.06 per index the first button starts at once, while the fourth starts after 0.18
        // seconds and is done at 0.58.
        engine::DoScale(target, 1.0f, OPEN_SCALE_TIME)
            .SetEase(openAnimationCurve)
            .SetUpdate(true)
            .SetDelay(animationDelayPerIndex * static_cast<float>(i));
    }
}

}  // namespace game
