/*
 * Declares a component that needs no serialized setup: the building comes from its own object and
 * the dialog service from injection.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IUIManager;
class RepairableBuildingBehaviour;

// Opens the coming-soon dialog when the building on its object is assembled.
class ShowComingSoonDialogOnAssemble : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ShowComingSoonDialogOnAssemble>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    IUIManager* uiManager_ = nullptr;
    engine::Ref<RepairableBuildingBehaviour> repairableBuilding_;
    // The callback captures this, so the subscription is a member and ends with the component even
    // if it was not disabled first.
    engine::ScopedSubscription assembled_;
};

}  // namespace game
