#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/manager/IDialogsParent.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class IUIManager;

// The object under which created dialogs go, with a canvas group of its own that the debug
// tools show and hide.
class DialogsParent : public engine::Component, public engine::IInjectable, public IDialogsParent {
public:
    using Contracts = engine::Contracts<IDialogsParent>;

    static void Describe(engine::Schema<DialogsParent>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    engine::Transform* DialogsTransform() const override { return transform(); }
    void Add(Dialog& dialogToAdd) override;

    void Show() { SetCanvasAlpha(1); }
    void Hide() { SetCanvasAlpha(0); }
    // 0 or 1.
    void SetCanvasAlpha(int alpha);

private:
    engine::Ref<engine::CanvasGroup> canvasGroup_;
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
