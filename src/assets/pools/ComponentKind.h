#pragma once

#include <string>

#include "engine/di/TypeName.h"
#include "engine/scene/GameObject.h"

namespace game {

// A component type as a value, so that pools can find a type on a copy without naming it:
// callers above the pools say what they want, the pools stay free of their types.
struct ComponentKind {
    std::string name;
    engine::Component* (*find)(engine::GameObject& object);

    template <typename T>
    static const ComponentKind& Of() {
        static const ComponentKind kind{engine::ShortName(engine::TypeName<T>()),
                                        [](engine::GameObject& object) -> engine::Component* {
                                            return object.GetComponent<T>();
                                        }};
        return kind;
    }
};

}  // namespace game
