#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Button;
class IConfigsService;
class IInventory;
class ILocalizationService;

// Sells the perk boosters a booster purchase lacks, for gems, and then runs that purchase
// again: the purchase button it retries and the tooltip it hides are set in the template.
class GetPerkBoostersWidget final : public Widget {
public:
    static constexpr const char* SOURCE = "perk_boosts";

    engine::Ref<engine::Text> buyPriceText;
    engine::Ref<engine::Text> neededBoostsText;
    engine::Ref<Button> buyButton;
    engine::Ref<Button> closeButton;
    engine::Ref<Button> secondaryCloseButton;
    engine::Ref<Button> boosterPurchaseButton;
    engine::Ref<engine::GameObject> boosterTooltip;

    static void Describe(engine::Schema<GetPerkBoostersWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IInventory& inventory,
                   ILocalizationService& localizationService);
    void Setup(int missingPerkBoosts);
    // The missing boosters times the remote configuration's major gem price.
    int GemsPrice() const;

    void OnDialogOpen() override;
    void OnDialogClose() override;

private:
    void Buy();
    void Hide();

    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    int missingPerkBoosts_ = 0;
    engine::ScopedSubscription buy_;
    engine::ScopedSubscription close_;
    engine::ScopedSubscription secondaryClose_;
};

}  // namespace game
