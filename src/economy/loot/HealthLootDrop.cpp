/*
 * Places a health drop with a waypoint on it and, on pickup, heals the living player, shows the
 * amount and plays an effect on the player. SetupHealth creates the waypoint's identifier, and the
 * pickup uses the same one to remove it. The pickup ends by giving the drop back to the items
 * factory, whether or not anyone was healed.
 */
#include "economy/loot/HealthLootDrop.h"

#include "config/IConfigsService.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Guid.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/world/WorldDialog.h"
#include "world/waypoints/IWaypointManager.h"

namespace game {

void HealthLootDrop::Describe(engine::Schema<HealthLootDrop>& s) {
    s.Base<TimedLootDrop>();
    s.Field("healthPickUpVfx", &HealthLootDrop::healthPickUpVfx);
}

void HealthLootDrop::InjectFrom(engine::IInstantiator& instantiator) {
    TimedLootDrop::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &HealthLootDrop::ConstructHealth);
}

void HealthLootDrop::ConstructHealth(IConfigsService& configsService, IItemsFactory& itemsFactory,
                                     IWaypointManagerProvider& waypointManagerProvider,
                                     IUIManager& uiManager) {
    configsService_ = &configsService;
    uiManager_ = &uiManager;
    itemsFactory_ = &itemsFactory;
    waypointManagerProvider_ = &waypointManagerProvider;
}

void HealthLootDrop::SetupHealth(const engine::Vector3& position) {
    // A fresh identifier for each setup keeps a reused drop from sharing a waypoint with its
    // earlier use.
    waypointIdentifier_ = engine::Guid::NewGuid().ToString();
    // The provider may have no manager; the drop then works without a waypoint. It is asked again
    // at removal instead of being remembered.
    if (IWaypointManager* manager = waypointManagerProvider_->WaypointManager()) {
        manager->AddWaypoint(waypointIdentifier_, transform(), WaypointType::Item, nullptr, false);
    }
    SetupCommon(position);
}

// A dead (or absent) player is not healed, but the drop still goes back, or the pool loses it.
void HealthLootDrop::OnPickupDone() {
    LootDrop::OnPickupDone();
    // Done before the player is checked, so the marker also goes when nobody is healed.
    RemoveWaypoint();
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player != nullptr && player->Alive()) {
        const float heal =
            configsService_->RemoteGameConfig().expeditionBalance.healthDropRestoreHealth *
            static_cast<float>(player->MaxHealth());
        // The heal is cut to a whole number, while the dialog gets the uncut value: a share of
        // 0.25 of 150 health is 37.5, which heals 37.
        player->Heal(static_cast<std::int32_t>(heal));
        if (auto* dialog = uiManager_->GetDialog<WorldDialog>()) {
            dialog->ShowHealingInfo(heal, *player->transform());
        }
        PlayHealEffectOn(*player->transform());
    }
    itemsFactory_->Put(*this);
}

// The copy rides on the player until it switches itself off.
void HealthLootDrop::PlayHealEffectOn(engine::Transform& player) {
    IPooledParticleEffect* model = healthPickUpVfx.Get();
    engine::Transform* copy =
        model != nullptr ? model->PlayCopyUntilDisabled(player.Position()) : nullptr;
    if (copy == nullptr) {
        return;
    }
    // The local values are set after the parent, since they are relative to it: zero offset, no
    // turn and a scale of 1 put the copy exactly on the player.
    copy->SetParent(&player, false);
    copy->SetLocalPosition(engine::Vector3{});
    copy->SetLocalRotation(engine::Quaternion::identity);
    copy->SetLocalScale(engine::Vector3{1.0F, 1.0F, 1.0F});
}

void HealthLootDrop::RemoveWaypoint() {
    if (IWaypointManager* manager = waypointManagerProvider_->WaypointManager()) {
        manager->RemoveWaypoint(waypointIdentifier_, true);
    }
}

}  // namespace game
