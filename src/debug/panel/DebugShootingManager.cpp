/*
 * Runs the pads that arm the player on entry, and can move the player to a spawn point. Construct
 * stores the services and leaves the pad subscriptions to a Scene::Ready callback. Entering a pad
 * calls EquipPad, which makes that pad's item on first use, adds it to the inventory, equips it,
 * then shows a message and plays a sound. One pad index selects the trigger, sound, kind and
 * stored item, so their orders must match. Destruction drops the subscriptions and clears the
 * shared PlayerSpawned flag.
 */
#include "debug/panel/DebugShootingManager.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/debug/DebugShootingManager.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/Scene.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "ui/dialogs/InformationalDialog.h"
#include "world/triggers/PlayerTrigger.h"

namespace game::debugpanel {

namespace {
constexpr const char* kDebugSource = "debug";
constexpr int kPadLevel = 1;
}  // namespace

void DebugShootingManager::Describe(engine::Schema<DebugShootingManager>& s) {
    s.Field("spawnPosition", &DebugShootingManager::spawnPosition);
    s.Field("equipPistol", &DebugShootingManager::equipPistol);
    s.Field("equipShotgun", &DebugShootingManager::equipShotgun);
    s.Field("equipUzi", &DebugShootingManager::equipUzi);
    s.Field("equipAr", &DebugShootingManager::equipAr);
    s.Field("equipMG", &DebugShootingManager::equipMG);
    s.Field("equipCrossbow", &DebugShootingManager::equipCrossbow);
    s.Field("equipGrenade", &DebugShootingManager::equipGrenade);
    s.Field("pickupAr", &DebugShootingManager::pickupAr);
    s.Field("pickupPistol", &DebugShootingManager::pickupPistol);
    s.Field("pickupMachinegun", &DebugShootingManager::pickupMachinegun);
    s.Field("pickupCrossbow", &DebugShootingManager::pickupCrossbow);
    s.Field("pickupUzi", &DebugShootingManager::pickupUzi);
    s.Field("pickupShotgun", &DebugShootingManager::pickupShotgun);
    s.Field("pickupGrenade", &DebugShootingManager::pickupGrenade);
}

void DebugShootingManager::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DebugShootingManager::Construct);
}

void DebugShootingManager::Construct(IInventory& inventoryService,
                                     IEquipmentFactory& equipmentFactory, IUIManager& uiManager,
                                     IPlayerCoreFacade& playerCore, ISounds& sounds) {
    inventory_ = &inventoryService;
    equipmentFactory_ = &equipmentFactory;
    uiManager_ = &uiManager;
    playerCore_ = &playerCore;
    sounds_ = &sounds;
    // The callback may run after this object is gone, so it captures a Ref instead of this and
    // does nothing when the Ref is empty.
    const engine::Ref<DebugShootingManager> self(this);
    Scene::Ready([self] {
        if (DebugShootingManager* manager = self.Get()) {
            manager->SubscribePads();
        }
    });
}

// Maps a pad index to its trigger: 0 is the grenade, 1 the pistol, and so on to 6, the crossbow.
// The index isn't checked here, so callers must keep it from 0 up to, but not including,
// kPadCount.
engine::Ref<PlayerTrigger>& DebugShootingManager::PadTrigger(int pad) {
    engine::Ref<PlayerTrigger>* triggers[kPadCount] = {
        &equipGrenade, &equipPistol, &equipShotgun, &equipUzi, &equipAr, &equipMG, &equipCrossbow};
    return *triggers[pad];
}

// Must keep the order of PadTrigger, or a pad would play another's sound: index 5 pairs equipMG
// with pickupMachinegun.
const std::string& DebugShootingManager::PadSound(int pad) const {
    const std::string* sounds[kPadCount] = {&pickupGrenade, &pickupPistol, &pickupShotgun,
                                            &pickupUzi,     &pickupAr,     &pickupMachinegun,
                                            &pickupCrossbow};
    return *sounds[pad];
}

void DebugShootingManager::SubscribePads() {
    // Starting from an empty list keeps a repeated call from subscribing a pad twice.
    padEntered_.clear();
    for (int pad = 0; pad < kPadCount; ++pad) {
        if (PlayerTrigger* trigger = PadTrigger(pad).Get()) {
            // The index is captured by value, so each handler keeps its own pad after the loop
            // moves on.
            padEntered_.emplace_back(trigger->EnterTrigger, [this, pad] { EquipPad(pad); });
        }
    }
}

void DebugShootingManager::SpawnPlayer() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    const engine::Transform* target = spawnPosition.Get();
    if (player == nullptr || target == nullptr) {
        engine::log::Warning("DebugShootingManager: no player or spawn point to move to");
        return;
    }
    player->PlaceAt(*target);
    // Raised only after the move, so a call that finds no player or spawn point leaves the flag as
    // it was.
    game::DebugShootingManager::PlayerSpawned = true;
}

void DebugShootingManager::EquipPad(int pad) {
    // Construct sets the services together, so a non-null inventory_ also vouches for the factory
    // and the player core used below.
    if (inventory_ == nullptr || pad < 0 || pad >= kPadCount) {
        return;
    }
    const PadKind& kind = kPads.at(pad);
    std::optional<Equipment>& item = items_.at(pad);
    // The item is made once per pad and kept, so stepping on the pad again equips the same piece
    // instead of adding another to the inventory.
    if (!item) {
        item = equipmentFactory_->CreateEquipment(kind.configId, QualityGrade::Default(), kPadLevel,
                                                  std::nullopt);
        // A failed creation leaves the slot empty, so the next entry tries again.
        if (!item) {
            engine::log::Error(std::string("DebugShootingManager: no equipment \"") +
                               kind.configId + "\" for the pad \"" + kind.message + "\"");
            return;
        }
        inventory_->AddItem(*item, kDebugSource);
    }
    // The inventory's own copy: a sold or merged piece is worn as it was made.
    const Equipment* held = inventory_->FindItem(item->UniqueId());
    playerCore_->Equipment().Equip(held != nullptr ? *held : *item);
    ShowMessage(kind.message);
    if (const std::string& sound = PadSound(pad); !sound.empty() && sounds_ != nullptr) {
        sounds_->Play2D(sound);
    }
}

void DebugShootingManager::ShowMessage(const std::string& text) {
    // The message is optional: without a UI manager or dialog the text goes to the log, and the
    // item, equipped before this call, stays on.
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Warning("DebugShootingManager: no InformationalDialog for \"" + text + "\"");
        return;
    }
    // The dialog's own current position is passed back to it, so the message asks for no new
    // place.
    info->Show(info->transform()->Position(), text, kMessageSeconds);
}

void DebugShootingManager::OnDestroy() {
    // The pad handlers capture this, so they must go before the object does.
    padEntered_.clear();
    // The flag is static and would otherwise outlive this object, still reporting a player as
    // spawned.
    game::DebugShootingManager::PlayerSpawned = false;
}

}  // namespace game::debugpanel

#endif
