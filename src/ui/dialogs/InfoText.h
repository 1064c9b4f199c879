#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"

namespace engine {
class Text;
}

namespace game {

// A short floating message from a pool: it pops in where it is placed, rises and fades out,
// then deactivates itself, which hands it back to its pool.
class InfoText : public engine::Component, public IPoolable {
public:
    // Shares of the lifetime the pop-in takes and after which the fade-out starts.
    static constexpr float POP_SHARE = 0.2f;
    static constexpr float FADE_START_SHARE = 0.5f;

    engine::Ref<engine::Text> text;  // set in the template
    float riseDistance = 100.0f;     // world units over the whole lifetime

    static void Describe(engine::Schema<InfoText>& s);

    // Shows `message` at the world position for `lifetime` seconds of real time, so it also
    // runs while the game is paused. A new setup replaces a message still running.
    void Setup(const engine::Vector3& position, std::string message, float lifetime);

private:
    engine::Sequence animation_;
};

}  // namespace game
