#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class CollectedResourcesWidget;
class ITimeService;
class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;
class ZombieNestsResultDialogAnimations;
class ZombieNestsResultHeaderWidget;
class ZombieNestsResultMutagenWidget;

// The nest run's result and its only way out: won or not, the area and level, the resources
// collected and the mutagen to take home. While open the game is paused and the HUD closed;
// stay closes it, leave ends the run. Opened by the finisher, the objective's leave button, the
// pause dialog and a declined revive (then without stay).
class ZombieNestsResultDialog final : public Dialog {
public:
    // Set in the scene.
    engine::Ref<ZombieNestsResultHeaderWidget> headerWidget;
    engine::Ref<CollectedResourcesWidget> collectedResourcesWidget;
    engine::Ref<ZombieNestsResultMutagenWidget> mutagenWidget;
    engine::Ref<Button> stayButton;
    engine::Ref<ZombieNestsResultDialogAnimations> animations;
    float showButtonsDelay = 1.0F;  // real seconds from opening to the buttons

    static void Describe(engine::Schema<ZombieNestsResultDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(ITimeService& timeService, IZombieNestsCoreFacade& core,
                   IZombieNestsGameplayServices& gameplay);

    // Opens, fills the header, resources and mutagen, then waits for the buttons.
    engine::Task<void> Setup();

    bool IsAnimatingHeader() const { return isAnimatingHeader_; }
    // Cleared by an opener that follows the completed banner; the next opening scales it again.
    void SetAnimatingHeader(bool animating) { isAnimatingHeader_ = animating; }

protected:
    void BeforeOpen() override;
    void BeforeClose() override;
    void OnEnable() override;
    void OnDisable() override { staySubscription_.Reset(); }

private:
    engine::Task<void> ShowResultButtons(engine::CancellationToken token);
    bool AllCollected();
    void SetObjectiveLeaveButton(bool shown);

    ITimeService* timeService_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    bool isAnimatingHeader_ = true;
    engine::ScopedSubscription staySubscription_;
    engine::CancellationTokenSource buttons_;
};

}  // namespace game
