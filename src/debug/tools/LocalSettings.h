#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {

// A developer's own editor settings; nothing in the game sets the current one, so Data() is
// none in every run.
class LocalSettings {
public:
    static constexpr const char* LOCAL_PATH = "Assets/local";

    bool suspendErrors = false;
    bool disableUIFromSelection = false;
    bool hideUIHierarchy = false;

    static void Describe(engine::Schema<LocalSettings>& s);
    static const LocalSettings* Data() { return data_; }

private:
    static inline const LocalSettings* data_ = nullptr;
};

}  // namespace game

#endif
