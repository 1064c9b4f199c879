#pragma once

#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "foundation/contracts/items/IInventoryButton.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
}

namespace game {

class IEquipmentUpgrade;
class IInventory;
class ISceneService;
class IUIManager;
class MapTypeProvider;

// The HUD's backpack: a tap opens the inventory outside expeditions and zombie nests, items
// flying into it open it and squash it as they land, and its two marks tell of a new item and
// of an upgrade the worn equipment can afford (both hidden in expeditions and nests).
class InventoryButton final : public Button, public IInventoryButton {
public:
    engine::Ref<engine::Image> backpackImage;  // set in the scene
    engine::Ref<engine::Image> weaponImage;    // optional
    SpriteAddress openedBackpack;
    SpriteAddress closedBackpack;
    std::vector<engine::Ref<engine::GameObject>> disableInExpeditionImages;
    std::vector<engine::Ref<engine::GameObject>> enableInExpeditionImages;
    engine::Ref<engine::GameObject> upgradeAvailableArrow;  // optional
    engine::Ref<engine::GameObject> newItemAvailable;       // optional

    static void Describe(engine::Schema<InventoryButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider, IInventory& inventory,
                   IEquipmentUpgrade& equipmentUpgrade, ISceneService& sceneService);

    void ToggleBackpackState(bool isOpen) override;
    void ReceiveEquipmentAnimation() override;
    void ClickPerformed() override;
    // Recomputes the two marks.
    void UpdateView();

protected:
    void Awake() override;

private:
    bool InGameMode() const;
    void SetUp();
    void Unsubscribe();

    IUIManager* uiManager_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IInventory* inventory_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    engine::Sequence backpackSequence_;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game
