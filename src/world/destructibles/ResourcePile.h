#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"

namespace game {

class IInventory;
class IResourcePileFloatingInfo;
class ISaveDataService;
class IUIManager;
class IVantrelWrapper;
class PlayerProximityTrigger;
class ResourceConfig;

// A pile of one resource in a hub, given for watching a rewarded advertisement. Standing by it
// shows the offer; once taken it hides and comes back `respawnTime` seconds later, counted from
// a start saved with the map, so the wait also runs while the game is closed. Its chunk hides
// it for the scene when no such advertisement is ready at start.
class ResourcePile : public BuildingBehaviour, public engine::IInjectable {
public:
    static constexpr const char* kRewardedPlacement = "AD_REWARDED_RESOURCE_PILE";
    static constexpr const char* kRewardSource = "resource_pile";
    static constexpr int kFlyingIcons = 8;
    static constexpr float kIconInterval = 0.05F;  // real seconds between icons
    static constexpr float kIconFlight = 0.5F;

    engine::Vector3 floatingInfoOrigin;  // where the offer floats, from the position
    engine::AssetRef<ResourceConfig> resourceConfig;
    std::int32_t resourceRewardAmount = 0;
    engine::Ref<engine::GameObject> model;
    std::int32_t respawnTime = 0;
    engine::Ref<PlayerProximityTrigger> proximityTrigger;

    static void Describe(engine::Schema<ResourcePile>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISaveDataService& saveDataService, IInventory& inventoryService,
                   IVantrelWrapper& vantrel, IUIManager& uiManager);

    // Restores a saved taking; a pile does not remember its chunk.
    void Init(MapChunk& chunk) override;
    // Each frame while the pile is active.
    void Process();
    // The advertisement was watched: the reward is given and the pile goes away.
    void FinishAction() override;
    bool PlayerInside() const override;
    std::string GetDebugName() const override;

    // The saved start of the taking while the pile is away.
    std::optional<std::string> GetProgressStartTime() const override;
    bool IsTaken() const { return taken_.has_value(); }

protected:
    void Awake() override;
    void OnDisable() override { DetachOffer(); }
    void Update() override { Process(); }

private:
    void Restore();
    void ProcessTaken();
    void ProcessOffer();
    void DetachOffer();
    void FlyIcons();
    std::string ResourceKey() const;
    void ShowModel(bool shown);

    ISaveDataService* saveDataService_ = nullptr;
    IInventory* inventoryService_ = nullptr;
    IVantrelWrapper* vantrel_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IResourcePileFloatingInfo* floatingInfo_ = nullptr;
    engine::Ref<engine::Component> floatingInfoObject_;  // watches the offer's lifetime
    std::optional<std::string> taken_;                   // the start of the taking, as saved
    bool restored_ = false;
    bool warnedNoResource_ = false;
};

}  // namespace game
