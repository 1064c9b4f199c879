/*
 * Each function resolves one shader property name to its id on the first call and keeps it in a
 * function-local static, so later calls skip the name lookup.
 */
#pragma once

#include "engine/render/ShaderProperty.h"

namespace game::ShaderIds {

// The game's shader property ids, looked up once.
inline int Flash() {
    static const int id = engine::ShaderProperty::PropertyToId("_Flash");
    return id;
}
inline int FlashColor() {
    static const int id = engine::ShaderProperty::PropertyToId("_FlashColor");
    return id;
}
inline int Color() {
    static const int id = engine::ShaderProperty::PropertyToId("_Color");
    return id;
}
inline int Alpha() {
    static const int id = engine::ShaderProperty::PropertyToId("_Alpha");
    return id;
}

}  // namespace game::ShaderIds
