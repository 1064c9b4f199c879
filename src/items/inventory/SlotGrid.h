#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/items/IInventory.h"
#include "persistence/records/Resource.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ILocalizationService;
class ISaveDataService;
class ISounds;
class ItemGrid;

enum class GridState { Equipment = 0, Resources = 1 };

// The inventory's two tabs: unworn equipment, scrap and tokens, or the ordinary resources.
// It lights the other tab's new mark and clears the new flags of what the player saw.
class SlotGrid final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<Button> equipmentButton;
    engine::Ref<Button> resourceButton;
    engine::Ref<engine::Text> equipmentText;
    engine::Ref<engine::Text> resourceText;
    engine::Ref<engine::Image> equipmentTabImage;
    std::vector<std::string> equipmentTabSprites;  // selected look first, then unselected
    engine::Ref<engine::Image> resourceTabImage;
    std::vector<std::string> resourceTabSprites;
    engine::Ref<engine::GameObject> equipmentNewIcon;
    engine::Ref<engine::GameObject> resourceNewIcon;
    engine::Ref<ItemGrid> mainGrid;
    engine::Ref<ItemGrid> materialsGrid;
    engine::Ref<ItemGrid> tokensGrid;
    engine::Ref<engine::Text> noStuffLabel;  // optional

    // While set, UpdateView draws nothing.
    bool restrictUpdateView = false;

    static void Describe(engine::Schema<SlotGrid>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, ILocalizationService& localization, ISounds& sounds,
                   ISaveDataService& saveDataService);

    // Binds the tab buttons once the scene is ready.
    void Init();
    void UpdateView();
    void DisplayEquipment();
    void DisplayResources();
    void DisplayTokens();
    // Clears the saved new flags of the tabs shown since the grid was enabled.
    void OnBeforeClose();
    void OnEquipmentButtonClick();
    void OnResourcesButtonClicked();

    GridState CurrentState() const { return currentState_; }

    // The displayable held resources whose configuration is a T, by display order.
    template <typename T>
    std::vector<Resource*> GetResources() const {
        std::vector<Resource*> kept;
        if (inventory_ == nullptr) {
            return kept;
        }
        for (Resource* resource : inventory_->GetResources()) {
            const auto* config = dynamic_cast<const T*>(resource->Config());
            if (config != nullptr && config->canBeDisplayed) {
                kept.push_back(resource);
            }
        }
        std::stable_sort(kept.begin(), kept.end(), [](const Resource* a, const Resource* b) {
            return a->Config()->inventoryDisplayOrder < b->Config()->inventoryDisplayOrder;
        });
        return kept;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsEquipped(const Equipment& equipment) const;
    void UpdateNoStuffLabel(int count);
    void AnimateTabs(GridState selected);

    IInventory* inventory_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ISounds* sounds_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    GridState currentState_ = GridState::Equipment;
    bool isEquipmentShowed_ = false;
    bool isResourcesShowed_ = false;
    // The selected tab's empty list.
    std::string emptyListKey_ = "NO_EQUIPMENT";
    engine::SubscriptionBag inventoryChanges_;
    engine::SubscriptionBag tabClicks_;
};

}  // namespace game
