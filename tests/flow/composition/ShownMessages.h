#pragma once

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::session_test {

// The texts the scene's message dialog shows now, oldest first; none without the dialog.
inline std::vector<std::string> ShownMessages(IUIManager& ui) {
    std::vector<std::string> texts;
    if (auto* messages = ui.GetDialog<InformationalDialog>()) {
        for (InfoText* shown :
             messages->infoTextPool->gameObject()->GetComponentsInChildren<InfoText>(false)) {
            texts.push_back(shown->text->GetText());
        }
    }
    return texts;
}

}  // namespace game::session_test
