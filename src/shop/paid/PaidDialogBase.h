#pragma once

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class IConfigsService;
class ProgressBar;

// The base of the progress-bar dialogs that sell what a need still lacks: once the need is met
// and the bar is full, the bar turns green, OnProgressCompleted is raised once and the dialog
// closes one real second later by itself.
class PaidDialogBase : public Dialog {
public:
    static constexpr float FORCE_CLOSE_DELAY = 1.0F;

    // Set in the template.
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<Button> secondaryCloseButton;

    engine::Event<> OnProgressCompleted;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Dialog::Construct;
    void Construct(IConfigsService& configsService);

    bool Closing() const { return closing_; }
    bool ProgressCompleted() const { return progressCompleted_; }
    // The bar is full and the need is met.
    virtual bool IsProgressBarCompleted() const = 0;

protected:
    // A subclass's per-frame refresh, run before the completion check.
    virtual void Refresh() {}
    void OnEnable() override;
    void OnDisable() override;
    void Update() final;

    // The subclasses' refresh step: completion read, bar coloured while no close has started.
    void RefreshCompletion();
    void ColorBar(bool completed);

private:
    void ProcessDialogClosing();

    engine::Color greenColor_{0.3F, 0.8F, 0.3F, 1.0F};
    engine::Color orangeColor_{1.0F, 0.6F, 0.1F, 1.0F};
    bool closing_ = false;
    bool progressCompleted_ = false;
    engine::RoutineHandle closeCoroutine_;
    engine::ScopedSubscription secondaryClose_;
};

}  // namespace game
