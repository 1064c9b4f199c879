/*
 * Both Show methods ask the world-space layer for a bubble with the icon and localized texts over
 * the NPC, then pass the result to Keep for the base class to hold. They do nothing without a
 * layer or an NPC to follow, or while a bubble is still shown, so calling Show again does not
 * stack a second one.
 */
#include "hub/npcs/NpcSequenceSpeechBubbleKinds.h"

#include "hub/npcs/SpeechBubbleAction.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void NpcSequenceElementSpeechBubbleButton::Describe(
    engine::Schema<NpcSequenceElementSpeechBubbleButton>& s) {
    using C = NpcSequenceElementSpeechBubbleButton;
    s.Base<NpcSequenceSpeechBubble>();
    s.Field("titleText", &C::titleText);
    s.Field("icon", &C::icon);
    s.Field("buttonText", &C::buttonText);
    s.Field("speechBubbleAction", &C::speechBubbleAction);
}

void NpcSequenceElementSpeechBubbleButton::Show() {
    WorldSpaceDialog* layer = Layer();
    engine::Transform* follow = Follow();
    if (layer == nullptr || follow == nullptr || ShownBubble() != nullptr) {
        return;
    }
    // The callback captures the action's Ref by value instead of this, so a press does not touch
    // the component, and it does nothing if the action is unset or gone.
    Keep(layer->DisplayBubble(
        icon.Shared(), Localized(titleText), Localized(buttonText),
        [action = speechBubbleAction] {
            if (SpeechBubbleAction* pressed = action.Get()) {
                pressed->DoAction();
            }
        },
        *follow));
}

void NpcSequenceElementSpeechBubbleTextAndIcon::Describe(
    engine::Schema<NpcSequenceElementSpeechBubbleTextAndIcon>& s) {
    using C = NpcSequenceElementSpeechBubbleTextAndIcon;
    s.Base<NpcSequenceSpeechBubble>();
    s.Field("showDelay", &C::showDelay);
    s.Field("titleText", &C::titleText);
    s.Field("icon", &C::icon);
}

void NpcSequenceElementSpeechBubbleTextAndIcon::Show() {
    WorldSpaceDialog* layer = Layer();
    engine::Transform* follow = Follow();
    if (layer == nullptr || follow == nullptr || ShownBubble() != nullptr) {
        return;
    }
    Keep(layer->DisplayBubble(icon.Shared(), Localized(titleText), *follow, showDelay));
}

}  // namespace game
