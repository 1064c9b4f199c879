#pragma once

namespace engine {

// Single replaces every loaded scene; Additive loads beside them.
enum class SceneLoadMode { Single, Additive };

}  // namespace engine
