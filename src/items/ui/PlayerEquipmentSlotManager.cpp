/*
 * Keeps the equipment slots and the harvest tool cell in step with the player's gear while the
 * widget is enabled. Enabling subscribes to equip and unequip events and redraws everything once;
 * after that an event redraws just the slot of its type. Disabling drops the subscriptions, and
 * the full redraw on the next enable catches up with whatever changed in between. Injection has to
 * come before enabling, or that enable does nothing.
 */
#include "items/ui/PlayerEquipmentSlotManager.h"

#include <string>

#include "config/records/WeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "items/ui/EquipmentSlot.h"
#include "player/core/IPlayerCoreFacade.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void PlayerEquipmentSlotManager::Describe(engine::Schema<PlayerEquipmentSlotManager>& s) {
    s.Field("equipmentSlots", &PlayerEquipmentSlotManager::equipmentSlots);
    s.Field("crondelToolIcon", &PlayerEquipmentSlotManager::crondelToolIcon);
    s.Field("crondelToolLevelText", &PlayerEquipmentSlotManager::crondelToolLevelText);
}

void PlayerEquipmentSlotManager::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PlayerEquipmentSlotManager::Construct);
}

void PlayerEquipmentSlotManager::Construct(IHarvestToolUpgrade& harvestToolUpgrade,
                                           ILocalizationService& localization,
                                           IPlayerCoreFacade& playerCoreFacade) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    localization_ = &localization;
    playerCoreFacade_ = &playerCoreFacade;
}

void PlayerEquipmentSlotManager::OnEnable() {
    // Without the facade there is neither a subscription nor a first draw; the next enable tries
    // again.
    if (playerCoreFacade_ == nullptr) {
        return;
    }
    IPlayerEquipmentService& equipment = playerCoreFacade_->Equipment();
    equipChanges_.Add(equipment.OnEquip(), [this](ItemType type) { UpdateSlot(type); });
    equipChanges_.Add(equipment.OnUnEquip(), [this](ItemType type) { UpdateSlot(type); });
    UpdateView();
}

void PlayerEquipmentSlotManager::OnDisable() {
    // The handlers capture this, and clearing them here also keeps a later OnEnable from adding a
    // second pair.
    equipChanges_.Clear();
}

void PlayerEquipmentSlotManager::UpdateView() {
    for (const engine::Ref<EquipmentSlot>& slot : equipmentSlots) {
        // Empty or dead references in the list are skipped.
        if (EquipmentSlot* live = slot.Get()) {
            live->UpdateSlot();
        }
    }
    // The slots above are already drawn at this point, so a missing tool service costs just the
    // tool cell.
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    const int level = harvestToolUpgrade_->GetToolLevel();
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    // With no config, or no entry for the level, the icon keeps its present sprite while the level
    // text below still changes.
    if (const WeaponUpgradeConfig* entry =
            config != nullptr ? config->GetUpgradeConfig(level) : nullptr) {
        ShowSprite(crondelToolIcon.Get(), entry->weaponSprite);
    }
    if (engine::Text* text = crondelToolLevelText.Get(); text != nullptr && localization_) {
        // At level 3 this is the localized "LEVEL" string, a space and "3".
        text->SetText(localization_->GetLocalizedString("LEVEL") + " " + std::to_string(level));
    }
}

void PlayerEquipmentSlotManager::UpdateSlot(ItemType itemType) {
    for (const engine::Ref<EquipmentSlot>& slot : equipmentSlots) {
        if (EquipmentSlot* live = slot.Get(); live != nullptr && live->SlotType() == itemType) {
            live->UpdateSlot();
            return;
        }
    }
}

}  // namespace game
