#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/Guidance.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace game {

// The first lesson: the joystick hint shows at once and the first push of the stick ends it.
// It listens to the project-wide input only while it runs and lets go when its scene unloads.
class MovementGuidance final : public Guidance {
public:
    static constexpr const char* kIdentifier = "MovementTutorial";
    static constexpr int kShownStep = 6;
    static constexpr int kMovedStep = 7;
    static constexpr float kShowSeconds = 0.2F;
    static constexpr float kHideSeconds = 0.4F;

    engine::Ref<engine::CanvasGroup> movementTutorialGroup;
    engine::Ref<engine::GameObject> mapButton;

    static void Describe(engine::Schema<MovementGuidance>& s);

    void StartGuidance() override;
    std::string GetIdentifier() const override { return kIdentifier; }

protected:
    void OnInit() override;
    std::string MissingPart() const override;
    void OnDestroy() override;

private:
    void OnDirectionChanged(engine::Vector2 direction);

    engine::ScopedSubscription direction_;
};

}  // namespace game
