#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/economy/IResourceInfoDialog.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class GameObjectPool;
class IConfigsService;
class IHarvestToolUpgrade;
class IInventory;
class ILocalizationService;
class IWorldObjectsService;
struct DestructibleData;
class InventoryGridSlot;

// Describes one resource: its icon, name and text, and the world objects the harvest tool can
// already break that drop it. The list is kept between openings and rebuilt only when the
// resource or the tool level changes.
class ResourceInfoDialog final : public Dialog, public IResourceInfoDialog {
public:
    static constexpr float kHeightWithSources = 1500.0F;
    static constexpr float kHeightWithoutSources = 750.0F;

    engine::Ref<Button> closeButtonSecondary;
    engine::Ref<Button> backgroundCloseButton;
    engine::Ref<engine::RectTransform> holderRectTransform;
    engine::Ref<engine::Text> resourceNameText;
    engine::Ref<engine::Text> resourceInfoText;
    engine::Ref<engine::Image> resourceIcon;
    std::vector<engine::Ref<engine::GameObject>> destructibleEnabledObjects;
    engine::Ref<GameObjectPool> destructiblePool;

    static void Describe(engine::Schema<ResourceInfoDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IHarvestToolUpgrade& harvestToolUpgrade, IConfigsService& configsService,
                   IInventory& inventory, IWorldObjectsService& worldObjectsService,
                   ILocalizationService& localizationService);

    // A key without configuration closes the dialog.
    void Setup(const std::string& resourceKey) override;
    // The slot's resource; the slot's new mark goes once it is marked seen.
    void Setup(InventoryGridSlot& slot) override;
    // The destructibles listed now, in order.
    const std::vector<const DestructibleData*>& Sources() const { return sources_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show(const std::string& resourceKey, InventoryGridSlot* slot);
    void ListSources(const std::string& key);

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IWorldObjectsService* worldObjectsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    std::string lastCheckedResource_;
    int lastCheckedToolLevel_ = -1;
    std::vector<const DestructibleData*> sources_;
    engine::ScopedSubscription backgroundClose_;
    engine::ScopedSubscription secondaryClose_;
};

}  // namespace game
