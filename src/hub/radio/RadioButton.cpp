/*
 * Runs the hub's radio button, which stays invisible until the camp upgrade objective is complete
 * and then opens the radio station dialog on a click. Awake waits for the scene to be ready before
 * SetUp, which either switches the object off outside the hub or sets the view and the
 * notification and starts listening for completed objectives. The view and the click both ask
 * CampUpgraded, so neither keeps a state of its own about the upgrade.
 */
#include "hub/radio/RadioButton.h"

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Async.h"
#include "hub/buildings/BuildingClips.h"
#include "hub/radio/RadioStationContactWidget.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {

void RadioButton::Describe(engine::Schema<RadioButton>& s) {
    s.Base<Button>();
    // The cast makes this a member pointer of RadioButton itself; the address of an inherited
    // member otherwise has the type of the class that declares it.
    s.Field("flyObject",
            static_cast<engine::Ref<engine::GameObject> RadioButton::*>(&RadioButton::flyObject));
    s.Field("notificationObject", &RadioButton::notificationObject);
    s.Field("animationPlayer", &RadioButton::animationPlayer);
    s.Field("loopAnimation", &RadioButton::loopAnimation);
    s.Field("defaultAnimation", &RadioButton::defaultAnimation);
}

void RadioButton::InjectFrom(engine::IInstantiator& instantiator) {
    AppearingButton::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioButton::Construct);
}

void RadioButton::Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider,
                            ILocalizationService& localization, ITimeService& timeService,
                            ICompletedObjectives& objectives, IObjectiveIdEvents& objectiveIds) {
    uiManager_ = &uiManager;
    mapTypeProvider_ = &mapTypeProvider;
    localization_ = &localization;
    timeService_ = &timeService;
    objectives_ = &objectives;
    objectiveIds_ = &objectiveIds;
}

void RadioButton::Awake() {
    AppearingButton::Awake();
    // The callback may come after the button is destroyed, so it tests the watch before it touches
    // this. The other delayed calls below do the same.
    Scene::Ready([this, alive = Watch()] {
        if (!alive.Expired()) {
            SetUp();
        }
    });
}

void RadioButton::SetUp() {
    // A missing provider counts as being outside the hub. In either case the object goes off and
    // no objective is listened to.
    if (mapTypeProvider_ == nullptr || !MapTypeExtensions::IsHub(mapTypeProvider_->MapType())) {
        gameObject()->SetActive(false);
        return;
    }
    UpdateView();
    RefreshNotification();
    if (objectiveIds_ != nullptr) {
        upgradeCompleted_ =
            engine::ScopedSubscription(objectiveIds_->OnObjectiveIdCompleted(),
                                       [this](const std::string& id) { OnObjectiveCompleted(id); });
    }
}

// An upgrade completed while the button stands (a camp found rebuilt when its step comes up)
// shows it; a claim flies the button in just after the completion, and its landing shows it.
void RadioButton::OnObjectiveCompleted(const std::string& id) {
    if (id != CAMP_UPGRADE_OBJECTIVE) {
        return;
    }
    // A second completion within the wait replaces the pending call, so the view is updated once.
    Async::Stop(upgradeShowRoutine_);
    // The flight begins only after this event, so IsProcessingFly would be asked too early without
    // the skipped frame.
    upgradeShowRoutine_ = Async::SkipFrame([this, alive = Watch()] {
        if (alive.Expired()) {
            return;
        }
        // The call is already running, so its handle is cleared and a later completion has nothing
        // old to stop.
        upgradeShowRoutine_ = {};
        if (!IsProcessingFly()) {
            UpdateView();
        }
    });
}

void RadioButton::OnEnable() {
    PlayBuildingClip(animationPlayer.Get(), defaultAnimation);
}

// A missing objectives service counts as not upgraded, which keeps the button hidden and locked.
bool RadioButton::CampUpgraded() const {
    return objectives_ != nullptr && objectives_->IsObjectiveCompleted(CAMP_UPGRADE_OBJECTIVE);
}

void RadioButton::UpdateView() {
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        return;
    }
    const bool upgraded = CampUpgraded();
    // Alpha alone would leave an invisible button that still catches clicks, so interaction and
    // raycasts are switched with it. The object itself stays active.
    group->SetAlpha(upgraded ? 1.0f : 0.0f);
    group->SetInteractable(upgraded);
    group->SetBlocksRaycasts(upgraded);
}

// The first contact with a notification settles the answer. Without a UI manager or a station
// dialog there is none.
bool RadioButton::IsNotificationActive() const {
    const auto* station =
        uiManager_ != nullptr ? uiManager_->GetDialog<RadioStationDialog>() : nullptr;
    if (station == nullptr) {
        return false;
    }
    // Hidden contacts count too: the button asks every one of them.
    for (const auto& contact : station->contactWidgets) {
        if (contact && contact->IsNotificationActive()) {
            return true;
        }
    }
    return false;
}

void RadioButton::RefreshNotification() {
    // The connection is tested before the contacts are asked, so the dot stays off while offline
    // whatever they would report.
    const bool active =
        timeService_ != nullptr && timeService_->HasConnection() && IsNotificationActive();
    if (engine::GameObject* dot = notificationObject.Get()) {
        dot->SetActive(active);
    }
    if (active) {
        // Clearing the flag lets the default clip play once when the notification ends. Refreshes
        // that find active, inactive and inactive again play the loop clip, then the default clip,
        // then nothing, so a resting button is not restarted each time.
        idleAnimationPlayed_ = false;
        PlayBuildingClip(animationPlayer.Get(), loopAnimation);
    } else if (!idleAnimationPlayed_) {
        PlayBuildingClip(animationPlayer.Get(), defaultAnimation);
        idleAnimationPlayed_ = true;
    }
}

void RadioButton::ClickPerformed() {
    AppearingButton::ClickPerformed();
    // The upgrade is checked again at the click and not read from the view, because UpdateView
    // changes nothing on an object without a CanvasGroup.
    if (CampUpgraded()) {
        if (uiManager_ != nullptr) {
            uiManager_->OpenDialog<RadioStationDialog>();
        }
        return;
    }
    ShowLockedInfo();
}

void RadioButton::ShowLockedInfo() {
    auto* informational =
        uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    // The tooltip is borrowed from the informational dialog, so a missing manager, dialog or
    // tooltip all end in the same error.
    TooltipWidget* tooltip = informational != nullptr ? informational->tooltip.Get() : nullptr;
    if (tooltip == nullptr) {
        engine::log::Error("[RadioButton] " + Name() + ": the screen has no tooltip to show");
        return;
    }
    // Without localization the bare text key is shown, so the player still gets an answer to the
    // click.
    const std::string text = localization_ != nullptr
                                 ? localization_->GetLocalizedString("CAMP_UPGRADE_NEEDED")
                                 : std::string("CAMP_UPGRADE_NEEDED");
    tooltip->Show(*transform(), "LOCKED", text);
    // A hide still pending from an earlier click would close the tooltip too soon after this one,
    // so it is stopped and the full time starts over.
    Async::Stop(infoHideRoutine_);
    infoHideRoutine_ = Async::Delay(
        LOCKED_INFO_SECONDS, [this, alive = Watch(), shown = engine::Ref<TooltipWidget>(tooltip)] {
            if (alive.Expired()) {
                return;
            }
            // The tooltip belongs to the dialog and can be gone while the button still lives, so
            // it has its own check besides the watch.
            if (TooltipWidget* live = shown.Get()) {
                live->Hide();
            }
            infoHideRoutine_ = {};
        });
}

}  // namespace game
