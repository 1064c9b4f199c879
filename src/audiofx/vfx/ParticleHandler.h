#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ParticleController;

// Drives every registered particle controller once per frame, so controllers need no frame
// call of their own. One list for the whole process, of weak handles (a destroyed controller
// reads as absent); a controller registered during the walk is processed from the next frame.
// The scene's handler empties the list when it is destroyed with its scene.
class ParticleHandler : public engine::Component {
public:
    static void Describe(engine::Schema<ParticleHandler>&) {}

    // Duplicates are kept.
    static void Register(ParticleController& controller);
    // Takes out the first entry of the controller.
    static void Remove(const ParticleController& controller);
    static std::size_t Count();

    // One step over the active controllers, in registration order.
    static void ProcessAll(float scaledDelta);

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace game
