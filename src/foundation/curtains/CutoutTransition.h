#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

// An iris-like transition: blocks input and calls back once its fade clip has played. Headless,
// the clip is its length in seconds.
class CutoutTransition : public engine::Component {
public:
    float fadeClipLength = 0.0F;

    static void Describe(engine::Schema<CutoutTransition>& s) {
        s.Field("fadeClipLength", &CutoutTransition::fadeClipLength);
    }

    // Plays from the start; onCompleted runs after the clip's length of real time.
    void Focus(std::function<void()> onCompleted);

private:
    engine::Tween playing_;
};

}  // namespace game
