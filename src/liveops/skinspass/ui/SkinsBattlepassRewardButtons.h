#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "liveops/skinspass/SkinsBattlepassRecords.h"
#include "ui/core/Button.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class IInventory;
class IOfferFacade;
class RewardPackTooltip;
class IRewardService;
class ISkinsBattlepass;
class IUIManager;

// Stops what the player plays, then loops `clip` while `claimable`.
void PlayWhileClaimable(engine::AnimationPlayer* player, const engine::ClipTransition& clip,
                        bool claimable);

// A level's free or premium reward: locked, claimable or claimed; a tap claims it, and a
// premium reward without its outfit opens the pass's offer. The tooltip beside it explains a
// locked reward the player could earn, so its tap is the explanation.
class SkinsBattlepassRewardButton final : public Button {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> claimable;
    engine::Ref<engine::GameObject> claimed;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<RewardPackTooltip> tooltip;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition claimableAnimation;

    static void Describe(engine::Schema<SkinsBattlepassRewardButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IRewardService& rewardService, ISkinsBattlepass& skinsBattlepass,
                   IUIManager& uiManager, IOfferFacade& offerFacade);

    void Setup(const SkinsBattlepassLevelRewardInfo& info);
    void UpdateView();
    void ClickPerformed() override;

    // The state shown: 0 locked, 1 claimable, 2 claimed.
    int ShownState() const { return state_; }

private:
    IRewardService* rewardService_ = nullptr;
    ISkinsBattlepass* pass_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    SkinsBattlepassLevelRewardInfo info_;
    bool set_ = false;
    int state_ = 0;
};

// The next level to unlock: the mutagen gathered toward it of the mutagen it needs alone.
class SkinsBattlepassRequirementButton final : public Button {
public:
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> icon;

    static void Describe(engine::Schema<SkinsBattlepassRequirementButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, ISkinsBattlepass& skinsBattlepass);

    void Setup(int levelIndex);

private:
    IInventory* inventory_ = nullptr;
    ISkinsBattlepass* pass_ = nullptr;
};

}  // namespace game
