/*
 * Construct makes a hidden popup copy, then subscribes to the proximity trigger, whose enter and
 * exit events show and hide that copy. Every use of the popup goes through ModularPopup(), so the
 * event handlers do nothing when no copy could be made. The subscriptions last until a scene
 * change starts or the component is destroyed; disabling the component does not end them.
 */
#include "ui/popups/ModularPopupDisplay.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "ui/popups/ModularPopupBase.h"

namespace game {

void ModularPopupDisplay::Describe(engine::Schema<ModularPopupDisplay>& s) {
    s.Field("followTarget", &ModularPopupDisplay::followTarget);
    s.Field("offset", &ModularPopupDisplay::offset);
    s.Field("playerProximityTrigger", &ModularPopupDisplay::playerProximityTrigger);
    s.Field("popupPrefab", &ModularPopupDisplay::popupPrefab);
}

void ModularPopupDisplay::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &ModularPopupDisplay::Construct);
}

void ModularPopupDisplay::Construct(ISceneService& sceneService,
                                    InstantiatorProvider& instantiatorProvider) {
    sceneService_ = &sceneService;
    instantiatorProvider_ = &instantiatorProvider;
    // The popup comes before the subscriptions, so the first trigger event already finds
    // modularPopup_ set.
    CreatePopup();
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    if (IPlayerProximityTrigger* trigger = playerProximityTrigger.Get()) {
        enterTrigger_ = engine::ScopedSubscription(trigger->OnEnterTrigger(),
                                                   [this] { HandleOnEnterTrigger(); });
        exitTrigger_ =
            engine::ScopedSubscription(trigger->OnExitTrigger(), [this] { HandleOnExitTrigger(); });
    } else {
        engine::log::Error("[ModularPopupDisplay] " + gameObject()->Name() +
                           " has no proximity trigger; its popup is never shown by the player");
    }
}

void ModularPopupDisplay::CreatePopup() {
    const engine::Template* source = popupPrefab.Get();
    // In this object's scene: while a scene loads, the active one is still the scene it
    // replaces, whose unloading would take the popup with it.
    engine::InstantiateOptions options;
    options.scene = gameObject()->GetScene();
    engine::GameObject* copy =
        source != nullptr
            ? instantiatorProvider_->Instantiator().InstantiatePrefab(*source, options)
            : nullptr;
    ModularPopupBase* popup = copy != nullptr ? copy->GetComponent<ModularPopupBase>() : nullptr;
    // One check covers three cases: no template, a failed copy, and a copy without a
    // ModularPopupBase on it. In each, modularPopup_ stays unset and the later show and hide calls
    // pass over it.
    if (popup == nullptr) {
        engine::log::Error("[ModularPopupDisplay] " + gameObject()->Name() +
                           " could not make a popup from \"" + popupPrefab.Key() + "\"");
        return;
    }
    modularPopup_ = popup;
    popup->SetFollowTarget(followTarget.Get(), offset);
    // The copy starts hidden; from here on the enter event shows it, or a handler on the same
    // object through ShowPopup.
    popup->Hide();
}

void ModularPopupDisplay::Unsubscribe() {
    sceneChangeStarted_.Reset();
    enterTrigger_.Reset();
    exitTrigger_.Reset();
}

// The Enabled() check is needed because the trigger subscription is made in Construct and still
// fires while the component is disabled.
void ModularPopupDisplay::HandleOnEnterTrigger() {
    // A display switched off (its spot is done) no longer offers its popup.
    if (ModularPopupBase* popup = ModularPopup(); popup != nullptr && Enabled()) {
        popup->Show();
    }
}

// There is no Enabled() check here: hiding must also work while the component is being switched
// off, since OnDisable calls this.
void ModularPopupDisplay::HandleOnExitTrigger() {
    if (ModularPopupBase* popup = ModularPopup()) {
        popup->Hide();
    }
}

// A player still inside the trigger sends no exit event at this moment, so the popup is hidden
// here. Enabling the component again does not bring it back; that takes a new enter event.
void ModularPopupDisplay::OnDisable() {
    HandleOnExitTrigger();
}

}  // namespace game
