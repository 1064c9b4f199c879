#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class SmashableAnimator;

// One zombie of a road crowd that the car can knock aside.
class Smashable : public engine::Component {
public:
    bool isSmashed = false;
    bool HiddenInChunk = false;

    static void Describe(engine::Schema<Smashable>&) {}

    // The animator on the same object, looked up when not yet known.
    SmashableAnimator* Animator();

protected:
    void Awake() override;

private:
    engine::Ref<SmashableAnimator> smashableAnimator_;
};

}  // namespace game
