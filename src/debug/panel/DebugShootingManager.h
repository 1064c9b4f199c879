#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "persistence/records/ItemRecords.h"

namespace engine {
class Transform;
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class IEquipmentFactory;
class IInventory;
class IPlayerCoreFacade;
class ISounds;
class IUIManager;
class PlayerTrigger;
}  // namespace game

namespace game::debugpanel {

// The testers' shooting range: stepping on a pad arms the player with that pad's weapon, made
// once per range and then reused. The range's presence lets the ultimate button show in a hub.
class DebugShootingManager final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kMessageSeconds = 1.0F;
    static constexpr int kPadCount = 7;

    // One pad: the equipment kind it hands out and its message, in the pads' order.
    struct PadKind {
        const char* configId;
        const char* message;
    };
    static constexpr std::array<PadKind, kPadCount> kPads{{
        {"9d9bdf6b-2d47-4b54-8a9e-4b87b48c4b6f", "Grenade equipped"},
        {"80b66b6c-018a-4360-8d91-4834701c8ed4", "Pistol equipped"},
        {"8e282086-5370-485b-b45e-43612cd4d425", "Shotgun equipped"},
        {"b089608a-4ac1-4e41-b6c5-f287aae8e727", "Uzi equipped"},
        {"c78d3a65-324b-47a4-9835-0b34aa829814", "AR equipped"},
        {"284b314c-1693-41e7-868a-bcb4129e873d", "MG equipped"},
        {"b75138e6-1662-44b4-930f-3e304e68ab58", "Crossbow equipped"},
    }};

    engine::Ref<engine::Transform> spawnPosition;  // set in the scene
    engine::Ref<PlayerTrigger> equipGrenade;
    engine::Ref<PlayerTrigger> equipPistol;
    engine::Ref<PlayerTrigger> equipShotgun;
    engine::Ref<PlayerTrigger> equipUzi;
    engine::Ref<PlayerTrigger> equipAr;
    engine::Ref<PlayerTrigger> equipMG;
    engine::Ref<PlayerTrigger> equipCrossbow;
    std::string pickupGrenade;  // sound events; each may be empty
    std::string pickupPistol;
    std::string pickupShotgun;
    std::string pickupUzi;
    std::string pickupAr;
    std::string pickupMachinegun;
    std::string pickupCrossbow;

    static void Describe(engine::Schema<DebugShootingManager>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventoryService, IEquipmentFactory& equipmentFactory,
                   IUIManager& uiManager, IPlayerCoreFacade& playerCore, ISounds& sounds);

    // Puts the player on the spawn point with its controller off for the move.
    void SpawnPlayer();
    // The pad handler, in the pads' order above.
    void EquipPad(int pad);
    // The piece a pad made, if it made one.
    const std::optional<Equipment>& PadItem(int pad) const { return items_.at(pad); }

protected:
    void OnDestroy() override;

private:
    void SubscribePads();
    engine::Ref<PlayerTrigger>& PadTrigger(int pad);
    const std::string& PadSound(int pad) const;
    void ShowMessage(const std::string& text);

    IInventory* inventory_ = nullptr;
    IEquipmentFactory* equipmentFactory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    ISounds* sounds_ = nullptr;
    std::array<std::optional<Equipment>, kPadCount> items_;
    std::vector<engine::ScopedSubscription> padEntered_;
};

}  // namespace game::debugpanel

#endif
