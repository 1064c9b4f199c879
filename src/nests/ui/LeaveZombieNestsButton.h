#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace game {

class IZombieNestsCoreFacade;
class IZombieNestsGameplayServices;

// Leaves the nest run: finished when the level's mutagen is all collected, else failed. It acts
// once each time it is shown, so a double tap cannot finish and then fail.
class LeaveZombieNestsButton final : public Button {
public:
    static void Describe(engine::Schema<LeaveZombieNestsButton>& s) { s.Base<Button>(); }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void Construct(IZombieNestsCoreFacade& core, IZombieNestsGameplayServices& gameplay);

    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    IZombieNestsCoreFacade* core_ = nullptr;
    IZombieNestsGameplayServices* gameplay_ = nullptr;
    bool acted_ = false;
};

}  // namespace game
