/*
 * Turns a press into the end of the nest run, choosing between finish and fail by the mutagen
 * collected on the current level.
 */
#include "nests/ui/LeaveZombieNestsButton.h"

#include "engine/di/Instantiator.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void LeaveZombieNestsButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LeaveZombieNestsButton::Construct);
}

void LeaveZombieNestsButton::Construct(IZombieNestsCoreFacade& core,
                                       IZombieNestsGameplayServices& gameplay) {
    core_ = &core;
    gameplay_ = &gameplay;
}

void LeaveZombieNestsButton::OnEnable() {
    Button::OnEnable();
    acted_ = false;
}

void LeaveZombieNestsButton::ClickPerformed() {
    Button::ClickPerformed();
    // gameplay_ is set together with core_, so one check covers both.
    if (acted_ || core_ == nullptr) {
        return;
    }
    // Set before the core is called, so a click arriving during that call is ignored too.
    acted_ = true;
    if (gameplay_->GameplayProgressService().IsAllCurrentLevelMutagenCollected()) {
        core_->FinishZombieNest();
    } else {
        core_->FailZombieNest();
    }
}

}  // namespace game
