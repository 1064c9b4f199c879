#pragma once

#include <functional>
#include <vector>

#include "economy/resources/IRewardService.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "foundation/contracts/economy/IRewardDialog.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class ICoroutineRunner;
class IConfigsService;
class ISaveDataService;
class ISceneService;
class BackpackAnimation;

// Shows what the player just received: one item drops into the backpack, several pop into a
// grid one after another. It also shows every grant the reward service announces. One
// completion callback at a time; it runs once, at the first close.
class RewardDialog final : public Dialog, public IRewardDialog {
public:
    static constexpr std::size_t MAX_REWARDS_FOR_ANIMATED = 1;

    engine::Ref<engine::GameObject> animatedRewardObject;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> shineRays;
    engine::Ref<GameObjectPool> animatedRewardPool;
    engine::Ref<GameObjectPool> gridRewardPool;
    engine::Ref<BackpackAnimation> backpackAnimation;
    engine::Ref<Button> claimButton;
    engine::Ref<engine::CanvasGroup> claimButtonCanvasGroup;
    engine::Ref<engine::GameObject> gridRewardObject;
    float timeBetweenItemsAppear = 0.15F;
    float delayBeforeItemsStartAppear = 0.2F;
    float closeButtonAppearDelayAfterItemsPopped = 0.2F;

    static void Describe(engine::Schema<RewardDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IConfigsService& configsService,
                   ISceneService& sceneService, IRewardService& rewardService,
                   ICoroutineRunner& coroutineRunner);

    // Empty entries (no key and no icon) are left out; with none left nothing opens and onDone
    // runs at once.
    void ShowRewards(std::vector<CustomItemData> rewardData, std::function<void()> onDone,
                     bool forceGrid);
    void ShowRewards(const CustomItemData& singleItemData, std::function<void()> onDone);
    // The rows of the screens below the economy, shown as the entries above.
    void ShowRewards(std::vector<RewardDialogItem> rewards, bool forceGrid,
                     std::function<void()> onCompleted) override;
    void Process(float deltaTime) override;
    // A close of a showing already closed is ignored.
    void OnClose();

protected:
    void BeforeClose() override;

private:
    void OnRewardGranted(const ItemHolders& rewards);
    void ShowView(bool grid);
    void FadeInClaim(bool unscaled);
    void ShowGrid(const std::vector<CustomItemData>& rewardData);
    void ShowSingle(const std::vector<CustomItemData>& rewardData);
    void StopRoutines();

    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    std::function<void()> cachedOnDoneEvent_;
    bool showing_ = false;
    std::vector<engine::RoutineHandle> routines_;
    engine::ScopedSubscription rewardGranted_;
    engine::ScopedSubscription claimClicked_;
    engine::ScopedSubscription closeClicked_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
