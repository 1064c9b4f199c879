#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays one clip on the object's AnimationPlayer each time it is enabled. A clip that cannot be
// played, or an object without a player, is logged and nothing plays.
class ClipPlayOnEnable : public Component {
public:
    ClipTransition clipTransition;

    static void Describe(Schema<ClipPlayOnEnable>& s);

protected:
    void OnEnable() override;
};

}  // namespace engine
