/*
 * Declares a row that stands for one upgrade, addressed by a level index and an upgrade index, and
 * holds references to three faces: start, in progress and claim. Setup takes the upgrade with both
 * indices and a handler, and it returns a task, so a caller can await it. The handler receives the
 * row itself along with two integers, so one handler can serve many rows.
 */
#pragma once

#include <functional>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Widget.h"

namespace game {

class IScavengersFacade;
class ISceneService;
class ScavengersStartUpgradeWidget;
class ScavengersUpgradeClaimWidget;
class ScavengersUpgradeInProgressWidget;
struct ScavengerUpgrade;

// One upgrade row of the scavengers' upgrade page, pooled: its face follows the saved state of
// its upgrade, and a row that finds its upgrade claimed hands itself to the page.
class ScavengersObjectiveWidget final : public Widget {
public:
    using ClaimHandler = std::function<void(ScavengersObjectiveWidget&, int, int)>;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ScavengersStartUpgradeWidget> scavengersStartUpgradeWidget;
    engine::Ref<ScavengersUpgradeInProgressWidget> scavengersUpgradeInProgressWidget;
    engine::Ref<ScavengersUpgradeClaimWidget> scavengersUpgradeClaimWidget;
    engine::Ref<engine::RectTransform> experienceTransform;
    float animationHideDuration = 0.2F;
    engine::Vector2 animationHideScale{0.6F, 0.0F};
    engine::AnimationCurve openAnimationCurve;
    engine::AnimationCurve closeAnimationCurve;

    static void Describe(engine::Schema<ScavengersObjectiveWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers, ISceneService& scenes);

    engine::Task<void> Setup(const ScavengerUpgrade& upgrade, int levelIndex, int upgradeIndex,
                             ClaimHandler onClaim);
    void Refresh();
    bool IsClaimable() const;
    void Close(std::function<void()> onEnd);
    void PlayAppearAnimation(float delay);
    void Process() override;

    // Falls back to the row's own transform when no experience transform is assigned, so a missing
    // reference in the layout still gives the caller a place on screen.
    engine::Transform* ExperienceTransform() const {
        return experienceTransform ? experienceTransform.Get() : transform();
    }
    // A fresh row reports 0 here and from the two getters below, so a 0 does not prove that the
    // row has been set up.
    int LevelIndex() const { return levelIndex_; }
    int UpgradeIndex() const { return upgradeIndex_; }
    int ExperienceReward() const { return experienceReward_; }

private:
    IScavengersFacade* scavengers_ = nullptr;
    engine::Vector2 defaultSizeDelta_;
    bool isSet_ = false;
    int levelIndex_ = 0;
    int upgradeIndex_ = 0;
    int experienceReward_ = 0;
    ClaimHandler onClaim_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
