/*
 * Switches the popup's parts between a pumping look and a claim look, and shows the progress and
 * time it is handed. It keeps no timer or stage of its own: the caller picks the look and supplies
 * the values. The two visuals methods set the same parts to opposite states, so a part added to
 * one usually belongs in the other too. Parts that are not assigned are skipped, so a popup may
 * lack some of them.
 */
#include "ui/popups/CisternPumpModularPopup.h"

#include <algorithm>
#include <type_traits>

#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

namespace {

template <typename T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (T* live = part.Get()) {
        // A `GameObject` is switched directly, while a component such as a button is switched
        // through the object it sits on. The choice is made at compile time, so the branch that
        // does not fit the type is never instantiated.
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            live->SetActive(active);
        } else {
            live->gameObject()->SetActive(active);
        }
    }
}

}  // namespace

void CisternPumpModularPopup::Describe(engine::Schema<CisternPumpModularPopup>& s) {
    s.Base<ModularPopupBase>();
    s.Field("icon", &CisternPumpModularPopup::icon);
    s.Field("primaryButtonText", &CisternPumpModularPopup::primaryButtonText);
    s.Field("timerHolder", &CisternPumpModularPopup::timerHolder);
    s.Field("timerText", &CisternPumpModularPopup::timerText);
    s.Field("progressHolder", &CisternPumpModularPopup::progressHolder);
    s.Field("leftProgressbar", &CisternPumpModularPopup::leftProgressbar);
    s.Field("rightProgressbar", &CisternPumpModularPopup::rightProgressbar);
    s.Field("primaryButton", &CisternPumpModularPopup::primaryButton);
    s.Field("skipPumpingButton", &CisternPumpModularPopup::skipPumpingButton);
    s.Field("animancer", &CisternPumpModularPopup::animancer);
    s.Field("openAnimation", &CisternPumpModularPopup::openAnimation);
}

void CisternPumpModularPopup::InjectFrom(engine::IInstantiator& from) {
    // The base has to be injected as well: its `Construct` registers the move under the
    // world-space dialog and finds the canvas needed to follow a target.
    ModularPopupBase::InjectFrom(from);
    from.InjectMethod(*this, &CisternPumpModularPopup::Construct);
}

void CisternPumpModularPopup::Construct(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void CisternPumpModularPopup::SetProgress(float timeElapsed, float duration, float startProgress) {
    // With 5 of 10 seconds gone and a start of 0.6, t is 0.5, so the left bar shows 0.4 + 0.3 =
    // 0.7 and the right one 0.3. A duration of zero or less counts as finished and avoids the
    // division. Only the time ratio is clamped, not `startProgress`.
    const float t = duration > 0.0F ? std::clamp(timeElapsed / duration, 0.0F, 1.0F) : 1.0F;
    if (ProgressBar* left = leftProgressbar.Get()) {
        left->SetValue((1.0F - startProgress) + startProgress * t);
    }
    if (ProgressBar* right = rightProgressbar.Get()) {
        right->SetValue(startProgress - startProgress * t);
    }
}

void CisternPumpModularPopup::SetTime(const std::string& secondsToFormattedTime) {
    if (engine::Text* text = timerText.Get()) {
        text->SetText(secondsToFormattedTime);
    }
}

void CisternPumpModularPopup::SetFuelPumpingVisuals() {
    SetActive(icon, false);
    SetActive(primaryButton, false);
    SetActive(timerHolder, true);
    SetActive(progressHolder, true);
    SetActive(skipPumpingButton, true);
    engine::AnimationPlayer* player = animancer.Get();
    // The opening animation is optional: without a player or a clip, the parts switched above are
    // the whole change.
    if (player != nullptr && openAnimation.clip.Get() != nullptr) {
        player->Play(openAnimation);
    }
}

void CisternPumpModularPopup::SetClaimVisuals() {
    SetActive(icon, true);
    // The button that started the pumping is reused for claiming, so its label is replaced before
    // it is shown again. Without a localization service the raw key is displayed.
    if (engine::Text* text = primaryButtonText.Get()) {
        text->SetText(localizationService_ != nullptr
                          ? localizationService_->GetLocalizedString(CLAIM_TEXT)
                          : std::string(CLAIM_TEXT));
    }
    SetActive(primaryButton, true);
    SetActive(timerHolder, false);
    SetActive(progressHolder, false);
    SetActive(skipPumpingButton, false);
}

}  // namespace game
