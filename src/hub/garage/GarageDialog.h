/*
 * Declares a dialog that shows progress held by other services and keeps only display state of its
 * own. ConstructGarage has to run first: enabling does nothing without it, and the refresh and
 * closing methods use the service pointers unchecked. Enabling starts an asynchronous build of the
 * cards, and disabling ends it and returns them to their pool. Delayed work goes through the
 * routine runner, with handles kept for the routines that may need to be stopped.
 */
#pragma once

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Dialog.h"

namespace game {

class GarageObjectiveWidget;
class IConfigsService;
class IGarageObjectiveWidgetPool;
class IGarageObjectivesService;
class IGarageProgressService;
class ILocalizationService;
class IOfferFacade;
class ISceneService;
class ITimeService;

// The truck's progress: its car level, the gear bar towards the next level and one card per
// open objective of the current level. A level whose objectives are all claimed rises here,
// followed by the truck upgrade dialog.
class GarageDialog final : public Dialog {
public:
    // Time between the start of the level-up animations and the change of text, bar and cards; the
    // close button is locked for as long.
    static constexpr float VISUALS_CHANGE_DELAY = 1.5f;
    // Staggers the cards: each objective index adds this much, so index 2 starts at 0.12.
    static constexpr float ANIMATION_DELAY_PER_OBJECTIVE = 0.06f;
    // Stands in for a gear requirement of zero, in the division and in the progress text. It must
    // not be zero itself.
    static constexpr int NO_REQUIREMENT_DIVISOR = 1050;
    static constexpr float OFFER_DELAY = 1.5f;
    static constexpr float HIDE_DURATION = 0.1f;
    static constexpr float ACTIVATE_DELAY = 0.1f;
    static constexpr float HIGHLIGHT_DELAY = 0.7f;
    static engine::Vector2 HideScale() { return {0.6f, 0.0f}; }

    engine::Ref<engine::Image> fillImage;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> progressText;
    engine::Ref<engine::Text> carLevel;
    engine::Ref<engine::RectTransform> objectivesContent;
    engine::Ref<engine::GameObject> noUpgradesInfo;
    // Entries may be empty; those are skipped when the level rises.
    std::vector<engine::Ref<engine::ParticleSystem>> particlesToPlayOnLevelUpgrade;
    engine::Ref<engine::AnimationPlayer> headerAnimationPlayer;
    engine::Ref<engine::AnimationPlayer> vehicleAnimationPlayer;
    engine::Ref<engine::AnimationPlayer> backgroundObjectsAnimationPlayer;
    // Played on opening and again after the level-up clip has run its full duration.
    engine::ClipTransition backgoundObjectsLoopAnimationClip;
    engine::ClipTransition defaultOpenAnimationClip;
    engine::ClipTransition uiHeaderAnimationClip;
    engine::ClipTransition vehicleLevelUpAnimationClip;
    engine::ClipTransition backgoundObjectsAnimationClip;
    engine::Ref<engine::RectTransform> gearsIconRectTransform;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::AnimationCurve scrollCurve;
    // How the cards open, hide and unlock.
    float animationHideDuration = HIDE_DURATION;
    float objectiveActivateDelay = ACTIVATE_DELAY;
    // These are starting values; the fields are in the schema under their own names, so renaming
    // one there changes what it is matched by.
    engine::Vector2 animationHideScale = HideScale();
    engine::AnimationCurve openAnimationCurve;
    engine::AnimationCurve closeAnimationCurve;

    GarageDialog() { dialogType = DialogType::Fullscreen; }

    static void Describe(engine::Schema<GarageDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGarage(IGarageObjectiveWidgetPool& pool, IGarageObjectivesService& objectives,
                         IGarageProgressService& progress, IConfigsService& configs,
                         ITimeService& time, ISceneService& scene,
                         ILocalizationService& localization, ICoroutineRunner& routines,
                         IOfferFacade& offers);

    // The gear bar's value, 0..1.
    float Progress() const { return progress_; }
    // Position in this list is not the objective index: claimed objectives get no card and
    // finished cards are removed. Compare ObjectiveIndex() instead. The list can be incomplete
    // while a setup is running.
    const std::vector<engine::Ref<GarageObjectiveWidget>>& ObjectiveWidgets() const {
        return objectiveWidgets_;
    }
    // Next frame: the objectives scroll to the card of that objective, which is highlighted;
    // none shown, nothing happens.
    void FocusOn(int objectiveIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    void RefreshCarLevel();
    void RefreshCarLevelText(int levelIndex);
    void RefreshProgress(bool direct);
    void RefreshBarColor(float value);
    void PlayLevelUpAnimations();
    void RefreshNoUpgradesInfo();
    // Starts by clearing the present cards, so it can be called again at any time; a setup still
    // waiting then gives up.
    engine::Task<void> SetupObjectiveWidgets();
    engine::Task<void> Appear();
    void ClearWidgets();
    void OnWidgetDisappeared(GarageObjectiveWidget& widget);
    // Does not change the level, only shows a rise that the progress service has announced.
    void CarLevelUpdated(int levelIndex);
    void ScrollTo(GarageObjectiveWidget& widget);
    void SetCloseInteractable(bool interactable);

    // The services are not owned and must outlive the dialog.
    IGarageObjectiveWidgetPool* pool_ = nullptr;
    IGarageObjectivesService* objectives_ = nullptr;
    IGarageProgressService* progressService_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ITimeService* time_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ICoroutineRunner* routines_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    std::vector<engine::Ref<GarageObjectiveWidget>> objectiveWidgets_;
    // Entry i belongs to the card at i in objectiveWidgets_, so both lists have to grow, shrink
    // and clear together.
    std::vector<engine::SubscriptionId> widgetSubscriptions_;
    // Grows at every clearing, so a setup that waited for a card knows it is stale.
    int widgetsGeneration_ = 0;
    // The level whose gears the bar and the no-upgrades notice read. It is stored separately
    // because the service's level can already be higher while the level-up animations play.
    int displayedCarLevelIndex_ = 0;
    float progress_ = 0.0f;
    engine::RoutineHandle offerRoutine_;
    engine::SubscriptionBag sceneSubscriptions_;
    engine::SubscriptionBag levelSubscription_;
    // Tied to the progress bar's change event; replaced as a whole when the dialog is injected
    // again.
    engine::ScopedSubscription barChanged_;
    engine::RoutineHandle backgroundLoopRoutine_;
};

}  // namespace game
