/*
 * Connects a widget to its dialog's open and close events and to the frame update. Injection
 * supplies the services, then Init settles the owner, moves the subscriptions to it and finally
 * calls OnInit, so overrides can already use the owner and the UI manager.
 */
#include "ui/core/Widget.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/ui/IUIManager.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Dialog.h"

namespace game {

void Widget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Widget::Construct);
}

void Widget::Construct(IUIManager& uiManager, ISounds& sounds) {
    uiManager_ = &uiManager;
    sounds_ = &sounds;
}

void Widget::Init(Dialog* ownerDialog, IUIManager& uiManager) {
    uiManager_ = &uiManager;
    ownerDialog_ = ownerDialog;
    // The subscribed dialog is tracked apart from ownerDialog_, because SetOwnerDialog changes the
    // owner without moving subscriptions. The ids must go back to the dialog that issued them.
    if (Dialog* previous = subscribedOwner_.Get()) {
        previous->OnBeforeOpen.Unsubscribe(openSubscription_);
        previous->OnBeforeClose.Unsubscribe(closeSubscription_);
    }
    subscribedOwner_.Reset();
    if (Dialog* owner = OwnerDialog()) {
        subscribedOwner_ = owner;
        openSubscription_ = owner->OnBeforeOpen.Subscribe(Watch(), [this] { OnDialogOpen(); });
        closeSubscription_ = owner->OnBeforeClose.Subscribe(Watch(), [this] { OnDialogClose(); });
    }
    OnInit();
}

Dialog* Widget::OwnerDialog() {
    if (!ownerDialog_) {
        // The dialog found is kept, so later calls skip the search while it lives.
        ownerDialog_ = GetComponentInParent<Dialog>(true);
    }
    return ownerDialog_.Get();
}

void Widget::SetOwnerDialog(Dialog* dialog) {
    ownerDialog_ = dialog;
}

engine::RectTransform* Widget::GetRectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void Widget::Update() {
    if (gameObject()->ActiveInHierarchy()) {
        Process();
    }
}

}  // namespace game
