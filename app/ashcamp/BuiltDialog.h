#pragma once

#include <typeindex>
#include <typeinfo>

#include "foundation/contracts/ui/IUIManager.h"

namespace ashcamp {

// The scene's dialog of the class if it is built: one that waits for its first use is closed,
// and a trace that looked it up would build it.
game::Dialog* FindBuiltDialog(const game::IUIManager& ui, std::type_index type);

template <typename T>
T* BuiltDialog(const game::IUIManager& ui) {
    return static_cast<T*>(FindBuiltDialog(ui, typeid(T)));
}

}  // namespace ashcamp
