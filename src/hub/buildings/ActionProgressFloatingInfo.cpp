/*
 * Drives a pooled panel that shows a building's timed action and lets the player skip or claim it.
 * Show takes a panel from the pool and Setup ties it to a building; from then on LateUpdate calls
 * Process, which reads the building's progress afresh and derives from it which parts are visible,
 * whether the layout is open, and where the panel stands. The panel keeps no timer of its own.
 * Construct has to supply the services before the skip button's ad data can be built. A claim ends
 * the cycle by deactivating the panel.
 */
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/BuildingClaim.h"

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/buildings/ResourceConverterBehaviour.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/world/WorldSpaceDialog.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {
namespace {

// The limit is inclusive: at tool level 2 the panel still opens without a connection, at level 3
// it does not.
constexpr int kMaxOfflineToolLevel = 2;

// The camp while it upgrades the tool rather than itself.
const CampBehaviour* CampInToolMode(const BuildingBehaviour* building) {
    // A null building is allowed and gives nullptr, as does a camp that still needs its own
    // upgrade. Callers use the result to tell a tool upgrade from a building repair.
    const auto* camp = dynamic_cast<const CampBehaviour*>(building);
    return camp != nullptr && !camp->CampNeedsUpgrade() ? camp : nullptr;
}

// A panel asset without its curve opens linearly rather than never.
template <typename T>
void EaseBy(T&& tween, const engine::AnimationCurve& curve) {
    if (curve.Length() > 0) {
        tween.SetEase(curve);
    }
}

void SetShown(const engine::Component* part, bool shown) {
    if (part != nullptr) {
        part->gameObject()->SetActive(shown);
    }
}

}  // namespace

void ActionProgressFloatingInfo::Describe(engine::Schema<ActionProgressFloatingInfo>& s) {
    s.Field("upgradeInfo", &ActionProgressFloatingInfo::upgradeInfo);
    s.Field("infoRect", &ActionProgressFloatingInfo::infoRect);
    s.Field("timerRectTransform", &ActionProgressFloatingInfo::timerRectTransform);
    s.Field("actionBtnTextRectTransform", &ActionProgressFloatingInfo::actionBtnTextRectTransform);
    s.Field("highlightImage", &ActionProgressFloatingInfo::highlightImage);
    s.Field("claimButtonOpenCurve", &ActionProgressFloatingInfo::claimButtonOpenCurve);
    s.Field("widgetExpandOpenCurve", &ActionProgressFloatingInfo::widgetExpandOpenCurve);
    s.Field("claimButtonOpenDelay", &ActionProgressFloatingInfo::claimButtonOpenDelay);
    s.Field("claimButtonOpenDuration", &ActionProgressFloatingInfo::claimButtonOpenDuration);
    s.Field("widgetExpandOpenDuration", &ActionProgressFloatingInfo::widgetExpandOpenDuration);
    s.Field("popupClosedWidth", &ActionProgressFloatingInfo::popupClosedWidth);
    s.Field("popupOpenedWidth", &ActionProgressFloatingInfo::popupOpenedWidth);
    s.Field("progressBar", &ActionProgressFloatingInfo::progressBar);
    s.Field("timer", &ActionProgressFloatingInfo::timer);
    s.Field("claimButton", &ActionProgressFloatingInfo::claimButton);
    s.Field("skipProgressButton", &ActionProgressFloatingInfo::skipProgressButton);
    s.Field("rewardImage", &ActionProgressFloatingInfo::rewardImage);
    s.Field("tutorialClickTransform", &ActionProgressFloatingInfo::tutorialClickTransform);
}

ActionProgressFloatingInfo* ActionProgressFloatingInfo::Show(
    WorldSpaceDialog& layer, ITimeService& timeService, IHarvestToolUpgrade& harvestToolUpgrade,
    BuildingBehaviour& building, const engine::Vector3& offset) {
    const bool earlyHub = harvestToolUpgrade.GetToolLevel() <= kMaxOfflineToolLevel;
    GameObjectPool* pool = layer.floatingInfoPool.Get();
    // Both refusals come before Take, so a refused call leaves the pool untouched.
    if ((!timeService.HasConnection() && !earlyHub) || pool == nullptr) {
        return nullptr;
    }
    auto* panel = pool->Take<ActionProgressFloatingInfo>();
    if (panel != nullptr) {
        panel->Setup(building, offset);
    }
    return panel;
}

void ActionProgressFloatingInfo::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ActionProgressFloatingInfo::Construct);
}

// Keeps plain pointers to the services without owning them, so they must outlive the panel. They
// are set together: once one is non-null, the others are too.
void ActionProgressFloatingInfo::Construct(IConfigsService& configsService,
                                           IHarvestToolUpgrade& harvestToolUpgrade,
                                           ILocalizationService& localizationService,
                                           IPaidSkipDialogs& paidSkipDialogs,
                                           IWaypointManagerProvider& waypointManagerProvider) {
    configsService_ = &configsService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
    localizationService_ = &localizationService;
    paidSkipDialogs_ = &paidSkipDialogs;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void ActionProgressFloatingInfo::Setup(BuildingBehaviour& building, const engine::Vector3& offset) {
    attachedToBuilding_ = &building;
    offset_ = offset;
    // The bar is set here because Process updates it only while the action runs; a building that
    // is already finished would otherwise leave the bar at an earlier value.
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(building.ActionProgress());
    }
    SetClaimImage();
    // Runs one pass at once, so visibility and position match the new building without waiting for
    // the next frame.
    LateUpdate();
}

// Picks the picture of what the action will yield. The order matters: a camp in tool mode is
// handled first and returns, so it never reaches the repairable case below, which would show the
// building's own sprite.
void ActionProgressFloatingInfo::SetClaimImage() {
    BuildingBehaviour* building = attachedToBuilding_.Get();
    engine::Image* picture = rewardImage.Get();
    if (building == nullptr || picture == nullptr) {
        return;
    }
    if (const CampBehaviour* camp = CampInToolMode(building)) {
        const auto tools = harvestToolUpgrade_ != nullptr && camp->Upgrade() != nullptr
                               ? harvestToolUpgrade_->GetToolsConfig()
                               : nullptr;
        // The reward is the tool one level up: at level 1 the config for level 2 is asked for.
        // With no such config the picture is left alone.
        const WeaponUpgradeConfig* next =
            tools != nullptr ? tools->GetUpgradeConfig(harvestToolUpgrade_->GetToolLevel() + 1)
                             : nullptr;
        if (next != nullptr) {
            ShowSprite(picture, next->weaponSprite);
        }
        return;
    }
    if (const auto* converter = dynamic_cast<const ResourceConverterBehaviour*>(building)) {
        if (const ResourceConfig* output = converter->ConvertTo()) {
            ShowSprite(picture, output->sprite);
        }
        return;
    }
    auto* repairable = dynamic_cast<RepairableBuildingBehaviour*>(building);
    // A camp that gets this far is upgrading itself and shows its sprite even when no repair is in
    // progress; other repairable buildings need a running repair.
    if (repairable != nullptr &&
        (repairable->IsRepairInProgress() || dynamic_cast<CampBehaviour*>(building) != nullptr)) {
        picture->SetSprite(repairable->sprite.Shared());
    }
}

void ActionProgressFloatingInfo::OnEnable() {
    // Dropping old subscriptions first keeps one click from calling a handler twice if the panel
    // is enabled again.
    buttons_.Clear();
    if (Button* claim = claimButton.Get()) {
        buttons_.Add(claim->OnClick, [this] { ClaimClicked(); });
    }
    if (Button* skip = skipProgressButton.Get()) {
        buttons_.Add(skip->OnClick, [this] { SkipProgressButtonClicked(); });
    }
    SetOpened(true);
}

void ActionProgressFloatingInfo::OnDisable() {
    // Resets the flag directly instead of calling SetOpened(false), so no closing tweens start on
    // a disabled panel. The next OnEnable then finds it closed and plays the opening again.
    opened_ = false;
    buttons_.Clear();
}

void ActionProgressFloatingInfo::SetOpened(bool opened) {
    // Process calls this on every pass, so only a change may go further; otherwise the tweens
    // would be killed and restarted each time and never finish.
    if (opened_ == opened) {
        return;
    }
    opened_ = opened;
    if (opened) {
        OpenLayout();
    } else {
        CloseLayout();
    }
}

engine::RectTransform* ActionProgressFloatingInfo::Body() const {
    const engine::GameObject* body = upgradeInfo.Get();
    return body != nullptr ? dynamic_cast<engine::RectTransform*>(body->transform()) : nullptr;
}

// Covers the five objects that OpenLayout and CloseLayout animate, so that an opening and a
// closing never pull the same part in two directions. A part newly animated in either method
// belongs in this list too.
void ActionProgressFloatingInfo::KillLayoutTweens() {
    auto& tweens = engine::TweenManager::Current();
    for (const engine::Object* part :
         {static_cast<const engine::Object*>(infoRect.Get()),
          static_cast<const engine::Object*>(timerRectTransform.Get()),
          static_cast<const engine::Object*>(actionBtnTextRectTransform.Get()),
          static_cast<const engine::Object*>(highlightImage.Get()),
          static_cast<const engine::Object*>(Body())}) {
        if (part != nullptr) {
            tweens.KillTarget(part);
        }
    }
}

// The body widens while the highlight fades out; the timer, the button's caption and the info
// grow in after the claim button's delay.
void ActionProgressFloatingInfo::OpenLayout() {
    // With an expand duration of 0.4 s and a delay of 0.1 s, the body widens from 0 to 0.4 s, the
    // highlight fades from 0 to 0.2 s, and the timer and caption grow from 0.1 to 0.3 s. The info
    // uses the same delay but its own duration.
    KillLayoutTweens();
    const float d = widgetExpandOpenDuration;
    for (engine::RectTransform* part :
         {timerRectTransform.Get(), actionBtnTextRectTransform.Get()}) {
        if (part != nullptr) {
            part->SetLocalScale(engine::Vector3::zero);
            engine::DoScale(*part, 1.0F, d / 2.0F)
                .SetDelay(claimButtonOpenDelay)
                .SetEase(engine::Ease::OutSine);
        }
    }
    if (engine::RectTransform* info = infoRect.Get()) {
        info->SetLocalScale(engine::Vector3::zero);
        EaseBy(engine::DoScale(*info, 1.0F, claimButtonOpenDuration).SetDelay(claimButtonOpenDelay),
               claimButtonOpenCurve);
    }
    if (engine::Image* highlight = highlightImage.Get()) {
        engine::DoFade(*highlight, 0.0F, d / 2.0F).SetEase(engine::Ease::OutSine);
    }
    if (engine::RectTransform* body = Body()) {
        // Only the width is animated, so the current height is carried into both sizes. The width
        // is first put back to the closed value, which makes an opening start there even if it
        // interrupts a closing.
        const float height = body->SizeDelta().y;
        body->SetSizeDelta({static_cast<float>(popupClosedWidth), height});
        EaseBy(engine::DoSizeDelta(*body, {static_cast<float>(popupOpenedWidth), height}, d),
               widgetExpandOpenCurve);
    }
}

// Unlike the opening, this resets nothing first: each part shrinks from its present state, so an
// interrupted opening closes without a jump. The contents are gone after 0.125 s, halfway through
// the body's 0.25 s narrowing.
void ActionProgressFloatingInfo::CloseLayout() {
    KillLayoutTweens();
    if (engine::Image* highlight = highlightImage.Get()) {
        engine::DoFade(*highlight, 1.0F, kCloseSeconds).SetEase(engine::Ease::OutSine);
    }
    for (engine::RectTransform* part :
         {timerRectTransform.Get(), actionBtnTextRectTransform.Get(), infoRect.Get()}) {
        if (part != nullptr) {
            engine::DoScale(*part, 0.0F, kCloseSeconds).SetEase(engine::Ease::OutSine);
        }
    }
    if (engine::RectTransform* body = Body()) {
        engine::DoSizeDelta(*body, {static_cast<float>(popupClosedWidth), body->SizeDelta().y},
                            kNarrowSeconds)
            .SetEase(engine::Ease::OutSine);
    }
}

void ActionProgressFloatingInfo::LateUpdate() {
    // Process dereferences the building without a check and depends on this one.
    if (attachedToBuilding_) {
        Process();
    }
}

void ActionProgressFloatingInfo::Process() {
    BuildingBehaviour& building = *attachedToBuilding_.Get();
    const bool inside = building.PlayerInside();
    const float progress = building.ActionProgress();
    // With the claim button, not at the zero seconds a building holds before its first step.
    if (!claimShowed_ && progress >= 1.0F) {
        claimShowed_ = true;
        OnShowClaim.Raise();
    }
    // Both conditions are needed. A building that has not taken its first step can report progress
    // 0 with 0 seconds left, and that must not count as running.
    const bool running = progress < 1.0F && building.SecondsLeft() > 0;
    // A running action keeps the layout open even when the player walks away. Once it has
    // finished, the layout is open only while the player is inside.
    SetOpened(inside || running);
    const bool repairable = dynamic_cast<RepairableBuildingBehaviour*>(&building) != nullptr;
    const bool converter = dynamic_cast<ResourceConverterBehaviour*>(&building) != nullptr;
    if (engine::GameObject* body = upgradeInfo.Get()) {
        const CampBehaviour* toolCamp = CampInToolMode(&building);
        // A camp in tool mode shows the body only while it has an upgrade. Converters show it at
        // any progress, and other repairable buildings lose it once progress reaches 1.
        body->SetActive(toolCamp != nullptr ? toolCamp->Upgrade() != nullptr
                                            : converter || (progress < 1.0F && repairable));
    }
    SetShown(progressBar.Get(), running);
    SetShown(claimButton.Get(), progress >= 1.0F);
    // With the player inside and 11 seconds left the button shows; at exactly 10 it is hidden.
    SetShown(skipProgressButton.Get(),
             running && inside && building.SecondsLeft() > kSkipShownAboveSeconds);
    // Placed before the early return so that a finished panel waiting for its claim still follows
    // the building.
    transform()->SetPosition(building.transform()->Position() + offset_);
    if (!running) {
        return;
    }
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(progress);
    }
    if (engine::Text* text = timer.Get(); text != nullptr && localizationService_ != nullptr) {
        text->SetText(Helper::Time().SecondsToFormattedTime(building.SecondsLeft(),
                                                            *localizationService_, false, true));
    }
}

void ActionProgressFloatingInfo::ClaimClicked() {
    BuildingBehaviour* building = attachedToBuilding_.Get();
    if (building == nullptr) {
        return;
    }
    // Listeners are called after the claim has been made and while the panel is still active.
    // Deactivating it comes last, since that leads to OnDisable, which closes the layout state and
    // drops the button subscriptions.
    ClaimBuilding(*building, waypointManagerProvider_);
    OnClaimButtonClicked.Raise();
    gameObject()->SetActive(false);
}

// Chooses the ad identity and limits by kind of building. Needs Construct to have run, as the
// configs and tool services are used directly.
RewardAdData ActionProgressFloatingInfo::SkipAdData() const {
    const BuildingBehaviour* building = attachedToBuilding_.Get();
    const auto& ads = configsService_->RemoteGameConfig().advertismentBalance;
    // A camp in tool mode is kept out of this branch even if it is repairable, so that it falls
    // through to the tool upgrade's limits at the end.
    if (dynamic_cast<const RepairableBuildingBehaviour*>(building) != nullptr &&
        CampInToolMode(building) == nullptr) {
        return {"rb_" + building->Id + "_time_skip", ads.repairableBuildingTimeRewardAdLimit,
                ads.repairableBuildingTimeRewardResetIntervals};
    }
    if (dynamic_cast<const ResourceConverterBehaviour*>(building) != nullptr) {
        return {"rc_" + building->Id + "_time_skip", ads.resourceConverterTimeRewardAdLimit,
                ads.resourceConverterTimeRewardResetIntervals};
    }
    // The key names the level being worked towards: at tool level 3 it is "bt_4_time_skip", so
    // each level has a key of its own.
    const int nextLevel = harvestToolUpgrade_->GetToolLevel() + 1;
    return {"bt_" + std::to_string(nextLevel) + "_time_skip", ads.toolUpgradeTimeRewardAdLimit,
            ads.toolUpgradeTimeRewardResetIntervals};
}

void ActionProgressFloatingInfo::SkipProgressButtonClicked() {
    BuildingBehaviour* building = attachedToBuilding_.Get();
    if (building == nullptr || paidSkipDialogs_ == nullptr) {
        return;
    }
    // The callback captures a reference to the building, not the panel. The panel may be pooled
    // and tied to another building before the dialog answers, and the new start time must still
    // reach the building that was clicked. If that building is gone by then, nothing happens.
    engine::Ref<BuildingBehaviour> target(building);
    paidSkipDialogs_->OpenPaidSkipProgress(
        {building->GetProgressStartTime().value_or(std::string()), building->actionDuration,
         [target](const std::string& startTime) {
             if (BuildingBehaviour* alive = target.Get()) {
                 alive->SetStartTime(startTime);
             }
         },
         building->SkipWithAdKey(), building->SkipWithGemsKey(),
         "skip_progress:" + building->GetDebugName(), SkipAdData()});
}

}  // namespace game
