#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class ICurrencyFlight;
class IConfigsService;
class ISaveDataService;
class ShopButton;
class ShopButtonRewardSoft;
class ShopButtonSoft;

// Coins in three tiers: free once a day and then for an ad, and two tiers for gems. Every
// amount grows with the different expedition levels completed; the group adds the coins.
class SoftCurrencyGroup final : public ShopDialogGroupWidget {
public:
    // The coins that fly as a full spray.
    static constexpr int MAX_PARTICLE_COUNT = 79200;
    static constexpr const char* TIER_ONE_IDENTIFIER_FREE = "free_coins";
    static constexpr const char* TIER_ONE_IDENTIFIER_REWARD = "reward_coins";
    static constexpr const char* TIER_TWO_IDENTIFIER = "tier_two_coins";
    static constexpr const char* TIER_THREE_IDENTIFIER = "tier_three_coins";

    engine::Ref<ShopButtonRewardSoft> firstTierButton;
    engine::Ref<ShopButtonSoft> secondTierButton;
    engine::Ref<ShopButtonSoft> thirdTierButton;

    static void Describe(engine::Schema<SoftCurrencyGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCoins(ISaveDataService& saveDataService, IConfigsService& configsService,
                        ICurrencyFlight& currencyFlight);

    // The four purchases rebuilt from the current expedition count and balance.
    void UpdateView() override;
    bool IsNotificationActive() override;

protected:
    void OnInit() override;

private:
    // Different expedition levels completed; a negative count counts as none.
    int CompletedExpeditions() const;
    void TierOnePurchased(PurchaseResult result);
    void Complete(ShopButton& button, int amount, const std::string& source);

    ISaveDataService* saveDataService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ICurrencyFlight* currencyFlight_ = nullptr;
    engine::ScopedSubscription tierOne_;
    engine::ScopedSubscription tierTwo_;
    engine::ScopedSubscription tierThree_;
};

}  // namespace game
