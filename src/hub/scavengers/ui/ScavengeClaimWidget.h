#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "hub/scavengers/ui/ScavengersCells.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class IConfigsService;
class IRewardService;
class IScavengersFacade;
class ISceneService;
class IStoreFacade;

// The loot page's claim face: the loot the run brought back and its claim button. A boost
// bought while loot waits replaces it with loot made under the boost.
class ScavengeClaimWidget final : public Widget {
public:
    static constexpr std::string_view REWARD_SOURCE = "scavengers_reward";

    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::RectTransform> grid;
    engine::Ref<Button> claimButton;

    static void Describe(engine::Schema<ScavengeClaimWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IItemWidgetUiPool& cells, IScavengersFacade& scavengers,
                   IConfigsService& configs, ISceneService& scenes, IRewardService& rewards,
                   IStoreFacade& store);

    engine::Task<void> ShowLoot();
    void ClaimRewards();
    const ScavengersCells& Cells() const { return cells_; }

protected:
    void OnDestroy() override;

private:
    IScavengersFacade* scavengers_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IRewardService* rewards_ = nullptr;
    ScavengersCells cells_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
