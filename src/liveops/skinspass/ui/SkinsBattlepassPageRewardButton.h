#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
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

class IAnalyticsService;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IOfferFacade;
class ISkinsBattlepass;
class ISkinsBattlepassPreviews;
class IStoreFacade;
class IUIManager;
class ProgressBar;
class SkinsBattlepassClaimWidget;

// One of a page's two skins: claimable, claimed, or the pieces held of those it needs (with
// the outfit for sale while a premium skin's is not bought). A tap claims it and opens the
// claim panel; a skin without configuration is hidden.
class SkinsBattlepassPageRewardButton final : public Button {
public:
    enum class State { Hidden, Claimable, Claimed, Progress };

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> skinNameText;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Image> resourceImage;
    engine::Ref<engine::GameObject> claimedObject;
    engine::Ref<engine::GameObject> claimableObject;
    engine::Ref<engine::GameObject> claimableBackgroundObject;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition claimableAnimation;
    engine::Ref<SkinsBattlepassClaimWidget> claimWidget;
    engine::Ref<Button> purchaseButton;

    static void Describe(engine::Schema<SkinsBattlepassPageRewardButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ISkinsBattlepass& skinsBattlepass,
                   ILocalizationService& localizationService, IOfferFacade& offerFacade,
                   IInventory& inventory, IUIManager& uiManager, IAnalyticsService& analytics,
                   IStoreFacade& storeFacade, ISkinsBattlepassPreviews& previews);

    void Setup(const SkinsBattlepassPageRewardInfo& info);
    void UpdateView();
    void ClickPerformed() override;

    static constexpr float kPopPunch = -0.03F;
    static constexpr float kPopSeconds = 0.45F;

    State ShownState() const { return state_; }
    const SkinsBattlepassPageRewardInfo& RewardInfo() const { return info_; }

protected:
    void OnEnable() override;
    // Gets both preview dialogs made, so the first preview opens without a pause (the skins'
    // previews themselves are warmed by the UI pool at start).
    void Start() override;
    void OnDisable() override;

private:
    void ShowMessage(const char* key);
    void BuyOutfit();
    void Pop();
    void Preview();

    IConfigsService* configs_ = nullptr;
    ISkinsBattlepass* pass_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IInventory* inventory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IAnalyticsService* analytics_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ISkinsBattlepassPreviews* previews_ = nullptr;
    SkinsBattlepassPageRewardInfo info_;
    bool set_ = false;
    State state_ = State::Hidden;
    engine::ScopedSubscription resourcesChanged_;
    engine::ScopedSubscription purchaseClicked_;
};

}  // namespace game
