#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"

namespace game {

class INavigationService;
class RepairableBuildingBehaviour;

// Puts the player at a target point once the building is assembled (standing, idle) and
// rescans the path-finding grid around this point.
class TeleportPlayerOnAssembleComplete : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kRescanSizeMultiplier = 8.0F;

    engine::Ref<engine::Transform> playerTargetPosition;
    engine::Ref<RepairableBuildingBehaviour> repairBuilding;

    static void Describe(engine::Schema<TeleportPlayerOnAssembleComplete>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

protected:
    void OnEnable() override;
    void OnDisable() override { assembled_.Reset(); }

private:
    void Teleport();

    INavigationService* navigationService_ = nullptr;
    engine::ScopedSubscription assembled_;
};

}  // namespace game
