/*
 * Switches the panel's objects by two separate questions, whether the expeditions feature is
 * unlocked and whether this NPC's level can be reached, and opens that level on a click. Construct
 * stores the services, hooks up the button and refreshes; enabling the widget refreshes again.
 * IsExpeditionAvailable serves both the look and the click, so the two follow the same rule.
 */
#include "hub/npcs/RescueNpcWidget.h"

#include <optional>

#include "config/records/FeatureUnlockConfig.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/npcs/NpcLevelNavigation.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

// Switches the component's whole game object, not just the component. Both overloads accept null,
// so scene references may be left unset.
void SetShown(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void RescueNpcWidget::Describe(engine::Schema<RescueNpcWidget>& s) {
    s.Field("npcConfig", &RescueNpcWidget::npcConfig);
    s.Field("missingNpc", &RescueNpcWidget::missingNpc);
    s.Field("goToExpedition", &RescueNpcWidget::goToExpedition);
    s.Field("openExpeditionButton", &RescueNpcWidget::openExpeditionButton);
    s.Field("expeditionAvailableObject", &RescueNpcWidget::expeditionAvailableObject);
    s.Field("expeditionUnavailableObject", &RescueNpcWidget::expeditionUnavailableObject);
}

void RescueNpcWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RescueNpcWidget::Construct);
}

void RescueNpcWidget::Construct(IZonesFacade& zonesFacade,
                                ILocalizationService& localizationService,
                                IFeatureUnlocks& featureUnlockService) {
    zonesFacade_ = &zonesFacade;
    localizationService_ = &localizationService;
    featureUnlockService_ = &featureUnlockService;
    if (Button* button = openExpeditionButton.Get()) {
        // clicked_ owns the subscription, so the callback's use of this is tied to the widget's
        // own lifetime, and a repeated Construct replaces the old subscription instead of adding
        // one.
        clicked_ = engine::ScopedSubscription(button->OnClick, [this] { OpenExpedition(); });
    } else {
        engine::log::Error("RescueNpcWidget " + gameObject()->Name() +
                           " has no button; it opens no expedition");
    }
    if (npcConfig.Get() == nullptr) {
        engine::log::Error("RescueNpcWidget " + gameObject()->Name() +
                           " has no NPC configuration; its expedition stays unavailable");
    }
    // OnEnable may have come before the services were there and done nothing, so the first real
    // refresh happens here.
    Refresh();
}

void RescueNpcWidget::OnEnable() {
    Refresh();
}

void RescueNpcWidget::Refresh() {
    // OnEnable can run before Construct; there is nothing to ask yet.
    if (featureUnlockService_ == nullptr) {
        return;
    }
    const bool unlocked = featureUnlockService_->IsUnlocked(FeatureTypeId::Expeditions);
    SetShown(missingNpc.Get(), !unlocked);
    SetShown(goToExpedition.Get(), unlocked);
    // Independent of the unlock above: with expeditions locked, missingNpc is shown, while this
    // pair still follows the zone's progress.
    const bool available = IsExpeditionAvailable();
    SetShown(expeditionAvailableObject.Get(), available);
    SetShown(expeditionUnavailableObject.Get(), !available);
}

bool RescueNpcWidget::IsExpeditionAvailable() const {
    const NpcConfig* config = npcConfig.Get();
    if (config == nullptr || zonesFacade_ == nullptr) {
        return false;
    }
    // A configuration with an empty Id names no NPC to look up and counts as available.
    if (config->Id.empty()) {
        return true;
    }
    const std::optional<SpecificExpedition> level = zonesFacade_->GetExpeditionWithNpc(config->Id);
    // An NPC that no expedition holds gives an empty optional and so false; the zone is asked
    // about only when a level was found.
    return level.has_value() && zonesFacade_->IsZoneReached(level->zoneName);
}

void RescueNpcWidget::OpenExpedition() {
    IUIManager* ui = GetUIManager();
    // Construct sets zonesFacade_ and localizationService_ together, so this check covers the
    // localization call below too.
    if (ui == nullptr || zonesFacade_ == nullptr) {
        return;
    }
    // Asked again at the click, because progress may have changed since the last refresh.
    if (!IsExpeditionAvailable()) {
        auto* messages = ui->GetDialog<InformationalDialog>();
        // The hint is placed at the button, so without one there is nowhere to show it.
        if (messages != nullptr && openExpeditionButton) {
            messages->Show(openExpeditionButton.Get()->transform()->Position(),
                           localizationService_->GetLocalizedString(PROGRESS_FURTHER_EXPEDITIONS),
                           kHintSeconds);
        }
        return;
    }
    // npcConfig needs no null check here: IsExpeditionAvailable returns false without one, and
    // that case has already returned.
    OpenLevelWithNpc(*ui, *zonesFacade_, npcConfig.Get()->Id, false);
}

}  // namespace game
