#pragma once

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"

namespace game {

// A view field may be left unset in a scene file: these do nothing then.
inline void SetShown(const engine::Ref<engine::GameObject>& view, bool shown) {
    if (engine::GameObject* live = view.Get()) {
        live->SetActive(shown);
    }
}

inline void SetLabel(const engine::Ref<engine::Text>& label, std::string text) {
    if (engine::Text* live = label.Get()) {
        live->SetText(std::move(text));
    }
}

}  // namespace game
