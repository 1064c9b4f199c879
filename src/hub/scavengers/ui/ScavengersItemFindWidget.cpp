/*
 * Plays the item-find flight and then settles the dialog around it. Setup shows the widget, hides
 * the icon and starts the clip; FlightOver refreshes the dialog text, restores the icon, plays the
 * pop and hides the widget again. FlightOver runs on both paths, with or without a clip, so the
 * widget never waits for an animation that did not start.
 */
#include "hub/scavengers/ui/ScavengersItemFindWidget.h"

#include <string>

#include "engine/animation/AnimationState.h"
#include "engine/di/Instantiator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersDialog.h"

namespace game {

void ScavengersItemFindWidget::Describe(engine::Schema<ScavengersItemFindWidget>& s) {
    s.Field("itemFindIcon", &ScavengersItemFindWidget::itemFindIcon);
    s.Field("countText", &ScavengersItemFindWidget::countText);
    s.Field("flyClip", &ScavengersItemFindWidget::flyClip);
    s.Field("popClip", &ScavengersItemFindWidget::popClip);
    s.Field("animationPlayer", &ScavengersItemFindWidget::animationPlayer);
    s.Field("panelAnimationPlayer", &ScavengersItemFindWidget::panelAnimationPlayer);
}

void ScavengersItemFindWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersItemFindWidget::Construct);
}

void ScavengersItemFindWidget::Construct(IScavengersFacade& scavengers) {
    scavengers_ = &scavengers;
}

void ScavengersItemFindWidget::Setup(int count) {
    gameObject()->SetActive(true);
    if (itemFindIcon) {
        itemFindIcon->gameObject()->SetActive(false);
    }
    if (countText) {
        countText->SetText("+" + std::to_string(count));
    }
    engine::AnimationState* flight = nullptr;
    if (animationPlayer && flyClip.clip.Get() != nullptr) {
        flight = animationPlayer->Play(flyClip);
    }
    // Without a player, clip or started state no end event would come, so the closing steps run at
    // once, inside Setup.
    if (flight == nullptr) {
        FlightOver();
        return;
    }
    // The end event can fire after the widget is gone, so the handler holds a checked reference,
    // not a bare this.
    const engine::Ref<ScavengersItemFindWidget> self(this);
    flight->SetEndEvent([self] {
        if (self) {
            self.Get()->FlightOver();
        }
    });
}

void ScavengersItemFindWidget::FlightOver() {
    if (auto* dialog = dynamic_cast<ScavengersDialog*>(OwnerDialog())) {
        dialog->RefreshItemFindText();
    }
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    // The icon hidden by Setup returns only if the current level has a config.
    if (itemFindIcon && upgrades.GetConfig(upgrades.GetCurrentLevelIndex()) != nullptr) {
        itemFindIcon->gameObject()->SetActive(true);
    }
    if (panelAnimationPlayer && popClip.clip.Get() != nullptr) {
        panelAnimationPlayer->Play(popClip);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
