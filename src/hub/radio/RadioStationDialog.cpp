/*
 * Sets up the radio's contacts and animates them in as the dialog opens, and passes notification
 * updates on to the HUD's radio button. Construct, reached through InjectFrom, wires the second
 * close button for as long as the scene lasts. BeforeOpen then works on the contact list in two
 * passes, setup before animation.
 */
#include "hub/radio/RadioStationDialog.h"

#include <cstddef>

#include "engine/scene/World.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/radio/RadioButton.h"
#include "hub/radio/RadioStationContactWidget.h"
#include "ui/core/Button.h"

namespace game {

void RadioStationDialog::Describe(engine::Schema<RadioStationDialog>& s) {
    // closeButton is inherited, so its member pointer has the base class's type; the cast turns it
    // into the RadioStationDialog pointer this schema takes.
    s.Field("closeButton", static_cast<engine::Ref<Button> RadioStationDialog::*>(
                               &RadioStationDialog::closeButton));
    s.Field("radioButton", &RadioStationDialog::radioButton);
    s.Field("closeButtonSecondary", &RadioStationDialog::closeButtonSecondary);
    s.Field("contactWidgets", &RadioStationDialog::contactWidgets);
    s.Field("openAnimationCurve", &RadioStationDialog::openAnimationCurve);
    s.Field("elementsAppearDelay", &RadioStationDialog::elementsAppearDelay);
    s.Field("elementsAppearDuration", &RadioStationDialog::elementsAppearDuration);
    s.Field("animationStartOffsetDelay", &RadioStationDialog::animationStartOffsetDelay);
}

void RadioStationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &RadioStationDialog::Construct);
}

void RadioStationDialog::Construct(ISceneService& sceneService) {
    // Clearing first keeps a repeated Construct from leaving two OnClick handlers on the button.
    subscriptions_.Clear();
    if (Button* secondary = closeButtonSecondary.Get()) {
        subscriptions_.Add(secondary->OnClick, [this] { Close(); });
    }
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void RadioStationDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    for (const auto& contact : contactWidgets) {
        if (RadioStationContactWidget* live = contact.Get()) {
            live->Setup();
        }
    }
    // Hidden contacts keep their place in the timing.
    for (std::size_t i = 0; i < contactWidgets.size(); ++i) {
        // An empty reference is skipped but still uses up its index. With the default values
        // contact 0 starts at 0.1 and contact 3 at 0.1 + 0.05 * 3 = 0.25.
        if (RadioStationContactWidget* live = contactWidgets[i].Get()) {
            live->PlayOpenAnimation(
                animationStartOffsetDelay + elementsAppearDelay * static_cast<float>(i),
                elementsAppearDuration, openAnimationCurve);
        }
    }
}

void RadioStationDialog::RefreshNotification() {
    // The dialog comes from a template; the HUD's button is the scene's one.
    if (!radioButton) {
        // The found button is kept, so the search runs again only while the reference is empty.
        radioButton = gameObject()->GetWorld().FindObjectOfType<RadioButton>(true);
    }
    if (RadioButton* button = radioButton.Get()) {
        button->RefreshNotification();
    }
}

}  // namespace game
