#pragma once

#include <vector>

#include "config/records/ItemType.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class EquipmentSlot;
class IHarvestToolUpgrade;
class ILocalizationService;
class IPlayerCoreFacade;

// The inventory's worn slots and the harvest tool's cell: a slot redraws when its type is
// equipped or taken off.
class PlayerEquipmentSlotManager final : public Widget {
public:
    std::vector<engine::Ref<EquipmentSlot>> equipmentSlots;
    engine::Ref<engine::Image> crondelToolIcon;
    engine::Ref<engine::Text> crondelToolLevelText;

    static void Describe(engine::Schema<PlayerEquipmentSlotManager>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IHarvestToolUpgrade& harvestToolUpgrade, ILocalizationService& localization,
                   IPlayerCoreFacade& playerCoreFacade);

    void UpdateView();
    // The first slot of the type redraws; none of it, nothing.
    void UpdateSlot(ItemType itemType);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IPlayerCoreFacade* playerCoreFacade_ = nullptr;
    engine::SubscriptionBag equipChanges_;
};

}  // namespace game
