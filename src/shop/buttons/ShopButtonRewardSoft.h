#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "shop/buttons/ShopButtonReward.h"

namespace game {

class ILocalizationService;
class ISceneService;
class IStoreFacade;

// One free claim and one ad claim per day: free first, then the ad, then a wait for the daily
// reset. Its state is read from the shop record on every refresh; nothing of it is saved.
class ShopButtonRewardSoft final : public ShopButtonReward {
public:
    enum class State { Free = 0, Reward = 1, Wait = 2 };

    engine::Ref<engine::GameObject> adObject;
    engine::Ref<engine::Text> text;        // the timer
    engine::Ref<engine::Text> resultText;  // optional
    engine::Ref<engine::Image> buttonImage;
    SpriteAddress clickableSprite;
    SpriteAddress unclickableSprite;

    static void Describe(engine::Schema<ShopButtonRewardSoft>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IStoreFacade& storeFacade,
                   ILocalizationService& localizationService);

    // The two claims; targets the free one.
    void SetTargetPurchases(const PurchaseData& freeConfig, const PurchaseData& rewardConfig);
    void UpdateView() override;
    bool NotificationIsActive() override { return currentState_ != State::Wait; }
    // In Wait only a message; otherwise the purchase.
    void ClickPerformed() override;
    State CurrentState() const { return currentState_; }

protected:
    void Update() override;

private:
    void EnterState(State state);
    void Unsubscribe();

    ISceneService* sceneService_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    std::optional<PurchaseData> freeConfig_;
    std::optional<PurchaseData> rewardConfig_;
    State currentState_ = State::Free;
    engine::SubscriptionId dailyReset_{};
    engine::SubscriptionId sceneChange_{};
    bool subscribed_ = false;
};

}  // namespace game
