/*
 * Shows one of four child faces and routes taps by it. SetState picks the face and records the
 * state, which ClickPerformed later reads to choose the event to raise.
 */
#include "ui/controls/ClaimButton.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void ClaimButton::Describe(engine::Schema<ClaimButton>& s) {
    s.Base<Button>();
    s.Field("activeState", &ClaimButton::activeState);
    s.Field("disabledState", &ClaimButton::disabledState);
    s.Field("claimState", &ClaimButton::claimState);
    s.Field("skipState", &ClaimButton::skipState);
}

// Repeating the current state changes nothing. A fresh button is in Default, so asking for Default
// first leaves the faces as the template set them.
void ClaimButton::SetState(ClaimState state) {
    if (state == currentState_) {
        return;
    }
    // The order must follow ClaimState from Active on, as must the messages below.
    const std::array faces{&activeState, &disabledState, &claimState, &skipState};
    for (const auto* face : faces) {
        if (engine::RectTransform* shown = face->Get()) {
            shown->gameObject()->SetActive(false);
        }
    }
    if (state == ClaimState::Default) {
        currentState_ = state;
        return;
    }
    static constexpr std::array kMissing{"Active state is not set", "Disabled state is not set",
                                         "Claim state is not set", "Skip state is not set"};
    // Default has no face, so indexes are one lower: Claim is 3 and picks faces[2], the claim
    // face.
    const auto index = static_cast<std::size_t>(state) - 1;
    engine::RectTransform* face = faces[index]->Get();
    if (face == nullptr) {
        engine::log::Error(kMissing[index]);
        return;
    }
    face->gameObject()->SetActive(true);
    currentState_ = state;
}

// The base class handles the tap first; in Default no state event follows.
void ClaimButton::ClickPerformed() {
    Button::ClickPerformed();
    switch (currentState_) {
        case ClaimState::Active:
            OnActiveClick.Raise();
            break;
        case ClaimState::Disabled:
            OnDisableClick.Raise();
            break;
        case ClaimState::Claim:
            OnClaimClick.Raise();
            break;
        case ClaimState::Skip:
            OnSkipClick.Raise();
            break;
        case ClaimState::Default:
            break;
    }
}

}  // namespace game
