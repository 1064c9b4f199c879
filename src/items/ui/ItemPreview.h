/*
 * Declares the component behind one item tile: scene parts are held as references, services as raw
 * pointers handed in through Construct. The three Setup overloads take ever more ready-made data,
 * from an item, through a config with explicit numbers, to bare sprites and a type.
 * UpdateCountText, UpdateLevelText and Enable change one aspect of the tile without a new Setup.
 */
#pragma once

#include <string>

#include "config/balance/QualityGrade.h"
#include "config/records/ItemType.h"
#include "config/records/SpriteAddress.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
// Names are enough here because the header uses these types just through references and pointers;
// code that calls into them must include their headers.
class Image;
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IEquipmentUpgrade;
class IItem;
class IItemConfig;
class ILocalizationService;
class ISaveDataService;

// One item drawn as an icon on its quality background with its type badge, count, level,
// upgrade arrow, equipped label and R mark. The count follows the item of the last item
// set-up only.
class ItemPreview : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Image> disabledBackground;
    engine::Ref<engine::Image> typeBackground;
    engine::Ref<engine::Image> typeIcon;
    engine::Ref<engine::GameObject> typeDisabledBackground;
    engine::Ref<engine::GameObject> upgradeArrow;  // optional
    engine::Ref<engine::GameObject> equippedLabel;
    engine::Ref<engine::GameObject> rLabel;
    engine::Ref<engine::Text> countText;  // optional
    engine::Ref<engine::Text> levelText;  // optional
    // A switch for the whole tile, apart from the canShowUpgradeArrow flag that goes with each
    // Setup call.
    bool allowUpgradeArrow = true;

    static void Describe(engine::Schema<ItemPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, ILocalizationService& localizationService,
                   ISaveDataService& saveDataService, IEquipmentUpgrade& equipmentUpgrade);

    // Nothing hides the preview.
    void Setup(const IItem* item, bool canShowUpgradeArrow, bool showIfEquipped,
               int overrideCount = 0);
    // There is no IItem here to read from, so quality, count and level must come from the caller.
    void Setup(const IItemConfig& itemConfig, QualityGrade quality, int count, int level,
               bool canShowUpgradeArrow, bool showIfEquipped);
    // The last flag differs from the other overloads: it takes the equipped state itself, not
    // leave to show it.
    void Setup(const SpriteAddress& itemIcon, const SpriteAddress& itemBackground, ItemType type,
               QualityGrade quality, int count, int level, bool canShowUpgradeArrow,
               bool isEquipped);
    void UpdateCountText(int count);
    void UpdateLevelText(int level);
    void Enable(bool value);
    bool UpgradeArrowIsShown() const;
    // Null until an item has been stored, so callers must check it.
    const IItem* TargetItem() const { return targetItem_; }

private:
    bool ShowsArrow(bool canShowUpgradeArrow) const;
    std::string CountSuffix(const std::string& key) const;

    // The service pointers stay null until Construct has run.
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    const IItem* targetItem_ = nullptr;
};

}  // namespace game
