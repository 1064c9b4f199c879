/*
 * Shows and hides a small panel explaining the rare loot chance. Each button press goes through
 * Toggle, which fills both texts from the localization and the boss balance just before showing
 * the panel, and only flips visibility when hiding it. Disabling the widget drops the press
 * subscription and closes the panel.
 */
#include "expeditions/bosses/RareLootInfoTooltip.h"

#include <cmath>

#include "combat/bosses/IBossFacade.h"
#include "config/balance/BossesBalance.h"
#include "expeditions/map/ShowObject.h"
#include "foundation/contracts/config/ILocalizationService.h"

namespace game {

void RareLootInfoTooltip::Describe(engine::Schema<RareLootInfoTooltip>& s) {
    s.Field("button", &RareLootInfoTooltip::button);
    s.Field("panel", &RareLootInfoTooltip::panel);
    s.Field("labelText", &RareLootInfoTooltip::labelText);
    s.Field("infoText", &RareLootInfoTooltip::infoText);
}

void RareLootInfoTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RareLootInfoTooltip::Construct);
}

void RareLootInfoTooltip::Construct(IBossFacade& bossFacade, ILocalizationService& localization) {
    bossFacade_ = &bossFacade;
    localization_ = &localization;
}

std::string RareLootInfoTooltip::GetLabelString() {
    return localization_->GetLocalizedString("RARE_LOOT");
}

std::string RareLootInfoTooltip::GetInfoString() {
    // The chance is stored as a fraction and shown as a whole percentage: 0.15 becomes "15".
    // Rounding matters because a float product such as 28.999998 would be cut to 28 by the cast
    // alone.
    const float chance = bossFacade_->Calculator().Balance().limitedRewardDropChance * 100.0F;
    TextValues values;
    values[0] = std::to_string(static_cast<int>(std::lround(chance)));
    // The shipped English text reads "{1}%": the chance fills both places.
    values[1] = values[0];
    return localization_->GetLocalizedString("RARE_LOOT_INFO", values);
}

void RareLootInfoTooltip::Toggle() {
    engine::GameObject* shown = panel.Get();
    if (shown == nullptr) {
        return;
    }
    // The panel's own active flag is the only record of whether the tooltip is open, so no
    // separate state can drift from it.
    const bool show = !shown->ActiveSelf();
    if (show) {
        if (engine::Text* label = labelText.Get()) {
            label->SetText(GetLabelString());
        }
        if (engine::Text* info = infoText.Get()) {
            info->SetText(GetInfoString());
        }
    }
    shown->SetActive(show);
}

void RareLootInfoTooltip::OnEnable() {
    if (Button* pressed = button.Get()) {
        pressed_ = engine::ScopedSubscription(pressed->OnClick, [this] { Toggle(); });
    }
}

void RareLootInfoTooltip::OnDisable() {
    pressed_ = {};
    // Without this, a panel left open would still be open when the widget is enabled again.
    SetShown(panel, false);
}

}  // namespace game
