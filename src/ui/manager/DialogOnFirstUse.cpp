#include "ui/manager/DialogOnFirstUse.h"

#include <memory>

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/di/TypeIndexName.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Dialog.h"

namespace game {

void DialogOnFirstUse::Describe(engine::Schema<DialogOnFirstUse>& s) {
    s.Field("dialogType", &DialogOnFirstUse::dialogType);
    s.Field("templateAddress", &DialogOnFirstUse::templateAddress);
}

void DialogOnFirstUse::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DialogOnFirstUse::Construct);
}

void DialogOnFirstUse::Construct(IAssets& assets) {
    assets_ = &assets;
}

std::optional<std::type_index> DialogOnFirstUse::DialogClass() const {
    if (const engine::TypeEntry* entry = engine::TypeRegistry::Global().Find(dialogType)) {
        return entry->type;
    }
    engine::log::Error("[DialogOnFirstUse] " + Name() + ": no component type is named \"" +
                       dialogType + "\"");
    return std::nullopt;
}

Dialog* DialogOnFirstUse::Build() {
    const std::optional<std::type_index> wanted = DialogClass();
    if (!wanted || assets_ == nullptr) {
        return nullptr;
    }
    // The load logs why a template does not load: its file, the member and the fault.
    const std::shared_ptr<const engine::Template> prefab =
        assets_->LoadUntyped(templateAddress).As<const engine::Template>();
    if (prefab == nullptr) {
        engine::log::Error("[DialogOnFirstUse] " + Name() + ": \"" + templateAddress +
                           "\" gives no template");
        return nullptr;
    }
    // Made under this inactive object, so nothing in the copy wakes, as in the scene.
    Placement placement;
    placement.parent = transform();
    engine::GameObject* copy = assets_->InstantiateCopy(*prefab, placement);
    Dialog* dialog = copy != nullptr ? copy->GetComponent<Dialog>() : nullptr;
    if (dialog == nullptr || std::type_index(typeid(*dialog)) != *wanted) {
        engine::log::Error("[DialogOnFirstUse] " + Name() + ": \"" + templateAddress +
                           "\" holds no " + engine::QualifiedName(*wanted) + " at its root");
        if (copy != nullptr) {
            copy->Destroy();
        }
        return nullptr;
    }
    copy->SetActive(false);
    copy->SetName(gameObject()->Name());
    engine::Transform* place = transform();
    // A move keeps the local position; the dialog keeps its offset from its anchors instead, so
    // one anchored off centre (a top bar) lands where the scene would have laid it out.
    auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform());
    const engine::Vector2 anchored = rect != nullptr ? rect->AnchoredPosition() : engine::Vector2();
    copy->transform()->SetParent(place->Parent(), false);
    if (rect != nullptr) {
        rect->SetAnchoredPosition(anchored);
    }
    copy->transform()->SetSiblingIndex(place->SiblingIndex());
    gameObject()->Destroy();
    return dialog;
}

}  // namespace game
