#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class INavigationService;
class RepairableBuildingBehaviour;

// A collider that blocks the way to the merchant until the observed building is assembled;
// then it goes and the path-finding grid is scanned anew.
class MerchantDoorBehaviour : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<RepairableBuildingBehaviour> repairableBuildingToObserve;
    engine::Ref<engine::BoxCollider> boxColliderToDisable;

    static void Describe(engine::Schema<MerchantDoorBehaviour>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

protected:
    void OnDestroy() override { listeners_.Clear(); }

private:
    void OpenDoor();

    INavigationService* navigationService_ = nullptr;
    engine::SubscriptionBag listeners_;
};

}  // namespace game
