#pragma once

#include <optional>
#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "persistence/records/ShopRequests.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class IShopManager;
class IUIManager;
struct ShopConfirmationData;

// A shop offer paid without money: shows its price, charges its target through the soft
// purchases, records it on success and tells its listener, which grants the goods.
class ShopButton : public Button {
public:
    bool alwaysHasNotification = false;
    // The price (optional), with its currency's icon (optional).
    engine::Ref<engine::Text> costText;
    engine::Ref<engine::Image> costIcon;

    static void Describe(engine::Schema<ShopButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IShopManager& shopManager, IConfigsService& configsService,
                   IUIManager& uiManager);

    // Starts the purchase, then the click.
    void ClickPerformed() override;

    virtual void SetTargetPurchase(const PurchaseData& data);
    virtual bool NotificationIsActive();
    // Raises OnUpdateView; groups refresh on it.
    virtual void UpdateView();
    virtual void PurchaseDone(PurchaseResult result);
    virtual ShopPurchase GetPurchaseData();
    virtual void TryPurchase();

    bool HasNotification() { return NotificationIsActive(); }
    // Empty without a target.
    std::string CurrentPurchaseGuid() const;
    void Init() { UpdateView(); }
    // The icon of the target's payment currency; empty for the other kinds.
    SpriteAddress GetIcon() const;
    const std::optional<PurchaseData>& TargetPurchase() const { return target_; }
    const std::optional<PurchaseData>& PreviousTargetPurchase() const { return previousTarget_; }

    // Once per finished attempt, success or failure.
    engine::Event<PurchaseResult> OnPurchase;
    engine::Event<> OnUpdateView;

protected:
    virtual void OnPurchaseDone(PurchaseResult) {}
    // False, logged, without a target or for a target paid with money.
    bool HasSellableTarget() const;
    // The soft purchases' answer: recorded, sounded and shown, then reported.
    void Finish(PurchaseResult result);
    // Sells the target through the purchase confirmation, whose own button charges and records
    // under the same id; its result is this button's, then the button refreshes.
    void BuyThroughConfirmation(const ShopConfirmationData& data);
    // A message at the button for 1 s.
    void ShowMessage(const std::string& key);
    IShopManager* ShopManager() const { return shopManager_; }
    IUIManager* UIManager() const { return uiManager_; }

private:
    void PlaySound(bool success);

    IShopManager* shopManager_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    std::optional<PurchaseData> target_;
    std::optional<PurchaseData> previousTarget_;
};

}  // namespace game
