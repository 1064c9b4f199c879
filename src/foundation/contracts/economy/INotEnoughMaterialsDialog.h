#pragma once

#include <memory>

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class EquipmentSlot;
struct Equipment;
class InventoryGridSlot;

// What an equipment upgrade lacks, as the item screens below it open it. The piece and the slot
// it was shown from come back to its preview when the dialog closes.
class INotEnoughMaterialsDialog {
public:
    virtual ~INotEnoughMaterialsDialog() = default;
    virtual void Setup(int currentCoins, int requiredCoins,
                       std::shared_ptr<const engine::Sprite> scrapIcon, int currentScrap,
                       int requiredScrap, const Equipment& equipment,
                       EquipmentSlot* targetEquipmentSlot,
                       InventoryGridSlot* targetInventorySlot) = 0;
};

}  // namespace game
