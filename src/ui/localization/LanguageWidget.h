#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}

namespace game {

class Button;
class ILocalizationService;
class IUiPool;
class LanguageButton;

// The language menu: one button per supported language, growing in one after another.
class LanguageWidget : public Widget {
public:
    static constexpr const char* LANGUAGE_BUTTON_PATH = "Prefabs/UI/LanguageButton";
    static constexpr float OPEN_SCALE_TIME = 0.4f;

    engine::Ref<Button> closeButton;  // set in the template
    engine::Ref<engine::Transform> content;
    engine::Ease openAnimationCurve = engine::Ease::OutBack;
    float animationDelayPerIndex = 0.06f;

    static void Describe(engine::Schema<LanguageWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localizationService, IUiPool& uiPool);

    // Shows the widget with fresh buttons; callers need not wait for it.
    engine::Task<void> Open();
    const std::vector<LanguageButton*>& LanguageButtons() const { return languageButtons_; }

private:
    engine::Task<void> Populate();
    void PlayOpenAnimation();

    std::vector<LanguageButton*> languageButtons_;
    ILocalizationService* localizationService_ = nullptr;
    IUiPool* uiPool_ = nullptr;
};

}  // namespace game
