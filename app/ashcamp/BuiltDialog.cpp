/*
 * Asks the concrete manager for a dialog that is already built; any other implementation gets the
 * interface's ordinary lookup.
 */
#include "app/ashcamp/BuiltDialog.h"

#include "engine/ui/Canvas.h"
#include "ui/manager/UIManager.h"

namespace ashcamp {

game::Dialog* FindBuiltDialog(const game::IUIManager& ui, std::type_index type) {
    if (const auto* manager = dynamic_cast<const game::UIManager*>(&ui)) {
        return manager->FindBuiltDialog(type);
    }
    return ui.FindDialog(type);
}

}  // namespace ashcamp
