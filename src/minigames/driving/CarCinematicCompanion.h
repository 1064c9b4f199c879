#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class CarCinematicTrigger;

// A component that acts when its end-of-road cinematic has finished; it listens while enabled.
class CarCinematicCompanion : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<CarCinematicTrigger> carCinematicTrigger;  // set in the scene

    static void Describe(engine::Schema<CarCinematicCompanion>& s);

protected:
    // For the subclass's Construct, once its services are set.
    void Listen();
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnCinematicCompleted() = 0;

private:
    bool constructed_ = false;
    engine::ScopedSubscription completed_;
};

}  // namespace game
