/*
 * Turns a text script into a flat list of steps and feeds those of a given frame to Input. Parse
 * reads line by line: ReadStickRange gets each line first, and ReadStep takes the ones that are
 * not ranges. One line can make several steps: a stick range becomes four axis steps, and a tap is
 * followed by its own lift. FeedAfterFrame later plays the steps by frame number; a tap is
 * resolved to a screen point only then, against the scenes loaded at that moment. The first
 * problem in a script drops all its steps.
 */
#include "engine/playback/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

namespace {

// Taps and the touch steps share this one finger, which is why a tap's lift has to know whether
// its own tap touched.
constexpr int kFinger = 0;
// Also keeps the frame after a tap, where its lift goes, far from overflow.
constexpr long long kMaxFrame = 100000000;

// The whole word must be a number: "0.5x" stops at the x and is refused. "inf", "nan" and values
// too large for a float are refused by the finite check, so the range checks of the callers never
// meet a NaN.
bool ReadFloat(std::istringstream& in, float& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// An empty word needs its own check, since strtoll would read it as 0 with nothing left over. A
// number too long for long long comes back clamped to the type's limit and fails the range check.
bool ReadFrameText(const std::string& word, long long& frame) {
    char* end = nullptr;
    frame = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && frame >= 0 && frame <= kMaxFrame;
}

// A step holds a single axis and value, so a stick position takes two.
void AddAxes(std::vector<InputScript::Step>& steps, long long frame, float x, float y) {
    for (const auto& [axis, value] : {std::pair{"Horizontal", x}, std::pair{"Vertical", y}}) {
        InputScript::Step step;
        step.frame = frame;
        step.action = InputScript::Action::Axis;
        step.axis = axis;
        step.value = value;
        steps.push_back(step);
    }
}

// The steps of a "<first>-<last> stick <x> <y>" line, or the problem with it; empty for a line
// of another form.
std::string ReadStickRange(const std::string& line, std::vector<InputScript::Step>& steps,
                           bool& isRange) {
    std::istringstream in(line);
    std::string range;
    in >> range;
    const auto dash = range.find('-');
    // Only the first word is searched, so the dash of "tap-at" or of an element's name does not
    // count. A leading dash is no range either: "-5" goes on to ReadStep, which refuses it as a
    // frame number.
    isRange = dash != std::string::npos && dash > 0;
    if (!isRange) {
        return {};
    }
    long long first = 0;
    long long last = 0;
    if (!ReadFrameText(range.substr(0, dash), first) ||
        !ReadFrameText(range.substr(dash + 1), last) || last < first) {
        return "a frame range <first>-<last> of frames from 0 to " + std::to_string(kMaxFrame) +
               ", the last not before the first, comes first";
    }
    std::string action;
    in >> action;
    float x = 0.0F;
    float y = 0.0F;
    if (action != "stick") {
        return "a frame range takes only \"stick\"";
    }
    if (!ReadFloat(in, x) || !ReadFloat(in, y) || std::fabs(x) > 1.0F || std::fabs(y) > 1.0F) {
        return "stick needs an x and a y from -1 to 1";
    }
    std::string rest;
    if (in >> rest) {
        return "unexpected \"" + rest + "\" after the step";
    }
    // "10-20 stick 1 0" sets Horizontal to 1 and Vertical to 0 after frame 10, and both to 0 after
    // frame 20. The list is therefore not in frame order when later lines fall between the two.
    // Nothing is added before this point, so a faulty line leaves the steps as they were.
    AddAxes(steps, first, x, y);
    AddAxes(steps, last, 0.0F, 0.0F);
    return {};
}

bool ReadFrame(std::istringstream& in, long long& frame) {
    std::string word;
    return static_cast<bool>(in >> word) && ReadFrameText(word, frame);
}

// The step of one line, or the problem with it.
std::string ReadStep(const std::string& line, InputScript::Step& step) {
    std::istringstream in(line);
    if (!ReadFrame(in, step.frame)) {
        return "a frame number from 0 to " + std::to_string(kMaxFrame) + " comes first";
    }
    std::string action;
    in >> action;
    if (action == "touch-down" || action == "touch-move") {
        step.action = action == "touch-down" ? InputScript::Action::TouchDown
                                             : InputScript::Action::TouchMove;
        if (!ReadFloat(in, step.position.x) || !ReadFloat(in, step.position.y)) {
            return action + " needs a finite x and y";
        }
    } else if (action == "touch-up") {
        step.action = InputScript::Action::TouchUp;
    } else if (action == "tap" || action == "tap-at") {
        step.action = InputScript::Action::Tap;
        // The middle of the element. A plain tap keeps it, since the test below reads coordinates
        // for "tap-at" alone.
        step.position = Vector2(0.5F, 0.5F);
        if (action == "tap-at" &&
            (!ReadFloat(in, step.position.x) || !ReadFloat(in, step.position.y) ||
             step.position.x < 0.0F || step.position.x > 1.0F || step.position.y < 0.0F ||
             step.position.y > 1.0F)) {
            return "tap-at needs an x and a y from 0 to 1 across the element, then its path";
        }
        // Takes the rest of the line, as object names may hold spaces. If only blanks are left,
        // find_last_not_of gives npos, the + 1 wraps to 0 and the erase empties the path.
        std::getline(in >> std::ws, step.axis);
        // A script saved with CRLF line ends, or trailing blanks, names the same element.
        step.axis.erase(step.axis.find_last_not_of(" \t\r") + 1);
        if (step.axis.empty()) {
            return "tap needs the path of a UI element";
        }
        // The path has used up the line, so the check for leftover words at the end does not
        // apply.
        return {};
    } else if (action == "axis") {
        step.action = InputScript::Action::Axis;
        in >> step.axis;
        if (step.axis != "Horizontal" && step.axis != "Vertical") {
            return "axis needs Horizontal or Vertical";
        }
        if (!ReadFloat(in, step.value) || step.value < -1.0F || step.value > 1.0F) {
            return "axis needs a value from -1 to 1";
        }
    } else {
        return "unknown action \"" + action + "\"";
    }
    // The carriage return of a CRLF line counts as white space here and is not taken for a
    // leftover word.
    std::string rest;
    if (in >> rest) {
        return "unexpected \"" + rest + "\" after the step";
    }
    return {};
}

// One step of a path: a name, and which of the same-named siblings ("Card[1]": the second).
struct PathStep {
    std::string name;
    std::size_t index = 0;
};

// Splits at each slash: "Canvas/Card[1]" gives Canvas with index 0 and Card with index 1. A
// bracket that holds no plain number stays in the name, so "Card[x]" and "Card[]" look for objects
// called just that. An empty path gives no steps.
std::vector<PathStep> ReadPath(const std::string& path) {
    std::vector<PathStep> steps;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        PathStep step{part, 0};
        const auto open = part.rfind('[');
        if (open != std::string::npos && part.back() == ']') {
            char* end = nullptr;
            const std::string number = part.substr(open + 1, part.size() - open - 2);
            const unsigned long index = std::strtoul(number.c_str(), &end, 10);
            if (!number.empty() && *end == '\0') {
                step = {part.substr(0, open), static_cast<std::size_t>(index)};
            }
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

const Transform* Child(const Transform& parent, const PathStep& step) {
    std::size_t seen = 0;
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Transform* child = parent.GetChild(i);
        // The count moves only on a matching name, because && skips the increment otherwise. For
        // index 1 the first match raises seen from 0 to 1 and the second is returned.
        if (child->gameObject()->Name() == step.name && seen++ == step.index) {
            return child;
        }
    }
    return nullptr;
}

// The active rectangle at a path from a scene root, in the loaded scenes.
const RectTransform* FindElement(const World& world, const std::string& path) {
    const std::vector<PathStep> steps = ReadPath(path);
    if (steps.empty()) {
        return nullptr;
    }
    for (Scene* scene : world.LoadedScenes()) {
        // Starts again for each scene, so an index never counts roots across scenes.
        std::size_t seen = 0;
        for (GameObject* root : scene->RootObjects()) {
            // As in Child, the increment runs only for roots of the right name.
            if (root->Name() != steps[0].name || seen++ != steps[0].index) {
                continue;
            }
            const Transform* found = root->transform();
            for (std::size_t i = 1; i < steps.size() && found != nullptr; ++i) {
                found = Child(*found, steps[i]);
            }
            // The cast gives null both for a path that broke off and for an object without a
            // rectangle. Either way, as with an inactive element, the search goes on and a later
            // scene may still hold a match.
            const auto* rect = dynamic_cast<const RectTransform*>(found);
            if (rect != nullptr && rect->gameObject()->ActiveInHierarchy()) {
                return rect;
            }
        }
    }
    return nullptr;
}

// An object's path from its scene root as a script names it: an index only after a sibling of
// the same name.
std::string PathOf(const Transform& transform) {
    // Built from the object up to its root, each name put in front of what is there.
    std::string path;
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        const GameObject& object = *node->gameObject();
        std::size_t before = 0;
        if (const Transform* parent = node->Parent()) {
            // Stops at the node itself, so only earlier siblings count. The third of three "Card"
            // objects has two before it and becomes "Card[2]"; the first stays "Card", which
            // ReadPath reads as index 0.
            for (int i = 0; i < parent->ChildCount() && parent->GetChild(i) != node; ++i) {
                before += parent->GetChild(i)->gameObject()->Name() == object.Name() ? 1 : 0;
            }
        } else if (const Scene* scene = object.GetScene()) {
            for (const GameObject* root : scene->RootObjects()) {
                if (root == &object) {
                    break;
                }
                before += root->Name() == object.Name() ? 1 : 0;
            }
        }
        const std::string step =
            object.Name() + (before > 0 ? "[" + std::to_string(before) + "]" : std::string());
        path = path.empty() ? step : step + "/" + path;
    }
    return path;
}

// What the touch at the point reaches first, by path, when that is neither the element nor
// inside it and its press goes elsewhere than the element's would.
std::string OtherOnTop(const RectTransform& element, Vector2 point) {
    const EventSystem* events = EventSystem::Current();
    if (events == nullptr) {
        return {};
    }
    const std::vector<RaycastResult> hits = events->RaycastAll(point);
    GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
    if (top == nullptr || top->transform()->IsChildOf(element)) {
        return {};
    }
    GameObject* pressed = EventSystem::PressTarget(top);
    // The null check matters: two objects that both lack a press target would compare equal, and
    // the one on top would go unreported.
    if (pressed != nullptr && pressed == EventSystem::PressTarget(element.gameObject())) {
        return {};  // an icon over the element, say, that hands the press to the same button
    }
    return PathOf(*top->transform());
}

// Touches the element at `across`: fractions of its width and height from its lower left.
InputScript::TapResult Tap(const World& world, const std::string& path, Vector2 across) {
    const RectTransform* rect = FindElement(world, path);
    if (rect == nullptr) {
        // The missing point tells FeedAfterFrame that no touch began, so the lift will do nothing.
        return {path, std::nullopt};
    }
    const auto corners = rect->GetWorldCorners();
    // Walks along the rectangle's own edges, from corner 0 towards corner 3 for x and towards
    // corner 1 for y, so the point stays right on a rotated element. With 0.5 and 0.5 it is the
    // middle.
    const Vector3 at =
        corners[0] + (corners[3] - corners[0]) * across.x + (corners[1] - corners[0]) * across.y;
    const Canvas* canvas = Canvas::NearestCanvas(*rect);
    const Vector2 point = RectTransformUtility::WorldToScreenPoint(
        canvas != nullptr ? canvas->EventCamera() : nullptr, at);
    Input::BeginTouch(kFinger, point);
    // The touch has begun even if something else lies on top; that object is only reported.
    return {path, point, OtherOnTop(*rect, point)};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, const std::string& fileName) {
    InputScript script;
    if (text.size() > kMaxBytes) {
        script.error_ = fileName + ": larger than " + std::to_string(kMaxBytes) + " bytes";
        return script;
    }
    std::istringstream lines{std::string(text)};
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that an error names the line as
        // an editor shows it.
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        bool isRange = false;
        // Adds its steps to the script itself; a line of another form comes back with isRange
        // false and no problem.
        std::string problem = ReadStickRange(line, script.steps_, isRange);
        if (!isRange) {
            Step step;
            problem = ReadStep(line, step);
            const bool tap = step.action == Action::Tap;
            const long long liftFrame = step.frame + 1;
            script.steps_.push_back(std::move(step));
            if (tap && problem.empty()) {
                // As the first line of a script, "5 tap A" becomes step 0 at frame 5 and a lift at
                // frame 6 that points back to step 0. The lift stands right after its tap, so with
                // "6 tap B" on a later line, frame 6 lifts the finger from A before it touches B.
                Step lift;
                lift.frame = liftFrame;
                lift.action = Action::TapLift;
                lift.tap = script.steps_.size() - 1;
                script.steps_.push_back(lift);
            }
        }
        if (!problem.empty()) {
            script.error_ = fileName + ":" + std::to_string(number) + ": " + problem;
            script.steps_.clear();
            return script;
        }
    }
    // One flag for each step, with the same index. Sized here, once the list is complete.
    script.touching_.assign(script.steps_.size(), false);
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        InputScript script;
        script.error_ = file.string() + ": cannot be read";
        return script;
    }
    // One byte past the limit is enough to refuse it.
    std::string text(kMaxBytes + 1, '\0');
    // A file shorter than the buffer ends the read early; gcount tells how much of the text is
    // real. A larger file fills the extra byte, and Parse refuses it by its size.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, file.string());
}

std::vector<InputScript::TapResult> InputScript::FeedAfterFrame(long long frame,
                                                                const World& world) {
    std::vector<TapResult> taps;
    // Looks through the whole list each time, because the steps are in file order and not by
    // frame.
    for (std::size_t index = 0; index < steps_.size(); ++index) {
        const Step& step = steps_[index];
        if (step.frame != frame) {
            continue;
        }
        switch (step.action) {
            case Action::TouchDown:
                Input::BeginTouch(kFinger, step.position);
                break;
            case Action::TouchMove:
                Input::MoveTouch(kFinger, step.position);
                break;
            case Action::TouchUp:
                Input::EndTouch(kFinger);
                break;
            case Action::Axis:
                Input::SetAxis(step.axis, step.value);
                break;
            case Action::Tap:
                taps.push_back(Tap(world, step.axis, step.position));
                // Remembers for the lift whether this tap found its element.
                touching_[index] = taps.back().point.has_value();
                break;
            case Action::TapLift:
                if (touching_[step.tap]) {
                    // Cleared with the lift, so that one touch is not ended twice.
                    touching_[step.tap] = false;
                    Input::EndTouch(kFinger);
                }
                break;
        }
    }
    return taps;
}

}  // namespace engine
