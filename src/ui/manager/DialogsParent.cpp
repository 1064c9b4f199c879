/*
 * Takes in dialogs handed to it and sets the alpha of the canvas group on its own object.
 * Injection supplies the manager that initialises those dialogs and looks the group up once for
 * later use.
 */
#include "ui/manager/DialogsParent.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/Dialog.h"

namespace game {

void DialogsParent::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DialogsParent::Construct);
}

void DialogsParent::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
    canvasGroup_ = GetComponent<engine::CanvasGroup>();
}

void DialogsParent::Add(Dialog& dialogToAdd) {
    engine::Transform* dialogTransform = dialogToAdd.transform();
    dialogTransform->SetParent(transform());
    dialogTransform->SetAsFirstSibling();
    // Before injection there is no manager: the dialog is still parented and scaled, just not
    // initialised.
    if (uiManager_ != nullptr) {
        dialogToAdd.Init(*uiManager_);
    }
    dialogTransform->SetLocalScale(engine::Vector3::one);
}

void DialogsParent::SetCanvasAlpha(int alpha) {
    engine::CanvasGroup* group = canvasGroup_.Get();
    if (group == nullptr) {
        engine::log::Error("[DialogsParent] " + Name() + " has no canvas group to show or hide");
        return;
    }
    group->SetAlpha(static_cast<float>(alpha));
}

}  // namespace game
