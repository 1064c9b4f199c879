#pragma once

#include <memory>
#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IChestRegistryService;
class IStatesFactory;
class IWaypointManagerProvider;
class IWorldGambleChestRepository;
class PlayerProximityTrigger;
class PlayerTrigger;
class ResourceBehaviour;
class WorldGambleChestAnimator;
class WorldGambleChestModel;
class WorldGambleChestModularPopup;
class WorldGambleChestStateMachine;

// A chest the player unlocks with a button: it reveals the colour rolled when it was made,
// counts down in real time (also while the game is closed) and then opens when the player
// stands by it, paying by colour. Its record is read by id from the repository every time, so
// records added to the saved list meanwhile never leave it reading a moved one.
class WorldGambleChest : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<PlayerTrigger> playerTrigger;
    engine::Ref<PlayerProximityTrigger> playerProximityTrigger;
    engine::Ref<WorldGambleChestAnimator> animator;
    // Sound events, each empty for none, played as 2D sounds.
    std::string chestSpinStartSound;
    std::string chestSpinTickSound;
    std::string chestSpinStopSound;
    std::string chestUnlockedSound;
    std::string chestTransformSound;

    static void Describe(engine::Schema<WorldGambleChest>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IStatesFactory& statesFactory, IChestRegistryService& chestRegistryService,
                   IWaypointManagerProvider& waypointManagerProvider,
                   IWorldGambleChestRepository& repository);
    WorldGambleChest();
    ~WorldGambleChest() override;

    // Once, from the factory: the record's id and the resource the chest stands on; starts the
    // state machine.
    void Setup(std::string modelId, ResourceBehaviour& ownerResourceBehaviour);
    void InitModularPopup();
    void StartStateMachine();
    void AddWaypoint();
    void RemoveWaypoint();
    void Unregister();

    WorldGambleChestModel& Model();
    const std::string& ModelId() const { return modelId_; }
    ResourceBehaviour* OwnerResourceBehaviour() const;
    WorldGambleChestModularPopup* ModularPopup() const;
    PlayerTrigger* PlayerTriggerComponent() const { return playerTrigger.Get(); }
    PlayerProximityTrigger* PlayerProximityTriggerComponent() const {
        return playerProximityTrigger.Get();
    }
    WorldGambleChestAnimator* Animator() const { return animator.Get(); }
    WorldGambleChestStateMachine* StateMachine() const { return stateMachine_.get(); }
    // The template holds what a chest needs; names the first part missing, else empty.
    std::string MissingPart() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    IChestRegistryService* chestRegistryService_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    IWorldGambleChestRepository* repository_ = nullptr;
    std::unique_ptr<WorldGambleChestStateMachine> stateMachine_;
    engine::Ref<ResourceBehaviour> ownerResourceBehaviour_;
    engine::Ref<WorldGambleChestModularPopup> modularPopup_;
    std::string modelId_;
    std::string waypointIdentifier_;
};

}  // namespace game
