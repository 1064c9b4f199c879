#pragma once

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupBase.h"

namespace game {

class ILocalizationService;

// The cistern pump's popup: a start button, then a countdown, two bars and a skip button while
// it pumps, then a claim button. It owns none of the parts the bridge writes, so the bridge can
// neither fill it nor hide it on a click; the pump on the world object drives it.
class CisternPumpModularPopup : public ModularPopupBase {
public:
    static constexpr const char* CLAIM_TEXT = "CLAIM";

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> primaryButtonText;
    engine::Ref<engine::GameObject> timerHolder;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::GameObject> progressHolder;
    engine::Ref<ProgressBar> leftProgressbar;
    engine::Ref<ProgressBar> rightProgressbar;
    engine::Ref<Button> primaryButton;
    engine::Ref<Button> skipPumpingButton;
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition openAnimation;

    static void Describe(engine::Schema<CisternPumpModularPopup>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ILocalizationService& localizationService);

    Button* PrimaryButton() const { return primaryButton.Get(); }
    Button* SkipPumpingButton() const { return skipPumpingButton.Get(); }

    // The left bar fills from 1 - startProgress to 1 and the right one empties from
    // startProgress to 0 as the elapsed time reaches the duration.
    void SetProgress(float timeElapsed, float duration, float startProgress);
    void SetTime(const std::string& secondsToFormattedTime);
    void SetFuelPumpingVisuals();
    void SetClaimVisuals();

private:
    ILocalizationService* localizationService_ = nullptr;
};

}  // namespace game
