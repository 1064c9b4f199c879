#pragma once

#include <functional>

#include "config/records/PlayerBonusDatabase.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/widgets/InfoWidget.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class BoosterButton;
class Button;
class GetPerkBoostersWidget;
class IConfigsService;
class IInventory;
class ILocalizationService;
class IUIManager;

// The booster screen's one tooltip: a perk's name, description and price, and, when the perk is
// the next one to buy, its purchase button. Minor perks cost coins, major ones perk boosters.
class BoosterTooltip final : public InfoWidget {
public:
    static constexpr const char* kMinorSource = "minor_boost_purchase";
    static constexpr const char* kMajorSource = "major_boost_purchase";

    using PurchaseCallback = std::function<void(bool bought)>;

    engine::Ref<engine::Text> nameText;
    engine::Ref<engine::Text> infoText;
    engine::Ref<engine::GameObject> purchaseGroup;
    engine::Ref<Button> purchaseButton;
    engine::Ref<engine::Text> flexibleCostText;
    engine::Ref<engine::Image> costIcon;
    engine::Ref<GetPerkBoostersWidget> getPerkBoostersWidget;

    static void Describe(engine::Schema<BoosterTooltip>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTooltip(IConfigsService& configsService, IInventory& inventory,
                          ILocalizationService& localizationService, IUIManager& uiManager);

    void Setup(BoosterButton* fromButton, const SingleBoostData& perk, bool hidePurchaseButton,
               bool isMinor, int index, PurchaseCallback onPurchased);
    // Minor: the base price a step per level; major: a step per major perk below the index.
    int GetCost() const;
    Button* PurchaseButton() const { return purchaseButton.Get(); }
    void Purchase();
    const BoosterButton* CameFrom() const { return cameFromButton_; }
    bool PurchaseShown() const;

    void OnInit() override;

private:
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    BoosterButton* cameFromButton_ = nullptr;
    int cachedIndex_ = 0;
    bool isMinor_ = true;
    PurchaseCallback onPurchased_;
    engine::ScopedSubscription purchaseClick_;
};

}  // namespace game
