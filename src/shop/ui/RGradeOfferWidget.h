/*
 * Declares the best crate's offer, whose two requests are rebuilt from stored price records as the
 * player's key count changes. The records and services are private state filled by two separate
 * calls, and UpdateView does nothing until both have been made.
 */
#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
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

// The best crate one or ten at a time: platinum keys when the player holds enough for the
// count, gems otherwise, with the openings left to each guarantee.
class RGradeOfferWidget final : public Widget {
public:
    // Names the resource counted in the inventory and also the key price written into both
    // requests, so the two cannot drift apart.
    static constexpr const char* kKeyResource = "currency_key_platinum";

    engine::Ref<CrateOpenButton> buyOneButton;
    engine::Ref<CrateOpenButton> buyTenButton;
    engine::Ref<engine::Text> openTimesTextPowerful;
    engine::Ref<engine::Text> openTimesTextRGrade;
    engine::Ref<Button> infoButton;  // optional

    static void Describe(engine::Schema<RGradeOfferWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructOffer(IShopManager& shopManager, IInventory& inventory,
                        ISceneService& sceneService, ILocalizationService& localizationService);

    void SetPurchaseConfigs(const PurchaseData& single, const PurchaseData& ten,
                            const PurchaseData& singleKey, const PurchaseData& tenKey);
    void UpdateView();

    // Both requests carry the payment chosen at the last completed UpdateView; before that their
    // shopData is still the default.
    const CratePurchaseData& OneRequest() const { return crateOnePurchaseData_; }
    const CratePurchaseData& TenRequest() const { return crateTenPurchaseData_; }

private:
    void Subscribe();
    void ShowInformation();

    // Null until ConstructOffer sets the four together; UpdateView tests this one on behalf of the
    // others.
    IShopManager* shopManager_ = nullptr;
    IInventory* inventory_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    // Empty until SetPurchaseConfigs, which fills all four at once.
    std::optional<PurchaseData> oneButtonData_;
    std::optional<PurchaseData> tenButtonData_;
    std::optional<PurchaseData> onePurchaseKeyConfig_;
    std::optional<PurchaseData> tenPurchaseKeyConfig_;
    CratePurchaseData crateOnePurchaseData_;
    CratePurchaseData crateTenPurchaseData_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
