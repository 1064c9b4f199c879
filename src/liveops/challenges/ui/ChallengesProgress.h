#pragma once

#include <vector>

#include "config/records/ChallengeConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class AnimatedValueText;
class ChallengeRewardWidget;
class GameObjectPool;
class IChallenges;
class IConfigsService;
class ProgressBar;

// The reward track of the shown set: the experience, the fill over all slots and one slot
// widget each. After a claim's flight lands the fill grows a whole bar a second, lighting the
// slots it passes.
class ChallengesProgress final : public Widget {
public:
    engine::Ref<ProgressBar> seasonPassProgressBar;
    engine::Ref<engine::Transform> progressBarIconTransform;
    engine::Ref<AnimatedValueText> seasonPassProgressText;
    engine::Ref<GameObjectPool> rewardPool;

    static void Describe(engine::Schema<ChallengesProgress>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IChallenges& facade, IConfigsService& configs);

    void OnInit() override;
    void UpdateView(ChallengeType type, bool forced);
    void Pop();
    void ClaimReward(int index);

    const std::vector<ChallengeRewardWidget*>& RewardWidgets() const { return challengeRewards_; }
    float CachedNormalizedValue() const { return cachedNormalizedValue_; }
    engine::Event<> OnClaim;

protected:
    void OnDestroy() override;

private:
    struct Track {
        int perSlot = 0;
        int slots = 0;
    };
    Track TrackOf(ChallengeType type) const;
    int CollectedExperience() const;
    float Normalized(int experience) const;
    engine::Task<void> Fill(engine::CancellationToken token);

    IChallenges* facade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ChallengeType challengeType_ = ChallengeType::Daily;
    int targetXpValue_ = 0;
    int requiredXpPerReward_ = 0;
    int availableRewards_ = 0;
    float cachedNormalizedValue_ = 0.0F;
    float targetNormalizedValue_ = 0.0F;
    std::vector<ChallengeRewardWidget*> challengeRewards_;
    engine::CancellationTokenSource filling_;
};

}  // namespace game
