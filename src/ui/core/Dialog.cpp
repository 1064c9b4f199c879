/*
 * Drives a dialog through opening and closing, with each sequence split in two: the steps before
 * the animation run inside the call, the rest is wrapped as a completion that the animation runs
 * at its end. Init comes first, since it finds the animation and subscribes to the manager's
 * opened and closed events. Through those events each active dialog keeps a list of the fullscreen
 * dialogs above it. Close callbacks carry ids, which lets a finished close forget exactly the ones
 * it began with.
 */
#include "ui/core/Dialog.h"
#include "foundation/contracts/audiofx/ISounds.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "foundation/contracts/world/ILightService.h"
#include "ui/core/Button.h"
#include "ui/core/IDialogAnimation.h"
#include "ui/core/Widget.h"

namespace game {

void Dialog::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Dialog::Construct);
}

void Dialog::Construct(std::vector<ILightService*> lightServices, ISounds& sounds) {
    lightService_ = lightServices.empty() ? nullptr : lightServices.front();
    sounds_ = &sounds;
}

void Dialog::Init(IUIManager& uiManager) {
    // Must run before uiManager_ is replaced, because the old subscriptions are removed from the
    // manager still stored there.
    Unsubscribe();
    uiManager_ = &uiManager;
    dialogAnimation_ = GetComponent<IDialogAnimation>();
    if (dialogAnimation_ != nullptr) {
        dialogAnimation_->Init();
    }
    if (Button* button = closeButton.Get()) {
        subscribedCloseButton_ = button;
        closeButtonSubscription_ = button->OnClick.Subscribe(Watch(), [this] { Close(); });
    }
    openedSubscription_ = uiManager.OnDialogOpened().Subscribe(
        Watch(), [this](Dialog& dialog) { HandleDialogOpen(dialog); });
    closedSubscription_ = uiManager.OnDialogClosed().Subscribe(
        Watch(), [this](Dialog& dialog) { HandleDialogClose(dialog); });
    OnInit();
    InitWidgets(uiManager);
}

void Dialog::Unsubscribe() {
    // Uses the button that was actually subscribed, as closeButton may have been pointed at
    // another one since.
    if (Button* button = subscribedCloseButton_.Get()) {
        button->OnClick.Unsubscribe(closeButtonSubscription_);
    }
    subscribedCloseButton_.Reset();
    if (uiManager_ != nullptr) {
        uiManager_->OnDialogOpened().Unsubscribe(openedSubscription_);
        uiManager_->OnDialogClosed().Unsubscribe(closedSubscription_);
    }
}

void Dialog::InitWidgets(IUIManager& uiManager) {
    widgets_.clear();
    for (Widget* widget : gameObject()->GetComponentsInChildren<Widget>(true)) {
        widgets_.emplace_back(widget);
    }
    // All widgets are collected before the first Init, and each reference is tested again because
    // one widget's Init may destroy another.
    for (const engine::Ref<Widget>& widget : widgets_) {
        if (widget) {
            widget->Init(this, uiManager);
        }
    }
}

void Dialog::Process(float) {}

// The completion is called without an empty check, so it must hold a function.
Dialog::Callback Dialog::Guarded(Callback completion) {
    return [watch = Watch(), completion = std::move(completion)] {
        if (!watch.Expired()) {
            completion();
        }
    };
}

void Dialog::Open() {
    Open(nullptr, nullptr);
}

void Dialog::Open(Callback onOpen, Callback onClose) {
    isActive_ = true;
    gameObject()->SetActive(true);
    if (Dialog* child = childDialog.Get()) {
        child->Open();
    }
    OnBeforeOpen.Raise();
    BeforeOpen();
    Callback completion = Guarded([this, onOpen = std::move(onOpen)] {
        OnOpened.Raise();
        OpenOver();
        if (onOpen) {
            onOpen();
        }
    });
    if (dialogAnimation_ != nullptr) {
        dialogAnimation_->PlayOpenAnimation(std::move(completion));
    } else {
        // With no animation the whole sequence finishes inside the call, so OnOpened is raised
        // before Open returns.
        completion();
    }
    if (onClose) {
        onClose_.push_back({nextCallbackId_++, std::move(onClose)});
    }
}

void Dialog::Close() {
    // Forgets only the callbacks stored when this close began, and only once it completes.
    std::vector<std::uint64_t> stored;
    for (const StoredCallback& entry : onClose_) {
        stored.push_back(entry.id);
    }
    // Say ids 1 and 2 are stored as the close begins, and callback 1 reopens the dialog with a new
    // close callback, id 3. When this runs, 1 and 2 are erased and 3 stays for the next close.
    Close([this, stored = std::move(stored)] {
        std::erase_if(onClose_, [&](const StoredCallback& entry) {
            return std::find(stored.begin(), stored.end(), entry.id) != stored.end();
        });
    });
}

void Dialog::Close(Callback closed) {
    // Read at the start, so closing a dialog that is already closed repeats the steps and the
    // stored callbacks but does not raise OnClosed.
    const bool wasActive = isActive_;
    if (Dialog* child = childDialog.Get()) {
        child->Close();
    }
    OnBeforeClose.Raise();
    BeforeClose();
    Callback completion = Guarded([this, wasActive, closed = std::move(closed)] {
        // Turned off only here, so the dialog still counts as active, also for cover tracking,
        // while its close animation plays.
        isActive_ = false;
        if (wasActive) {
            OnClosed.Raise();
        }
        CloseOver();
        if (closed) {
            closed();
        }
    });
    if (dialogAnimation_ != nullptr) {
        dialogAnimation_->PlayCloseAnimation(std::move(completion));
    } else {
        completion();
    }
}

// An override has to call this one, or the object stays on and the stored callbacks do not run.
void Dialog::CloseOver() {
    gameObject()->SetActive(false);
    // Iterates over a copy, because a callback may open this dialog again and append to onClose_,
    // which could invalidate the loop's iterators.
    const std::vector<StoredCallback> callbacks = onClose_;
    for (const StoredCallback& entry : callbacks) {
        entry.callback();
    }
}

void Dialog::OnDestruct() {
    Unsubscribe();
    OnDestructed.Raise();
}

void Dialog::Forward(Dialog& target, bool waitUntilHidden) {
    // References, not pointers: either dialog may be destroyed before the close animation or the
    // target's own close gets to these callbacks.
    engine::Ref<Dialog> forwarded(&target);
    Callback reopen = [self = engine::Ref<Dialog>(this)] {
        if (self) {
            self->Open();
        }
    };
    if (waitUntilHidden) {
        // This overload leaves the stored close callbacks in place, while the Close() used for the
        // immediate handover forgets them once it completes.
        Close([forwarded, reopen] {
            if (forwarded) {
                forwarded->Open(nullptr, reopen);
            }
        });
        return;
    }
    Close();
    target.Open(nullptr, reopen);
}

void Dialog::HandleDialogOpen(Dialog& dialog) {
    if (dialog.IsFullScreen() && isActive_ && &dialog != this) {
        dialogsOnTop_.emplace_back(&dialog);
        OnCoveredByFullscreenDialog();
    }
}

void Dialog::HandleDialogClose(Dialog& dialog) {
    if (!dialog.IsFullScreen()) {
        return;
    }
    if (isActive_ && &dialog != this) {
        const auto it =
            std::find(dialogsOnTop_.begin(), dialogsOnTop_.end(), engine::Ref<Dialog>(&dialog));
        if (it != dialogsOnTop_.end()) {
            dialogsOnTop_.erase(it);
        }
    }
    // A destroyed dialog's entry would never be matched by a close event, and would keep this
    // dialog covered for good. With two fullscreen dialogs above, closing one leaves one entry,
    // and the uncovered hook waits for the second.
    std::erase_if(dialogsOnTop_, [](const engine::Ref<Dialog>& d) { return !d; });
    if (isActive_ && dialogsOnTop_.empty()) {
        OnUncoveredByFullscreenDialog(dialog);
    }
}

void Dialog::BeforeOpen() {
    if (IsFullScreen() && lightService_ != nullptr) {
        // Remembers the state found at opening. If the light was already off, ToggleLight does
        // nothing in either direction, so closing does not switch on a light this dialog never
        // switched off.
        lightIsOn_ = lightService_->IsActive();
        ToggleLight(false);
    }
}

void Dialog::BeforeClose() {
    if (IsFullScreen() && lightService_ != nullptr) {
        ToggleLight(true);
    }
}

void Dialog::ToggleLight(bool value) {
    if (IsFullScreen() && lightService_ != nullptr && lightIsOn_) {
        lightService_->TurnOn(value);
    }
}

}  // namespace game
