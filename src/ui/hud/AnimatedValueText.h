#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace engine {
class Text;
}

namespace game {

// A number text that counts from what it shows to a new value in about COUNT_TIME seconds of
// real time (so it counts while the game is paused), flashes red on a drop and shows large
// numbers in their short form (15.0K).
class AnimatedValueText : public engine::Component {
public:
    static constexpr float COUNT_TIME = 0.5f;

    engine::Ref<engine::Text> valueText;  // set in the template
    int prettyNumberMin = 10000;
    bool forceInstant = false;

    static void Describe(engine::Schema<AnimatedValueText>& s);

    // A transparent-black colour keeps the text's own colour. A new target during a count
    // goes on with the running count.
    void SetValue(int value, engine::Color color = {}, bool withoutAnimation = false,
                  bool playReduceAnimation = false);

    int CurrentValue() const { return currentValue_; }
    bool IsCounting() const;

protected:
    // The count runs on the shared runner, which outlives this text.
    void OnDestroy() override;

private:
    engine::Routine Count();
    void FlashReduced(engine::Text& label);
    void Show(int value);

    engine::Color cachedColor_;
    int currentValue_ = -1;
    int valueTarget_ = 0;
    engine::RoutineHandle countRoutine_;
};

}  // namespace game
