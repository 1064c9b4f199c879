#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/Guidance.h"

namespace game {

class ActionProgressFloatingInfo;
class CampBehaviour;

// The third lesson, 2.1 s after the bush lesson: a tap on the objective panel opens the camp,
// the finger leads through the tool upgrade, and the claim after its wait ends the lesson.
class HarvestToolGuidance final : public Guidance {
public:
    static constexpr const char* kIdentifier = "HarvestToolTutorial";
    static constexpr const char* kPredecessor = "BreakBushTutorial";
    static constexpr float kStartDelay = 2.1F;  // real seconds
    static constexpr float kLessonInteractDistance = 4.0F;
    static constexpr float kInteractDistanceAfter = 5.5F;
    static constexpr int kShownStep = 11;
    static constexpr int kTappedStep = 12;
    static constexpr int kCampOpenedStep = 13;
    static constexpr int kUpgradeStartedStep = 14;
    static constexpr int kClaimedStep = 15;

    engine::Ref<CampBehaviour> camp;
    engine::Ref<ActionProgressFloatingInfo> actionProgress;

    static void Describe(engine::Schema<HarvestToolGuidance>& s);

    void StartGuidance() override;
    std::string GetIdentifier() const override { return kIdentifier; }

protected:
    void OnInit() override;
    std::string MissingPart() const override;
    void OnDestroy() override;

private:
    void OnObjectiveClicked();
    void OnShowUpgradeWidget();
    void OnUpgradeStarted();
    void OnShowClaim();
    void OnClaimClicked();

    // Runs at the next tap of the objective panel.
    std::function<void()> onObjectiveClickAddedAction_;
    engine::ScopedSubscription panelClick_;
    engine::ScopedSubscription showUpgradeWidget_;
    engine::ScopedSubscription upgradeStarted_;
    engine::ScopedSubscription showClaim_;
    engine::ScopedSubscription claimClicked_;
};

}  // namespace game
