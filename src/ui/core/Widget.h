#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class RectTransform;
}

namespace game {

class Dialog;
class ISounds;
class IUIManager;

// Base of every reusable UI element inside a dialog. It hears its owner dialog about to open
// (OnDialogOpen) and close (OnDialogClose), whether its own object is active or not, and gets
// Process every frame while its object is active.
class Widget : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, ISounds& sounds);

    // Binds the widget to its dialog (none: the nearest dialog on its object or parents).
    // A repeated Init drops the earlier owner's subscriptions first.
    void Init(Dialog* ownerDialog, IUIManager& uiManager);

    // The owner; when unset, the nearest dialog on the object or its parents.
    Dialog* OwnerDialog();
    void SetOwnerDialog(Dialog* dialog);
    engine::RectTransform* GetRectTransform() const;

    virtual void Process() {}
    virtual void OnInit() {}
    virtual void OnDialogOpen() {}
    virtual void OnDialogClose() {}

protected:
    void Update() override;

    IUIManager* GetUIManager() const { return uiManager_; }
    ISounds* GetSounds() const { return sounds_; }

private:
    engine::Ref<Dialog> ownerDialog_;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    engine::Ref<Dialog> subscribedOwner_;
    engine::SubscriptionId openSubscription_ = 0;
    engine::SubscriptionId closeSubscription_ = 0;
};

}  // namespace game
