#pragma once

#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Global shader values every material sees, by name or by a stable property id
// (ShaderProperty::PropertyToId).
class ShaderGlobals {
public:
    static int PropertyToId(std::string_view name);
    // Non-finite values and ids PropertyToId never gave are refused with a logged error.
    static void SetGlobalFloat(std::string_view name, float value);
    static void SetGlobalFloat(int propertyId, float value);
    static void SetGlobalColor(std::string_view name, const Color& value);
    static void SetGlobalColor(int propertyId, const Color& value);
    // 0 (clear) for a value never set.
    static float GetGlobalFloat(std::string_view name);
    static float GetGlobalFloat(int propertyId);
    static Color GetGlobalColor(std::string_view name);
    static Color GetGlobalColor(int propertyId);
    static void ResetForTests();
};

}  // namespace engine
