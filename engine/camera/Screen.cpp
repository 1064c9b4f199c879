/*
 * Keeps one screen state for the whole process, created on first use and reached by the static
 * functions through State().
 */
#include "engine/camera/Screen.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct ScreenState {
    int width = 1920;
    int height = 1080;
    // While empty, SafeArea works the rectangle out from the current size; a set area is stored
    // unclamped and a later SetSize leaves it as it is.
    std::optional<Rect> safeArea;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() {
    return State().width;
}
int Screen::Height() {
    return State().height;
}

void Screen::SetSize(int width, int height) {
    // Checked before either side is stored: a refused 0x1080 keeps the old width and height.
    if (width < 1 || height < 1) {
        log::Error("Screen: refused size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

Rect Screen::SafeArea() {
    const ScreenState& state = State();
    return state.safeArea.value_or(
        Rect(0.0f, 0.0f, static_cast<float>(state.width), static_cast<float>(state.height)));
}

void Screen::SetSafeArea(const Rect& area) {
    State().safeArea = area;
}

void Screen::ResetForTests() {
    State() = ScreenState{};
}

}  // namespace engine
