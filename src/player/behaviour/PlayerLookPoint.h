#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IInputService;
class PlayerHarvesting;

// The point the harvesting player turns toward: the target, else where the stick walks it, else
// straight ahead so the player does not turn.
class PlayerLookPoint final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<PlayerLookPoint>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInputService& input) { input_ = &input; }
    // Moves to where the player should look now.
    void Follow();

protected:
    void Update() override { Follow(); }

private:
    IInputService* input_ = nullptr;
};

}  // namespace game
