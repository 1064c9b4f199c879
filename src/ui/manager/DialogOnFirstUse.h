#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class Dialog;
class IAssets;

// Holds a scene dialog's place among the dialogs until something first asks for it: most of a
// hub's screens are never opened in a session, and building them all with the scene is most of
// its load. The UI manager registers the place in the dialog's order and builds the dialog
// from its template there, as the scene would have, when the dialog is first looked up.
class DialogOnFirstUse : public engine::Component, public engine::IInjectable {
public:
    // Set in the scene: the dialog's registered component type and its template's address.
    std::string dialogType;
    std::string templateAddress;

    static void Describe(engine::Schema<DialogOnFirstUse>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAssets& assets);

    // The C++ class of dialogType; none (logged) when no component type has that name.
    std::optional<std::type_index> DialogClass() const;

    // The dialog, injected and inactive, in this object's place under its parent, named as
    // this object, which is destroyed. Null, logged with the template's file and member, when
    // the template cannot be loaded or holds no dialog of the class; this object then stays.
    Dialog* Build();

private:
    IAssets* assets_ = nullptr;
};

}  // namespace game
