#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/di/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/DialogType.h"

namespace game {

class Button;
class IDialogAnimation;
class ILightService;
class ISounds;
class Widget;

// Base of every dialog: every screen, popup, HUD layer and floating panel the UI manager
// registers, opens and closes.
//
// Open:  IsActive, object on, child dialog Open, OnBeforeOpen (widgets' OnDialogOpen),
//        BeforeOpen, the open animation, then OnOpened, OpenOver, onOpen.
// Close: child dialog Close, OnBeforeClose (widgets' OnDialogClose), BeforeClose, the close
//        animation, then IsActive off, OnClosed (only if it was active), CloseOver (object
//        off, stored close callbacks), `closed`.
// The sequences have no guards: repeating a call repeats its steps. A request made while the
// other one's animation runs wins: the earlier animation is dropped with its completion.
//
// Close callbacks given to Open are stored and run at every completed close until a Close
// without arguments completes, which forgets the ones it ran. A close that never completes
// (a reopen interrupted it) forgets nothing, so ForwardTo always comes back.
class Dialog : public engine::Component, public engine::IInjectable {
public:
    using Callback = std::function<void()>;

    // Set in the template.
    bool includeChildDialogs = false;
    engine::Ref<Dialog> childDialog;
    DialogType dialogType = DialogType::Unknown;
    engine::Ref<Button> closeButton;

    engine::Event<> OnBeforeOpen;
    engine::Event<> OnBeforeClose;
    engine::Event<> OnOpened;
    engine::Event<> OnClosed;
    engine::Event<> OnDestructed;

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The scene may have no light service; the first one bound is used.
    void Construct(std::vector<ILightService*> lightServices, ISounds& sounds);

    // Binds the dialog to the manager: its animation, close button, cover tracking, OnInit,
    // then its widgets. A repeated Init replaces the earlier subscriptions.
    void Init(IUIManager& uiManager);
    void InitWidgets(IUIManager& uiManager);

    virtual void Process(float deltaTime);
    virtual void OnInit() {}
    virtual void Open();
    virtual void Open(Callback onOpen, Callback onClose);
    virtual void OnDestruct();
    void Close();
    void Close(Callback closed);

    // The first widget that is a T; none found logs "Widget {T} not found in {object}".
    template <typename T>
    T* GetWidget() const {
        for (const engine::Ref<Widget>& widget : widgets_) {
            if (auto* match = dynamic_cast<T*>(widget.Get())) {
                return match;
            }
        }
        engine::log::Error("Widget " + engine::TypeName<T>() + " not found in " + Name());
        return nullptr;
    }
    Dialog* GetChildDialog() const { return includeChildDialogs ? childDialog.Get() : nullptr; }

    // Hands over to the registered dialog of class T and comes back when it closes: with
    // waitUntilHidden this dialog closes first and T opens when that has finished, else both
    // run at once. A class the manager has not registered logs an error and changes nothing.
    template <typename T>
    T* ForwardTo(bool waitUntilHidden = true) {
        T* target = uiManager_ != nullptr ? uiManager_->template GetDialog<T>() : nullptr;
        if (target == nullptr) {
            engine::log::Error("[Dialog] " + Name() + " cannot forward to " +
                               engine::TypeName<T>() + ": no such dialog is registered");
            return nullptr;
        }
        Forward(*target, waitUntilHidden);
        return target;
    }

    // The same towards a dialog already found.
    void ForwardTo(Dialog& target, bool waitUntilHidden = true) {
        Forward(target, waitUntilHidden);
    }

    void ToggleLight(bool value);
    void HandleDialogOpen(Dialog& dialog);
    void HandleDialogClose(Dialog& dialog);

    bool IsActive() const { return isActive_; }
    bool IsFullScreen() const { return dialogType == DialogType::Fullscreen; }
    DialogType GetDialogType() const { return dialogType; }

protected:
    virtual void BeforeOpen();
    virtual void OpenOver() {}
    virtual void BeforeClose();
    virtual void CloseOver();
    virtual void OnCoveredByFullscreenDialog() {}
    virtual void OnUncoveredByFullscreenDialog(Dialog& uncoveredBy) { (void)uncoveredBy; }

    IUIManager* GetUIManager() const { return uiManager_; }
    ISounds* GetSounds() const { return sounds_; }
    IDialogAnimation* GetDialogAnimation() const { return dialogAnimation_; }

private:
    struct StoredCallback {
        std::uint64_t id;
        Callback callback;
    };

    void Forward(Dialog& target, bool waitUntilHidden);
    void Unsubscribe();
    // Wraps a completion so it never runs into a destroyed dialog.
    Callback Guarded(Callback completion);

    bool isActive_ = false;
    IDialogAnimation* dialogAnimation_ = nullptr;
    std::vector<engine::Ref<Widget>> widgets_;
    std::vector<StoredCallback> onClose_;
    std::uint64_t nextCallbackId_ = 1;
    bool lightIsOn_ = false;
    std::vector<engine::Ref<Dialog>> dialogsOnTop_;
    ILightService* lightService_ = nullptr;
    ISounds* sounds_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::SubscriptionId openedSubscription_ = 0;
    engine::SubscriptionId closedSubscription_ = 0;
    engine::SubscriptionId closeButtonSubscription_ = 0;
    engine::Ref<Button> subscribedCloseButton_;
};

}  // namespace game
