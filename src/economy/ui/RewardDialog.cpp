/*
 * Presents received items in a dialog, either as one animated reward or as a grid that fills after
 * a delay. Service grants and direct calls all end in the ShowRewards overload that takes
 * CustomItemData, which drops empty entries, resets the visuals and picks ShowGrid or ShowSingle.
 * Both buttons, the backpack animation and a pointer release lead to OnClose, where showing_ lets
 * only the first one through. Pending delays sit in routines_, so that a close or a new showing
 * can stop them. Construct must come before any showing.
 */
#include "economy/ui/RewardDialog.h"

#include <algorithm>
#include <utility>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "economy/ui/BackpackAnimation.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/PendingUiServices.h"
#include "ui/core/Button.h"
#include "ui/hud/HeaderDialog.h"

namespace game {

namespace {

constexpr float kClaimFade = 0.3F;
constexpr float kCloseFade = 0.2F;
constexpr float kRaysTurn = 3.0F;

// Both parts must be missing: equipment rows carry an empty key and are kept by their icon alone,
// and a resource without a sprite is kept by its key.
bool IsEmpty(const CustomItemData& item) {
    return item.key.empty() && item.icon.empty();
}

}  // namespace

void RewardDialog::Describe(engine::Schema<RewardDialog>& s) {
    s.Field("animatedRewardObject", &RewardDialog::animatedRewardObject);
    s.Field("canvasGroup", &RewardDialog::canvasGroup);
    s.Field("shineRays", &RewardDialog::shineRays);
    s.Field("animatedRewardPool", &RewardDialog::animatedRewardPool);
    s.Field("gridRewardPool", &RewardDialog::gridRewardPool);
    s.Field("backpackAnimation", &RewardDialog::backpackAnimation);
    s.Field("claimButton", &RewardDialog::claimButton);
    s.Field("claimButtonCanvasGroup", &RewardDialog::claimButtonCanvasGroup);
    s.Field("gridRewardObject", &RewardDialog::gridRewardObject);
    // The button is declared in a base class, so the plain member pointer has the base's type; the
    // cast gives it the type this schema expects.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> RewardDialog::*>(&RewardDialog::closeButton));
    s.Field("timeBetweenItemsAppear", &RewardDialog::timeBetweenItemsAppear);
    s.Field("delayBeforeItemsStartAppear", &RewardDialog::delayBeforeItemsStartAppear);
    s.Field("closeButtonAppearDelayAfterItemsPopped",
            &RewardDialog::closeButtonAppearDelayAfterItemsPopped);
}

void RewardDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RewardDialog::Construct);
}

// Every subscription ends with the first scene change after construction.
void RewardDialog::Construct(ISaveDataService& saveDataService, IConfigsService& configsService,
                             ISceneService& sceneService, IRewardService& rewardService,
                             ICoroutineRunner& coroutineRunner) {
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    coroutineRunner_ = &coroutineRunner;
    // The callbacks capture this, so the subscriptions are held as members and not left to run on
    // their own.
    rewardGranted_ = engine::ScopedSubscription(
        rewardService.OnRewardGranted(),
        [this](const ItemHolders& rewards) { OnRewardGranted(rewards); });
    if (Button* claim = claimButton.Get()) {
        claimClicked_ = engine::ScopedSubscription(claim->OnClick, [this] { OnClose(); });
    }
    if (Button* close = closeButton.Get()) {
        closeClicked_ = engine::ScopedSubscription(close->OnClick, [this] { OnClose(); });
    }
    // Once a scene change starts, the dialog reacts neither to grants nor to its two buttons. This
    // subscription is not reset from within its own callback.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        rewardGranted_.Reset();
        claimClicked_.Reset();
        closeClicked_.Reset();
    });
}

// Unknown or unconfigured holders stay empty entries and are left out when shown.
void RewardDialog::OnRewardGranted(const ItemHolders& rewards) {
    const auto database = configsService_->Database();
    // Sized up front, so each holder writes to its own index and a skipped one leaves a default
    // entry. A null holder fails both casts and is skipped the same way.
    std::vector<CustomItemData> items(rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        if (const auto* resource = dynamic_cast<const ResourceHolder*>(rewards[i].get())) {
            const ResourceBaseConfig* config =
                database != nullptr ? database->FindResourceConfig(resource->key) : nullptr;
            if (config != nullptr) {
                items[i] = {resource->key, resource->count, config->sprite,
                            configsService_->GetBackground(config)};
            }
        } else if (const auto* equipment = dynamic_cast<const EquipmentHolder*>(rewards[i].get())) {
            if (equipment->config != nullptr) {
                items[i] = {"", equipment->count, equipment->config->icon,
                            configsService_->GetBackground(equipment->qualityGrade,
                                                           equipment->config.get())};
            }
        }
    }
    // Empty entries go before the view is chosen: two holders of which one is unknown leave one
    // item, which gets the single view.
    ShowRewards(std::move(items), nullptr, false);
}

void RewardDialog::ShowRewards(const CustomItemData& singleItemData, std::function<void()> onDone) {
    ShowRewards(std::vector<CustomItemData>{singleItemData}, std::move(onDone), false);
}

void RewardDialog::ShowRewards(std::vector<RewardDialogItem> rewards, bool forceGrid,
                               std::function<void()> onCompleted) {
    std::vector<CustomItemData> items;
    items.reserve(rewards.size());
    for (RewardDialogItem& reward : rewards) {
        items.push_back({std::move(reward.key), reward.count, std::move(reward.icon),
                         std::move(reward.background)});
    }
    ShowRewards(std::move(items), std::move(onCompleted), forceGrid);
}

void RewardDialog::ShowRewards(std::vector<CustomItemData> rewardData, std::function<void()> onDone,
                               bool forceGrid) {
    // Filtering comes first, since the emptiness test and the choice of view below both count only
    // what can be shown.
    std::erase_if(rewardData, IsEmpty);
    if (rewardData.empty()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    if (auto record = saveDataService_->LoadData<GameSaveDataV2>()) {
        saveDataService_->SaveData(record);
    }
    cachedOnDoneEvent_ = std::move(onDone);
    showing_ = true;
    // A delay left from an earlier showing would otherwise add its items to this one or unlock the
    // close button too early.
    StopRoutines();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // A closing fade may still be pulling the alpha to 0. It is killed first, and the alpha is
        // set after it, so the dialog starts fully visible.
        engine::TweenManager::Current().KillTarget(group, true);
        group->SetAlpha(1.0F);
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (engine::Transform* rays = shineRays.Get()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rays), true);
        // The turn loops without end, each loop carrying on from the last, and ignores time scale;
        // it runs until OnClose or the next showing kills it.
        engine::DoLocalRotate(*rays, {0.0F, 0.0F, 180.0F}, kRaysTurn,
                              engine::RotateMode::FastBeyond360)
            .SetEase(engine::Ease::Linear)
            .SetUpdate(true)
            .SetLoops(-1, engine::LoopType::Incremental);
    }
    // With a limit of 1, one item gets the animated view and two get the grid; forceGrid sends
    // even a single item to the grid.
    if (forceGrid || rewardData.size() > MAX_REWARDS_FOR_ANIMATED) {
        ShowGrid(rewardData);
    } else {
        ShowSingle(rewardData);
    }
    Open();
}

void RewardDialog::ShowView(bool grid) {
    if (animatedRewardObject) {
        animatedRewardObject->SetActive(!grid);
    }
    if (gridRewardObject) {
        gridRewardObject->SetActive(grid);
    }
    // Only the pool about to be filled is emptied, which removes cells left from its previous
    // showing.
    if (GameObjectPool* pool = grid ? gridRewardPool.Get() : animatedRewardPool.Get()) {
        pool->DisableAll(true);
    }
    // The grid shows its claim button only once every item has popped in.
    if (claimButton) {
        claimButton->gameObject()->SetActive(!grid);
    }
}

void RewardDialog::FadeInClaim(bool unscaled) {
    if (claimButton) {
        claimButton->gameObject()->SetActive(true);
    }
    if (engine::CanvasGroup* claim = claimButtonCanvasGroup.Get()) {
        // Starts from 0 whatever an earlier showing left, so the button always fades in from
        // invisible.
        claim->SetAlpha(0.0F);
        engine::DoFade(*claim, 1.0F, kClaimFade).SetEase(engine::Ease::InSine).SetUpdate(unscaled);
    }
}

void RewardDialog::ShowGrid(const std::vector<CustomItemData>& rewardData) {
    ShowView(true);
    if (closeButton) {
        // Locked while items pop in; the inner delay below unlocks it.
        closeButton->SetInteractable(false, false);
    }
    // The items are captured by value because the caller's vector is gone by the time the delay
    // fires.
    routines_.push_back(coroutineRunner_->Delay(delayBeforeItemsStartAppear, [this, rewardData] {
        for (std::size_t i = 0; i < rewardData.size(); ++i) {
            auto* cell =
                gridRewardPool ? gridRewardPool->Take<pending::DisplayResource>() : nullptr;
            if (cell != nullptr) {
                // Cells are staggered by index: with the default 0.15, three items get 0, 0.15 and
                // 0.3.
                cell->Setup(rewardData[i], true, timeBetweenItemsAppear * static_cast<float>(i));
            }
        }
        // For three items at the defaults this is 0.2 + 0.15 * 3 = 0.65, counted from the moment
        // the cells are set up, so 0.85 after ShowGrid.
        const float popped = closeButtonAppearDelayAfterItemsPopped +
                             timeBetweenItemsAppear * static_cast<float>(rewardData.size());
        // Stored as well, so closing between the two delays also cancels the unlocking.
        // StopRoutines may therefore pass on the handle of an outer delay that has already fired.
        routines_.push_back(coroutineRunner_->Delay(popped, [this] {
            if (closeButton) {
                closeButton->SetInteractable(true, false);
            }
            FadeInClaim(true);
        }));
    }));
}

void RewardDialog::ShowSingle(const std::vector<CustomItemData>& rewardData) {
    ShowView(false);
    if (animatedRewardPool) {
        for (const CustomItemData& item : rewardData) {
            if (auto* cell = animatedRewardPool->Take<pending::DisplayResource>()) {
                cell->Setup(item, false, 0.0F);
            }
        }
    }
    FadeInClaim(false);
    if (BackpackAnimation* backpack = backpackAnimation.Get()) {
        // The backpack closes the dialog when it calls back; if the player closed it first,
        // OnClose ignores the call.
        backpack->Show(rewardData, [this] { OnClose(); });
    }
}

void RewardDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    // A release anywhere closes the single view. In the grid the animated object is inactive, so
    // only the buttons close it.
    if (engine::Input::PointerUp() && animatedRewardObject &&
        animatedRewardObject->ActiveInHierarchy()) {
        OnClose();
    }
}

void RewardDialog::OnClose() {
    if (!showing_) {
        return;
    }
    // Cleared before the callback runs, so that a showing started from the callback can set it
    // again and be closed in its turn.
    showing_ = false;
    StopRoutines();
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
        engine::DoFade(*group, 0.0F, kCloseFade).SetEase(engine::Ease::InSine).SetUpdate(true);
    }
    if (engine::Transform* rays = shineRays.Get()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(rays), true);
    }
    Close();
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !sounds->Events().claim.empty()) {
        sounds->Play2D(sounds->Events().claim);
    }
    // The callback is moved out and the member emptied before the call. The callback may itself
    // call ShowRewards and store a new one, which clearing afterwards would wipe out; a moved-from
    // std::function is also not sure to be empty.
    if (std::function<void()> done = std::move(cachedOnDoneEvent_)) {
        cachedOnDoneEvent_ = nullptr;
        done();
    }
}

// The currencies just granted show on the header as the dialog leaves.
void RewardDialog::BeforeClose() {
    Dialog::BeforeClose();
    IUIManager* ui = GetUIManager();
    // With no UI manager or no header dialog the close simply goes on.
    if (HeaderDialog* header = ui != nullptr ? ui->GetDialog<HeaderDialog>() : nullptr) {
        header->PopCurrencies();
    }
}

void RewardDialog::StopRoutines() {
    for (const engine::RoutineHandle& routine : routines_) {
        coroutineRunner_->Stop(routine);
    }
    routines_.clear();
}

}  // namespace game
