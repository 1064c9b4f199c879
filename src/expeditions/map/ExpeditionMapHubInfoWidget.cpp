/*
 * Fills a hub's floating panel, keeps it over its hub and starts the journey there when its button
 * is clicked. Setup ties the panel to a hub and takes a snapshot of the map's state, which both
 * the visible parts and the click handler then rely on. The per-frame step moves the panel, or
 * hands it back through the hub once the hub is off screen.
 */
#include "expeditions/map/ExpeditionMapHubInfoWidget.h"

#include "config/records/MapConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/ExpeditionMapHubWidget.h"
#include "expeditions/map/ShowObject.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/objectives/IEnterHubObjective.h"
#include "ui/core/Button.h"

namespace game {

void ExpeditionMapHubInfoWidget::Describe(engine::Schema<ExpeditionMapHubInfoWidget>& s) {
    s.Base<ExpeditionMapFloatingWidget>();
    s.Field("title", &ExpeditionMapHubInfoWidget::title);
    s.Field("enterButton", &ExpeditionMapHubInfoWidget::enterButton);
    s.Field("enterHubContent", &ExpeditionMapHubInfoWidget::enterHubContent);
    s.Field("destinationObject", &ExpeditionMapHubInfoWidget::destinationObject);
    s.Field("youAreHereObject", &ExpeditionMapHubInfoWidget::youAreHereObject);
    s.Field("lockIcon", &ExpeditionMapHubInfoWidget::lockIcon);
    s.Field("newIcon", &ExpeditionMapHubInfoWidget::newIcon);
    s.Field("animationPlayer", &ExpeditionMapHubInfoWidget::animationPlayer);
    s.Field("clip", &ExpeditionMapHubInfoWidget::clip);
}

void ExpeditionMapHubInfoWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ExpeditionMapHubInfoWidget::Construct);
}

void ExpeditionMapHubInfoWidget::Construct(ILocalizationService& localization,
                                           IZonesFacade& zonesFacade,
                                           IEnterHubObjective& enterHubObjective) {
    localization_ = &localization;
    zonesFacade_ = &zonesFacade;
    enterHubObjective_ = &enterHubObjective;
    // The handler captures this, so the subscription is held in a member and ends with the panel.
    if (Button* enter = enterButton.Get()) {
        enterClick_ = engine::ScopedSubscription(enter->OnClick, [this] { OnEnterClicked(); });
    }
}

void ExpeditionMapHubInfoWidget::Setup(ExpeditionMapHubWidget& attachedToHubWidget) {
    parentHub_ = &attachedToHubWidget;
    if (engine::RectTransform* rect = PanelRect()) {
        // Starting from zero makes the panel grow into view, as the per-frame easing raises the
        // scale from here.
        rect->SetLocalScale(engine::Vector3::zero);
    }
    const auto& config = attachedToHubWidget.GetMapConfig();
    if (config == nullptr || zonesFacade_ == nullptr) {
        return;
    }
    if (engine::Text* text = title.Get()) {
        text->SetText(localization_->GetLocalizedString(config->displayName));
    }
    shownIcon_ = config->mapWidgetIcon;
    shownBackground_ = config->mapWidgetBackground;
    IMapsService& maps = zonesFacade_->MapsService();
    // The flags are read once per Setup and stay as they are until the next one. With here false,
    // unlocked true and badge true, the enter content and the new icon show, while the
    // destination, the lock and the you-are-here mark stay hidden.
    state_.here = maps.GetCurrentMap() == config->mapType;
    state_.unlocked = maps.IsMapUnlocked(*config);
    state_.badge = maps.IsMapBadgeActive(config->mapType);
    SetShown(newIcon, state_.ShowsNewIcon());
    SetShown(youAreHereObject, state_.ShowsYouAreHere());
    SetShown(enterHubContent, state_.ShowsEnterContent());
    SetShown(destinationObject, state_.ShowsDestination());
    SetShown(lockIcon, state_.ShowsDestination());
    if (engine::AnimationPlayer* player = animationPlayer.Get()) {
        // The clip marks the hub that the current objective asks the player to enter. The other
        // branch stops playback, since a pooled panel may have served the objective's hub before.
        if (enterHubObjective_->EnterHubObjectiveMap() == config->mapType) {
            player->Play(clip);
        } else {
            player->StopAll();
        }
    }
}

void ExpeditionMapHubInfoWidget::ProcessWidgetVisibility() {
    ExpeditionMapHubWidget* hub = parentHub_.Get();
    if (hub == nullptr) {
        return;
    }
    if (!hub->IsRectOnScreen()) {
        // The link is cleared before the hub returns this panel to the pool, so a panel at rest
        // has no parent and the null check above ends its step. Nothing of the panel is used after
        // the hand-back.
        parentHub_.Reset();
        hub->RemoveAttachedInfoWidget();
        return;
    }
    if (engine::RectTransform* rect = PanelRect()) {
        // Move first: the base step derives scale and opacity from the panel's position.
        rect->SetPosition(hub->AttachedWidgetPosition());
    }
    ExpeditionMapFloatingWidget::ProcessWidgetVisibility();
}

void ExpeditionMapHubInfoWidget::OnEnterClicked() {
    ExpeditionMapHubWidget* hub = parentHub_.Get();
    // No parent means the panel is not attached to a hub, and a player already on this map has
    // nowhere to travel.
    if (hub == nullptr || state_.here) {
        return;
    }
    if (!state_.unlocked) {
        engine::log::Warning("[ExpeditionMapHubInfoWidget] A locked hub is not entered");
        return;
    }
    if (auto* map = dynamic_cast<ExpeditionMapDialog*>(OwnerDialog())) {
        map->StartLoadHubSequence(*hub);
    }
}

}  // namespace game
