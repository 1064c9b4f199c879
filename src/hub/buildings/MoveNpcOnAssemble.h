#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class INavigationService;
class Npc;
class RepairableBuildingBehaviour;

// A reaction to the claim of the repairable building on its own object; with
// `refreshOnSceneStart` it also acts once the building is initialised as assembled earlier.
class OnRepairableAssemble : public engine::Component {
public:
    bool refreshOnSceneStart = false;
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding;

    static void Describe(engine::Schema<OnRepairableAssemble>& s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { listeners_.Clear(); }
    void Start() override;

    virtual void OnAssembleCompleted() = 0;

private:
    void RefreshIfAssembled();

    engine::SubscriptionBag listeners_;
    bool refreshed_ = false;
};

// Sends an NPC to its new place once the building is assembled, `delay` seconds after the
// claim (at once for none), after a rescan of the path-finding grid.
class MoveNpcOnAssemble : public OnRepairableAssemble, public engine::IInjectable {
public:
    engine::Ref<Npc> npc;
    float delay = 1.0F;  // seconds

    static void Describe(engine::Schema<MoveNpcOnAssemble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

protected:
    void OnAssembleCompleted() override;
    virtual void MoveToDestination();
    void Update() override;

private:
    INavigationService* navigationService_ = nullptr;
    std::optional<float> moveIn_;
};

// The machinist's and the mechanic's movers, named for their scenes.
class MoveMachinistOnAssemble final : public MoveNpcOnAssemble {
public:
    static void Describe(engine::Schema<MoveMachinistOnAssemble>& s) {
        s.Base<MoveNpcOnAssemble>();
    }
};

class MoveMechanicOnAssemble final : public MoveNpcOnAssemble {
public:
    static void Describe(engine::Schema<MoveMechanicOnAssemble>& s) { s.Base<MoveNpcOnAssemble>(); }
};

}  // namespace game
