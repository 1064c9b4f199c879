#pragma once

#include <functional>
#include <optional>
#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/CustomItemData.h"
#include "foundation/contracts/platform/TextValues.h"
#include "foundation/contracts/shop/PurchaseResult.h"
#include "shop/ui/ShopConfirmationData.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class EquipmentConfig;
class IConfigsService;
class ILocalizationService;
class ShopButton;

// Asks before a soft purchase: describes the goods, sells them through its own shop button
// (which charges and records) and, after a material or an item was bought, shows it in the
// reward dialog. Each set-up names the one callback of that purchase; listeners of the result
// event (its sound hook) keep hearing every result, since a set-up replaces only the callback.
class PurchaseConfirmationDialog final : public Dialog {
public:
    using Done = std::function<void(PurchaseResult)>;

    PurchaseConfirmationDialog() { dialogType = DialogType::Popup; }

    // Set in the template; each optional.
    engine::Ref<Button> inspectButton;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> offerInfo;
    engine::Ref<ShopButton> purchaseButton;
    engine::Ref<Button> backgroundClose;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Image> costImage;
    engine::Ref<engine::Image> frameImage;
    engine::Ref<engine::Image> equipmentTypeBackground;
    engine::Ref<engine::Image> equipmentTypeImage;
    // The shop's backpack display: hidden once the dialog has closed.
    engine::Ref<engine::GameObject> shopBackpack;

    static void Describe(engine::Schema<PurchaseConfirmationDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService);

    // Describes the record's goods and opens to sell its purchase; `onDone` replaces an
    // earlier set-up's callback.
    void Setup(const ShopConfirmationData& data, Done onDone);
    // The same with the description given.
    void Setup(const SpriteAddress& icon, const std::string& label, const std::string& info,
               const PurchaseData& targetPurchase, Done onDone);
    // The purchase button's result: listeners hear it, the set-up's callback takes it once, a
    // bought material or item shows in the reward dialog, and the dialog closes whatever the
    // result.
    void PurchaseClicked(PurchaseResult result);
    // The equipment preview of the item described; nothing for other goods.
    void InspectEquipment();

    // What a success shows in the reward dialog; none for goods that show nothing.
    const std::optional<CustomItemData>& RewardShown() const { return customItemData_; }

    engine::Event<PurchaseResult> OnPurchase;

protected:
    void OnInit() override;
    void CloseOver() override;

private:
    struct Goods {
        SpriteAddress icon;
        std::string label;
        std::string info;
        SpriteAddress background;
        bool showBackpack = false;
    };

    Goods DescribeMaterial(const std::string& key, int amount);
    Goods DescribeCurrency(CurrencyType type, int amount);
    Goods DescribeEquipment(const ShopConfirmationEquipmentData& data);
    std::string Localized(const std::string& key, const TextValues& values = {}) const;
    void EnableInspect(bool enabled);

    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    Done onDone_;
    const EquipmentConfig* cachedEquipment_ = nullptr;
    QualityGrade cachedEquipmentQuality_;
    std::optional<CustomItemData> customItemData_;
    engine::ScopedSubscription purchased_;
    engine::ScopedSubscription inspect_;
    engine::ScopedSubscription background_;
};

}  // namespace game
