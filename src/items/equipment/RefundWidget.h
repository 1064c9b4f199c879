#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/equipment/ItemList.h"
#include "ui/core/Widget.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class Button;
class IAnalyticsService;
class ILocalizationService;
class ItemPreview;
class RefundButton;

// Takes back one piece's levels or grade: the piece as it is, what the refund gives back and
// the submit button; two tabs switch the refund.
class RefundWidget final : public Widget {
public:
    engine::Ref<ItemPreview> originalItem;
    std::vector<engine::Ref<ItemPreview>> refundItems;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> descriptionText;
    engine::Ref<engine::Text> errorText;
    engine::Ref<Button> submitButton;
    engine::Ref<Button> closeButton;
    engine::Ref<RefundButton> levelDownButton;
    engine::Ref<RefundButton> downgradeButton;

    static void Describe(engine::Schema<RefundWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ILocalizationService& localization, IEquipmentRefundFacade& refunds,
                   IAnalyticsService& analytics);

    // Shows the piece with the refund's preview; the widget keeps the item by reference.
    void Setup(IItem& item, RefundTypeId type);
    void Submit();
    RefundTypeId Type() const { return type_; }

protected:
    void OnInit() override;

private:
    void UpdateView();
    // None, logged, for a type without a single-piece refund.
    std::optional<ItemList> RefundedItems();
    void Hide();

    ILocalizationService* localization_ = nullptr;
    IEquipmentRefundFacade* refunds_ = nullptr;
    IAnalyticsService* analytics_ = nullptr;
    IItem* item_ = nullptr;
    RefundTypeId type_ = RefundTypeId::Unknown;
    engine::SubscriptionBag clicks_;
};

}  // namespace game
