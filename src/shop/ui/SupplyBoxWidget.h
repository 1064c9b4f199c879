/*
 * Declares a supply box that also serves as the base for other kinds of box. The virtual methods
 * choose the crate, key, challenge trigger and price data, and their defaults describe the simple
 * crate with its silver key. The base class keeps the services, configs and subscriptions private
 * and gives derived boxes only narrow access to them. That access is valid only after
 * ConstructBox, and the price data only after SetPurchaseConfigs.
 */
#pragma once

#include <optional>
#include <string>

#include "config/records/CrateType.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/liveops/ChallengeTrigger.h"
#include "persistence/records/ShopRequests.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}

namespace game {

class Button;
class CrateOpenButton;
class IInventory;
class ILocalizationService;
class ISceneService;
class IShopManager;
class IStoreFacade;
class ShopButton;

// One supply box: a crate bought with its key or, with no key, at its normal price, and a free
// crate for a watched ad that renews after its reset days (the timer shows meanwhile).
class SupplyBoxWidget : public Widget {
public:
    engine::Ref<ShopButton> rewardShopButton;
    engine::Ref<CrateOpenButton> purchaseShopButton;
    // Its parent is the timer panel.
    engine::Ref<engine::Text> rewardTimerText;
    engine::Ref<Button> infoButton;  // optional

    static void Describe(engine::Schema<SupplyBoxWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Only the addresses are kept, so the services must outlive the widget's use of them.
    void ConstructBox(IInventory& inventory, IShopManager& shopManager, ISceneService& sceneService,
                      ILocalizationService& localizationService, IStoreFacade& storeFacade);

    // The configs are copied, so the caller needn't keep them.
    void SetPurchaseConfigs(const PurchaseData& rewardConfig, const PurchaseData& buttonData,
                            const PurchaseData& keyConfig, int rewardResetDays);

    void OnDialogOpen() override;
    void Process() override;

    virtual CrateType CrateTypeOf() const { return CrateType::Simple; }
    // Serves both as the inventory key that is counted and as the request's key price, so an
    // override changes the two together.
    virtual std::string KeyString() const { return "currency_key_silver"; }
    virtual ChallengeTrigger ChallengeTriggerOf() const {
        return ChallengeTrigger::Open_Normal_Crate;
    }
    // The event handlers call this virtually. An override that leaves out this version also leaves
    // out the button, timer and price refresh.
    virtual void UpdateView();

    const CratePurchaseData& CrateRequest() const { return cratePurchaseData_; }

protected:
    // Reads an optional that is empty until SetPurchaseConfigs. UpdateView's check of
    // rewardConfig_ covers it, because the three configs are set together.
    virtual const PurchaseData& DisplayNormalCost() const { return *buttonData_; }
    virtual const PurchaseData& DisplayKeyCost() const { return *keyConfig_; }
    // One pointer stands for all five services, since ConstructBox sets them together.
    bool IsConstructed() const { return shopManager_ != nullptr; }
    IShopManager& ShopManager() const { return *shopManager_; }
    ILocalizationService& Localization() const { return *localizationService_; }

private:
    void Subscribe();
    void ChoosePrice();
    void ClaimFreeCrate();
    void ShowInformation();
    engine::GameObject* TimerPanel() const;

    IInventory* inventory_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    std::optional<PurchaseData> rewardConfig_;
    std::optional<PurchaseData> buttonData_;
    std::optional<PurchaseData> keyConfig_;
    int resetDaysForReward_ = 1;
    CratePurchaseData cratePurchaseData_;
    // Declared last, so it is destroyed before the members its handlers use.
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
