/*
 * Keeps one process-wide snapshot of touches, mouse, axes and keys, which the reader methods query
 * and NextFrame advances. Touch, button and key changes are queued by the feeding methods and take
 * effect when NextFrame drains the queues. Axes, mouse position, mouse presence and touch support
 * skip the queues and are visible at once. NextFrame first clears what belonged to the last frame,
 * then replays the queued changes in the order they were fed.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

constexpr int MouseButtons = 3;
// Must cover every KeyCode value, because a key's numeric value is used directly as an index into
// the key array.
constexpr int KeyCount = 2;

enum class TouchOp { Begin, Move, End, Cancel };

// One queued touch change. End and Cancel carry a zero position that ApplyTouch does not read, so
// a lifted touch keeps its last position.
struct PendingTouch {
    TouchOp op;
    int fingerId;
    Vector2 position;
};

// held lasts across frames, while down and up describe one frame. A press and a release applied in
// the same frame leave both down and up set with held false.
struct Edge {
    bool held = false;
    bool down = false;
    bool up = false;
};

struct InputState {
    bool touchSupported = true;
    std::vector<Touch> touches;
    std::vector<PendingTouch> pendingTouches;

    bool mousePresent = true;
    Vector2 mousePosition;
    std::array<Edge, MouseButtons> mouse{};
    std::vector<std::pair<int, bool>> pendingButtons;

    std::array<float, 2> axes{};
    std::array<Edge, KeyCount> keys{};
    std::vector<std::pair<KeyCode, bool>> pendingKeys;
};

InputState& State() {
    static InputState state;
    return state;
}

int AxisIndex(std::string_view name) {
    if (name == "Horizontal") {
        return 0;
    }
    if (name == "Vertical") {
        return 1;
    }
    return -1;
}

// Callers test this before indexing the mouse array, so a bad button reads as false or is dropped,
// with an error logged.
bool ValidButton(int button) {
    if (button >= 0 && button < MouseButtons) {
        return true;
    }
    log::Error("Input: no mouse button " + std::to_string(button));
    return false;
}

// The pointer refers into the touch vector, so a later push_back or erase can leave it dangling.
Touch* FindTouch(int fingerId) {
    auto& touches = State().touches;
    auto it = std::find_if(touches.begin(), touches.end(),
                           [fingerId](const Touch& t) { return t.fingerId == fingerId; });
    return it == touches.end() ? nullptr : &*it;
}

bool Finished(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

void ApplyTouch(const PendingTouch& pending) {
    Touch* touch = FindTouch(pending.fingerId);
    if (pending.op == TouchOp::Begin) {
        if (touch != nullptr && !Finished(*touch)) {
            log::Warning("Input: touch " + std::to_string(pending.fingerId) + " is already down");
            return;
        }
        // NextFrame has already erased touches finished in earlier frames, so a finished one found
        // here ended within this same batch. Reusing its entry keeps one touch per finger id.
        if (touch != nullptr) {
            *touch = Touch{pending.fingerId, pending.position, Vector2::zero, TouchPhase::Began};
        } else {
            State().touches.push_back(
                Touch{pending.fingerId, pending.position, Vector2::zero, TouchPhase::Began});
        }
        return;
    }
    if (touch == nullptr || Finished(*touch)) {
        log::Warning("Input: touch " + std::to_string(pending.fingerId) + " is not down");
        return;
    }
    switch (pending.op) {
        case TouchOp::Move:
            // Adds up over the frame: moves from x 0 to 3 and then to 5 give 3 + 2 = 5.
            touch->deltaPosition += pending.position - touch->position;
            touch->position = pending.position;
            // A touch that starts and moves in one frame keeps Began, so readers still see the
            // start.
            if (touch->phase != TouchPhase::Began) {
                touch->phase = TouchPhase::Moved;
            }
            break;
        case TouchOp::End:
            touch->phase = TouchPhase::Ended;
            break;
        case TouchOp::Cancel:
            touch->phase = TouchPhase::Canceled;
            break;
        case TouchOp::Begin:
            break;
    }
}

void NextEdge(Edge& edge) {
    edge.down = false;
    edge.up = false;
}

// Only a change of state sets an edge, so repeating a press while held does not raise down again.
void Press(Edge& edge, bool down) {
    if (down && !edge.held) {
        edge.down = true;
    }
    if (!down && edge.held) {
        edge.up = true;
    }
    edge.held = down;
}

}  // namespace

bool Input::TouchSupported() {
    return State().touchSupported;
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = State().touches;
    if (index < 0 || index >= static_cast<int>(touches.size())) {
        log::Error("Input: no touch at index " + std::to_string(index));
        return Touch{0, Vector2::zero, Vector2::zero, TouchPhase::Ended};
    }
    return touches[static_cast<std::size_t>(index)];
}

bool Input::MousePresent() {
    return State().mousePresent;
}

bool Input::GetMouseButton(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) {
    return ValidButton(button) && State().mouse[static_cast<std::size_t>(button)].up;
}
Vector3 Input::MousePosition() {
    return Vector3(State().mousePosition);
}

float Input::GetAxis(std::string_view name) {
    const int index = AxisIndex(name);
    if (index < 0) {
        log::Error("Input: axis " + std::string(name) + " is not set up");
        return 0.0f;
    }
    return State().axes[static_cast<std::size_t>(index)];
}

bool Input::GetKey(KeyCode key) {
    return State().keys[static_cast<std::size_t>(key)].held;
}
bool Input::GetKeyDown(KeyCode key) {
    return State().keys[static_cast<std::size_t>(key)].down;
}
bool Input::GetKeyUp(KeyCode key) {
    return State().keys[static_cast<std::size_t>(key)].up;
}

// While the list holds a touch, the pointer methods ignore the mouse. A touch that has just ended
// is still listed for that frame, which lets PointerUp see it.
bool Input::PointerDown() {
    return TouchCount() > 0 ? State().touches.front().phase == TouchPhase::Began
                            : GetMouseButtonDown(0);
}
bool Input::PointerHeld() {
    return TouchCount() > 0 ? !Finished(State().touches.front()) : GetMouseButton(0);
}
bool Input::PointerUp() {
    return TouchCount() > 0 ? Finished(State().touches.front()) : GetMouseButtonUp(0);
}
Vector2 Input::PointerPosition() {
    return TouchCount() > 0 ? State().touches.front().position : State().mousePosition;
}

float Input::PinchDelta() {
    const auto& touches = State().touches;
    if (touches.size() < 2) {
        return 0.0f;
    }
    const Touch& first = touches[0];
    const Touch& second = touches[1];
    const float now = Vector2::Distance(first.position, second.position);
    // Subtracting the deltas recovers the previous positions. Touches at x 0 and 10, with only the
    // second moved, by 4, give 10 - 6 = 4; fingers closing in give a negative value.
    const float before = Vector2::Distance(first.position - first.deltaPosition,
                                           second.position - second.deltaPosition);
    return now - before;
}

void Input::SetTouchSupported(bool supported) {
    State().touchSupported = supported;
}

void Input::BeginTouch(int fingerId, Vector2 position) {
    State().pendingTouches.push_back({TouchOp::Begin, fingerId, position});
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    State().pendingTouches.push_back({TouchOp::Move, fingerId, position});
}
void Input::EndTouch(int fingerId) {
    State().pendingTouches.push_back({TouchOp::End, fingerId, Vector2::zero});
}
void Input::CancelTouch(int fingerId) {
    State().pendingTouches.push_back({TouchOp::Cancel, fingerId, Vector2::zero});
}

void Input::SetMousePresent(bool present) {
    State().mousePresent = present;
}

// Checked when fed, since NextFrame indexes with the queued button unchecked.
void Input::SetMouseButton(int button, bool down) {
    if (ValidButton(button)) {
        State().pendingButtons.emplace_back(button, down);
    }
}
void Input::SetMousePosition(Vector2 position) {
    State().mousePosition = position;
}

void Input::SetAxis(std::string_view name, float value) {
    const int index = AxisIndex(name);
    if (index < 0) {
        log::Error("Input: axis " + std::string(name) + " is not set up");
        return;
    }
    State().axes[static_cast<std::size_t>(index)] = Mathf::Clamp(value, -1.0f, 1.0f);
}

void Input::SetKey(KeyCode key, bool down) {
    State().pendingKeys.emplace_back(key, down);
}

void Input::NextFrame() {
    InputState& state = State();
    // Drops touches that finished last frame, which had that one frame to be read. This has to
    // come before the queue is applied, or touches ending now would vanish unseen.
    std::erase_if(state.touches, Finished);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::zero;
    }
    // Taken first: a handler may feed more input, which then waits for the next frame.
    const auto touches = std::exchange(state.pendingTouches, {});
    for (const PendingTouch& pending : touches) {
        ApplyTouch(pending);
    }
    // Old edges are cleared before the queued changes set new ones; held carries over.
    for (Edge& edge : state.mouse) {
        NextEdge(edge);
    }
    for (const auto& [button, down] : std::exchange(state.pendingButtons, {})) {
        Press(state.mouse[static_cast<std::size_t>(button)], down);
    }
    for (Edge& edge : state.keys) {
        NextEdge(edge);
    }
    for (const auto& [key, down] : std::exchange(state.pendingKeys, {})) {
        Press(state.keys[static_cast<std::size_t>(key)], down);
    }
}

// Replaces the whole state, so changes still queued are dropped too.
void Input::ResetForTests() {
    State() = InputState{};
}

}  // namespace engine
