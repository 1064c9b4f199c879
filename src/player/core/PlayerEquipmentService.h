#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "player/core/IPlayerEquipmentService.h"

namespace game {

class IAnalyticsService;
class IInventory;
class IPlayerRigService;
class ISaveDataService;
struct PlayerEquipmentData;

// Equips and unequips by writing the worn ids into the held inventory record, read fresh on
// every call. A newly gained piece is put on when its slot is empty.
class PlayerEquipmentService final : public IPlayerEquipmentService, public engine::IDisposable {
public:
    using Deps = engine::Deps<ISaveDataService, IAnalyticsService, IInventory, IPlayerRigService>;
    using Contracts = engine::Contracts<IPlayerEquipmentService, engine::IDisposable>;

    PlayerEquipmentService(ISaveDataService& saveDataService, IAnalyticsService& analyticsService,
                           IInventory& inventory, IPlayerRigService& playerRigService);

    void UnEquip(const Equipment& equipment) override;
    void Equip(const Equipment& equipment) override;
    engine::Event<ItemType>& OnEquip() override { return onEquip_; }
    engine::Event<ItemType>& OnUnEquip() override { return onUnEquip_; }
    Equipment* GetEquippedWeapon() override;
    void Dispose() override;

private:
    PlayerEquipmentData& Record();
    void EquipWhenSlotEmpty(const Equipment& equipment);
    // The avatar, the listeners and analytics learn of a changed slot.
    void Announce(ItemType slot, engine::Event<ItemType>& changed);

    ISaveDataService& saveDataService_;
    IAnalyticsService& analyticsService_;
    IInventory& inventory_;
    IPlayerRigService& playerRigService_;
    engine::Event<ItemType> onEquip_;
    engine::Event<ItemType> onUnEquip_;
    engine::ScopedSubscription itemAdded_;
};

}  // namespace game
