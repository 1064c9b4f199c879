#pragma once

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "foundation/frame/IUpdateService.h"

namespace game {

// Registers the updatable components of its object and its active children with the update
// service while it is enabled.
class UpdatableGameObject : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &UpdatableGameObject::Construct);
    }
    void Construct(IUpdateService& updateService) { updateService_ = &updateService; }

    void AddUpdate(IUpdatable* updatable);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    IUpdateService* Service() const;

    IUpdateService* updateService_ = nullptr;
};

}  // namespace game
