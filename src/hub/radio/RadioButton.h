/*
 * Declares the HUD button that leads to the radio station. Its services come in through InjectFrom
 * and Construct and are kept as plain pointers that start out null, so the button owns none of
 * them. What it does over time hangs on two routine handles and one subscription held as members.
 */
#pragma once

#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "ui/core/AppearingButton.h"

namespace engine {
class AnimationPlayer;
}

namespace game {

class ICompletedObjectives;
class ILocalizationService;
class IObjectiveIdEvents;
class ITimeService;
class IUIManager;
class MapTypeProvider;

// The HUD's radio: once the camp is upgraded it opens the radio station, before that it only
// tells that it is locked; its dot lights while any contact of the station has something.
class RadioButton final : public AppearingButton {
public:
    static constexpr const char* CAMP_UPGRADE_OBJECTIVE = "490f30de-1e40-46a2-b098-e65896bf2a96";
    // Written as a float with an f suffix, so arithmetic with other float times stays in float.
    static constexpr float LOCKED_INFO_SECONDS = 1.0f;

    engine::Ref<engine::GameObject> notificationObject;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition loopAnimation;
    engine::ClipTransition defaultAnimation;

    static void Describe(engine::Schema<RadioButton>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider,
                   ILocalizationService& localization, ITimeService& timeService,
                   ICompletedObjectives& objectives, IObjectiveIdEvents& objectiveIds);

    void UpdateView() override;
    bool IsNotificationActive() const;
    void RefreshNotification();
    void ClickPerformed() override;

    bool CampUpgraded() const;
    // The handle doubles as the flag: the locked text counts as shown exactly while
    // infoHideRoutine_ holds a routine. Code that starts or ends the hiding must therefore keep
    // this handle up to date.
    bool LockedInfoShown() const { return !infoHideRoutine_.Empty(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SetUp();
    void ShowLockedInfo();
    void OnObjectiveCompleted(const std::string& id);

    // Borrowed services, null until Construct has run.
    IUIManager* uiManager_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ITimeService* timeService_ = nullptr;
    ICompletedObjectives* objectives_ = nullptr;
    IObjectiveIdEvents* objectiveIds_ = nullptr;
    engine::ScopedSubscription upgradeCompleted_;
    engine::RoutineHandle infoHideRoutine_;
    engine::RoutineHandle upgradeShowRoutine_;
    bool idleAnimationPlayed_ = false;
};

}  // namespace game
