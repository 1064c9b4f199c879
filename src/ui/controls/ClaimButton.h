#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class RectTransform;
}

namespace game {

// Which face a claim button shows; Default shows none.
enum class ClaimState { Default = 0, Active = 1, Disabled = 2, Claim = 3, Skip = 4 };

// A button with one child face per state; a tap raises the event of the face that shows.
class ClaimButton : public Button {
public:
    engine::Ref<engine::RectTransform> activeState;
    engine::Ref<engine::RectTransform> disabledState;
    engine::Ref<engine::RectTransform> claimState;
    engine::Ref<engine::RectTransform> skipState;

    engine::Event<> OnActiveClick;
    engine::Event<> OnDisableClick;
    engine::Event<> OnClaimClick;
    engine::Event<> OnSkipClick;

    static void Describe(engine::Schema<ClaimButton>& s);

    // A state whose face is missing is logged and keeps the current one (with no face shown).
    void SetState(ClaimState state);
    ClaimState CurrentState() const { return currentState_; }
    void ClickPerformed() override;

private:
    ClaimState currentState_ = ClaimState::Default;
};

}  // namespace game
