#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/BuildingBehaviour.h"

namespace game {

// The place over a building where its action progress shows; it follows the building until
// it is put back. What the progress reads is the building's.
class ActionProgressFloatingInfo : public engine::Component, public IPoolable {
public:
    static void Describe(engine::Schema<ActionProgressFloatingInfo>&) {}

    void Setup(BuildingBehaviour& target, const engine::Vector3& offset);
    BuildingBehaviour* Target() const { return target_.Get(); }

protected:
    void LateUpdate() override;

private:
    engine::Ref<BuildingBehaviour> target_;
    engine::Vector3 offset_;
};

}  // namespace game
