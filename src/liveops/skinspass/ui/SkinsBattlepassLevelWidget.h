#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "liveops/skinspass/SkinsBattlepassRecords.h"
#include "ui/controls/ScrollCellView.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ISkinsBattlepass;
class SkinsBattlepassRequirementButton;
class SkinsBattlepassRewardButton;

// One level of a page in the recycling list: its number (global index + 1), its free and
// premium rewards, and the requirement badge when it is the next level to unlock.
class SkinsBattlepassLevelWidget final : public ScrollCellView, public engine::IInjectable {
public:
    engine::Ref<SkinsBattlepassRewardButton> freeRewardButton;
    engine::Ref<SkinsBattlepassRewardButton> premiumRewardButton;
    engine::Ref<SkinsBattlepassRequirementButton> requirementButton;
    engine::Ref<engine::Text> levelText;

    static void Describe(engine::Schema<SkinsBattlepassLevelWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISkinsBattlepass& skinsBattlepass);

    static constexpr float kPopSeconds = 0.23F;
    static constexpr float kTurnSeconds = 0.2F;
    static constexpr float kTurnDegrees = 5.0F;

    void Setup(const SkinsBattlepassLevelInfo& levelInfo);
    int LevelIndex() const { return levelInfo_.levelIndex; }
    // Both rewards pop from nothing, free first, on real time.
    void AnimateAppear();

    void OnChangedVisibility(bool visible) override;
    void OnPositionChanged(float) override {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pop(SkinsBattlepassRewardButton* button);

    ISkinsBattlepass* pass_ = nullptr;
    TweenGroup tweenGroup_;
    SkinsBattlepassLevelInfo levelInfo_;
};

}  // namespace game
