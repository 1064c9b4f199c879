#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/hud/PauseDialog.h"

namespace game {

class Button;

// The nests' settings screen: the pause dialog with a way out of the run, which closes it and
// opens the result with what the run has collected so far.
class ZombieNestsPauseDialog final : public PauseDialog {
public:
    engine::Ref<Button> leaveAreaButton;  // set in the scene

    static void Describe(engine::Schema<ZombieNestsPauseDialog>& s);

    void OnLeaveAreaClicked();
    engine::Task<void> ShowResultDialog();

protected:
    void OnEnableStep() override;
    void OnDisableStep() override;

private:
    engine::ScopedSubscription leaveAreaClicked_;
};

}  // namespace game
