/*
 * Draws an item as icon, backgrounds, marks, count and level. Three Setup overloads form a chain:
 * the first turns an item into its config and state, the second picks the background for the
 * grade, and the last fills the widgets. The first also stores the item in targetItem_, which the
 * count text and the upgrade arrow read, so those two depend on the stored item and not only on
 * the values passed along. Widgets that are not set are skipped, so a preview may lack some of
 * them.
 */
#include "items/ui/ItemPreview.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/IItem.h"
#include "config/records/ResourceConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

constexpr int kShortNumberFrom = 10000;
// The size tags enlarge only the slash between count and capacity.
constexpr const char* kCapacityFormat = " <size=130%>/</size> ";

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

// Switches the whole object that carries the image, so its children appear and vanish with it.
void ShowImage(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->gameObject()->SetActive(shown);
    }
}

// Sprites are only replaced when they change.
void SetSprite(engine::Image* image, const SpriteAddress& sprite) {
    if (image == nullptr) {
        return;
    }
    const auto& current = image->GetSprite();
    // With no current sprite, an empty address already matches and nothing is done. With one, its
    // name has to equal the address.
    if (current != nullptr ? current->name == sprite : sprite.empty()) {
        return;
    }
    ShowSprite(image, sprite);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text != nullptr && text->GetText() != value) {
        text->SetText(value);
    }
}

bool IsCountedConfig(const IItemConfig* config) {
    // A token resource is counted whatever its Type says, hence the cast beside the type test.
    return config != nullptr && (config->Type() == ItemType::Resource ||
                                 dynamic_cast<const TokenResourceConfig*>(config) != nullptr);
}

}  // namespace

void ItemPreview::Describe(engine::Schema<ItemPreview>& s) {
    s.Field("icon", &ItemPreview::icon);
    s.Field("background", &ItemPreview::background);
    s.Field("disabledBackground", &ItemPreview::disabledBackground);
    s.Field("typeBackground", &ItemPreview::typeBackground);
    s.Field("typeIcon", &ItemPreview::typeIcon);
    s.Field("typeDisabledBackground", &ItemPreview::typeDisabledBackground);
    s.Field("upgradeArrow", &ItemPreview::upgradeArrow);
    s.Field("equippedLabel", &ItemPreview::equippedLabel);
    s.Field("rLabel", &ItemPreview::rLabel);
    s.Field("countText", &ItemPreview::countText);
    s.Field("levelText", &ItemPreview::levelText);
    s.Field("allowUpgradeArrow", &ItemPreview::allowUpgradeArrow);
}

void ItemPreview::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ItemPreview::Construct);
}

// The services are kept as plain pointers and are null before this call, which is why their uses
// below test them first.
void ItemPreview::Construct(IConfigsService& configsService,
                            ILocalizationService& localizationService,
                            ISaveDataService& saveDataService,
                            IEquipmentUpgrade& equipmentUpgrade) {
    configsService_ = &configsService;
    localizationService_ = &localizationService;
    saveDataService_ = &saveDataService;
    equipmentUpgrade_ = &equipmentUpgrade;
}

void ItemPreview::Setup(const IItem* item, bool canShowUpgradeArrow, bool showIfEquipped,
                        int overrideCount) {
    // Stored before the early return, so a set-up with null also forgets the previous item.
    targetItem_ = item;
    if (item == nullptr || item->ItemConfig() == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    bool equipped = false;
    if (const auto* equipment = dynamic_cast<const Equipment*>(item);
        showIfEquipped && equipment != nullptr && saveDataService_ != nullptr) {
        // The save is read only when the label is asked for and the item is equipment; otherwise
        // the item counts as not equipped.
        if (auto record = saveDataService_->LoadData<InventorySaveData>()) {
            equipped = record->playerEquipmentData.IsItemEquipped(equipment);
        }
    }
    // Zero stands for no override: for an item with a count of 2, an override of 5 shows 5 and an
    // override of 0 shows 2.
    const int count = overrideCount != 0 ? overrideCount : item->Count();
    // What goes on as the last argument is no longer the caller's wish but the result: whether the
    // item really is equipped.
    Setup(*item->ItemConfig(), item->Quality(), count, item->Level(), canShowUpgradeArrow,
          equipped);
}

void ItemPreview::Setup(const IItemConfig& itemConfig, QualityGrade quality, int count, int level,
                        bool canShowUpgradeArrow, bool showIfEquipped) {
    // Has to be chosen before the token's own quality replaces the given one below. A token of
    // grade X passed with grade Y gets the background for Y, but the R label and type background
    // for X.
    const SpriteAddress itemBackground =
        configsService_ != nullptr ? configsService_->GetBackground(quality, &itemConfig) : "";
    // A token wears its own quality's marks on the background the given quality chose.
    if (const auto* token = dynamic_cast<const TokenResourceConfig*>(&itemConfig)) {
        quality = token->quality;
    }
    Setup(itemConfig.Icon(), itemBackground, itemConfig.Type(), quality, count, level,
          canShowUpgradeArrow, showIfEquipped);
}

void ItemPreview::Setup(const SpriteAddress& itemIcon, const SpriteAddress& itemBackground,
                        ItemType type, QualityGrade quality, int count, int level,
                        bool canShowUpgradeArrow, bool isEquipped) {
    SetSprite(icon.Get(), itemIcon);
    SetSprite(background.Get(), itemBackground);
    // The disabled background gets the same sprite as the normal one, so Enable only has to switch
    // it on or off.
    SetSprite(disabledBackground.Get(), itemBackground);
    Show(rLabel, quality.IsRGrade());
    UpdateCountText(count);
    UpdateLevelText(level);
    if (type == ItemType::Resource) {
        // Each branch sets the type background, the arrow and the equipped label, since a preview
        // that is set up again would otherwise keep those of its previous item.
        ShowImage(typeBackground.Get(), false);
        Show(upgradeArrow, false);
        Show(equippedLabel, false);
    } else {
        // The service, the database and the decoration config may each be absent. The type
        // background and type icon then get an empty address, and the rest is still drawn.
        const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
        const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr;
        const GradeVisuals* visuals =
            decoration != nullptr ? decoration->GetGradeVisuals(quality) : nullptr;
        ShowImage(typeBackground.Get(), true);
        SetSprite(typeBackground.Get(), visuals != nullptr ? visuals->typeBackground : "");
        SetSprite(typeIcon.Get(),
                  decoration != nullptr ? decoration->GetEquipmentTypeIcon(type) : SpriteAddress());
        Show(equippedLabel, isEquipped);
        Show(upgradeArrow, ShowsArrow(canShowUpgradeArrow));
    }
    gameObject()->SetActive(true);
}

bool ItemPreview::ShowsArrow(bool canShowUpgradeArrow) const {
    // The cast gives null for no item as well as for a non-equipment one, so neither can show an
    // arrow.
    const auto* equipment = dynamic_cast<const Equipment*>(targetItem_);
    // The upgrade service is asked last, so the question is put only for equipment whose arrow is
    // allowed both by this preview and by the caller.
    return allowUpgradeArrow && canShowUpgradeArrow && equipment != nullptr &&
           equipmentUpgrade_ != nullptr && equipmentUpgrade_->IsUpgradeAvailable(*equipment);
}

// Only the three keys below have a capacity; other keys, and a preview without configs, get no
// suffix.
std::string ItemPreview::CountSuffix(const std::string& key) const {
    if (configsService_ == nullptr) {
        return "";
    }
    const RemoteGameConfig& remote = configsService_->RemoteGameConfig();
    int capacity = 0;
    if (key == "Gas") {
        capacity = remote.gasResourceLimit;
    } else if (key == "BossToken") {
        capacity = remote.bossesBalance.bossTokensLimit;
    } else if (key == "ZombieNestsGasMask") {
        capacity = remote.zombieNestBalance.gasMasksLimit;
    } else {
        return "";
    }
    // With a Gas limit of 50, a count text of 12 is followed by the enlarged slash and then 50.
    return kCapacityFormat + std::to_string(capacity);
}

void ItemPreview::UpdateCountText(int count) {
    engine::Text* text = countText.Get();
    if (text == nullptr) {
        return;
    }
    // The config comes from the stored item, so without one the count is hidden whatever number
    // was passed.
    const IItemConfig* config = targetItem_ != nullptr ? targetItem_->ItemConfig() : nullptr;
    const bool shown = IsCountedConfig(config);
    // Switched before the return, so that hiding also removes the count of an earlier item.
    text->gameObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    // The config cannot be null here, because IsCountedConfig refuses null.
    SetText(text, Extensions::ToPrettyNumber(count, kShortNumberFrom) + CountSuffix(config->Key()));
}

void ItemPreview::UpdateLevelText(int level) {
    engine::Text* text = levelText.Get();
    if (text == nullptr) {
        return;
    }
    // Level 0 or lower hides the label, while level 3 passes "3" as the argument of the
    // LEVEL_SHORT text.
    text->gameObject()->SetActive(level > 0);
    if (level > 0 && localizationService_ != nullptr) {
        SetText(text,
                localizationService_->GetLocalizedString("LEVEL_SHORT", {std::to_string(level)}));
    }
}

// Purely visual: false lays the disabled backgrounds over the preview and true takes them away,
// with the other widgets left as they are.
void ItemPreview::Enable(bool value) {
    ShowImage(disabledBackground.Get(), !value);
    Show(typeDisabledBackground, !value);
}

bool ItemPreview::UpgradeArrowIsShown() const {
    const engine::GameObject* arrow = upgradeArrow.Get();
    // Reads the arrow's own flag and not that of its parents, so the answer reflects the last
    // set-up even while the preview itself is hidden. An arrow that is not set counts as not
    // shown.
    return arrow != nullptr && arrow->ActiveSelf();
}

}  // namespace game
