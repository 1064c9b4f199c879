#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IShakeHandlerService;

// On the transform a scene shakes (its camera child): names it to the run's shake service when
// injected and drives the service late every frame.
class ShakeHandlerExecutor : public engine::Component, public engine::IInjectable {
public:
    using Contracts = engine::Contracts<>;

    static void Describe(engine::Schema<ShakeHandlerExecutor>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IShakeHandlerService& shakeHandlerService);

protected:
    void LateUpdate() override;

private:
    IShakeHandlerService* shakeHandlerService_ = nullptr;
};

}  // namespace game
