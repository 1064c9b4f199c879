#pragma once

#include "engine/math/Color.h"
#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

namespace game {

// How an editor label is drawn; rich text is always on.
struct EditorLabelStyle {
    enum class Alignment { Default, MiddleCenter };

    engine::Color textColor;
    int fontSize = 18;
    Alignment alignment = Alignment::Default;
    bool richText = true;
};

// Switches and label styles of the editor's scene labels; the game itself only holds them.
struct EditorVariables {
    static inline bool ShowResourceInformation = false;
    static inline bool ShowLevelEventInformation = false;

    static constexpr EditorLabelStyle TextGuiStyle{engine::Color(1, 1, 1, 1), 18};
    static constexpr EditorLabelStyle IconGuiStyle{engine::Color(1, 1, 1, 1), 8};
    static constexpr EditorLabelStyle BlackTextGuiStyle{engine::Color(0, 0, 0, 1), 18};
    static constexpr EditorLabelStyle BlackTextMiddleGuiStyle{
        engine::Color(0, 0, 0, 1), 18, EditorLabelStyle::Alignment::MiddleCenter};
};

}  // namespace game

#endif
