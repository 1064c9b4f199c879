#pragma once

#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class Text;
}

namespace game {

// A short floating message from a pool: it pops in where it is placed, rises and fades out,
// then deactivates itself, which hands it back to its pool. Everything runs on real time, so
// it also plays while the game is paused.
class InfoText : public engine::Component, public IPoolable {
public:
    // The screen edge margin the text keeps clear of, in pixels.
    static constexpr int BORDER = 50;

    engine::Ref<engine::Text> text;  // set in the template
    float raiseHeight = 1.0f;        // anchored units over the lifetime
    float lifetime = 1.0f;

    static void Describe(engine::Schema<InfoText>& s);

    // Shows `message` at the world position; it grows over half the lifetime, rises over the
    // lifetime, then fades and shrinks. A new setup replaces a message still running.
    void Setup(const engine::Vector3& position, std::string message, float lifetime);

    // The anchored x that keeps a text of half width `halfWidth` inside the screen's margins.
    static float KeepInsideBorders(float x, float halfWidth, int screenWidth);

protected:
    void OnDestroy() override;

private:
    void Animate();

    engine::RoutineHandle start_;
};

}  // namespace game
