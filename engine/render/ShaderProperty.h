#pragma once

#include <string>
#include <string_view>

namespace engine {

// Stable ids for shader property names, shared by materials, property blocks and globals. Ids
// stay the same for the whole process; names keep their spelling ("_GlowIntenstity").
class ShaderProperty {
public:
    static int PropertyToId(std::string_view name);
    // Empty for an id PropertyToId never gave.
    static std::string_view NameOf(int id);
    static bool IsKnownId(int id);
};

}  // namespace engine
