#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/Guidance.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Objective;

// The second lesson, 0.8 s after the movement lesson: the dim layer and the finger lead to a
// tap on the objective panel, then the player breaks the bush its objective names.
class DestroyBushGuidance final : public Guidance {
public:
    static constexpr const char* kIdentifier = "BreakBushTutorial";
    static constexpr const char* kPredecessor = "MovementTutorial";
    static constexpr float kStartDelay = 0.8F;  // real seconds
    static constexpr float kResourceInfoSeconds = 0.1F;
    static constexpr int kShownStep = 8;
    static constexpr int kTappedStep = 9;
    static constexpr int kDoneStep = 10;

    engine::Ref<engine::GameObject> guidanceTextObject;
    engine::Ref<Objective> destroyObjective;

    static void Describe(engine::Schema<DestroyBushGuidance>& s);

    void StartGuidance() override;
    std::string GetIdentifier() const override { return kIdentifier; }

protected:
    void OnInit() override;
    std::string MissingPart() const override;
    void OnDestroy() override;

private:
    void OnObjectiveClicked();
    void OnObjectiveCompleted();

    bool objectiveClicked_ = false;
    bool objectiveCompleted_ = false;
    engine::ScopedSubscription panelClick_;
    engine::ScopedSubscription completion_;
};

}  // namespace game
