/*
 * Plays a text script of stick moves and taps into the engine's input. The constructor parses the
 * whole file into steps, each tied to a frame, and FeedAfterFrame then applies the steps whose
 * frame matches. Frames must be fed one by one, as a step whose number is passed over does not
 * play. Taps look up their element when they play, so it need not exist at parse time; those that
 * find none are kept as missed.
 */
#include "tests/support/ScriptedInput.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace test_support {

namespace {

constexpr int kFinger = 0;

bool ReadFrame(const std::string& word, long long& frame) {
    char* end = nullptr;
    frame = std::strtoll(word.c_str(), &end, 10);
    // The whole word must be a number of 0 or more: "12" passes, "12a" and "-3" do not. An empty
    // word needs its own test, since its end is also '\0'.
    return !word.empty() && *end == '\0' && frame >= 0;
}

bool ReadAxis(std::istringstream& in, float& value) {
    return static_cast<bool>(in >> value) && std::isfinite(value) && std::fabs(value) <= 1.0F;
}

const engine::Transform* Child(const engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        // Takes the first direct child with the name, active or not.
        if (parent.GetChild(i)->gameObject()->Name() == name) {
            return parent.GetChild(i);
        }
    }
    return nullptr;
}

// Walks a path such as "Canvas/Menu/Play" from a root object down. A root that leads to nothing,
// to an inactive object or to one without a RectTransform is passed over, and the search goes on
// with the next root of that name.
const engine::RectTransform* ActiveElement(const engine::World& world, const std::string& path) {
    std::vector<std::string> names;
    std::istringstream parts(path);
    for (std::string part; std::getline(parts, part, '/');) {
        names.push_back(part);
    }
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            if (names.empty() || root->Name() != names.front()) {
                continue;
            }
            const engine::Transform* found = root->transform();
            for (std::size_t i = 1; i < names.size() && found != nullptr; ++i) {
                found = Child(*found, names[i]);
            }
            const auto* rect = dynamic_cast<const engine::RectTransform*>(found);
            if (rect != nullptr && rect->gameObject()->ActiveInHierarchy()) {
                return rect;
            }
        }
    }
    return nullptr;
}

}  // namespace

ScriptedInput::ScriptedInput(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        error_ = file.string() + ": cannot be read";
        return;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Counts blank and comment lines too, so the error points at the line an editor shows.
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        if (const std::string problem = ReadLine(line); !problem.empty()) {
            error_ = file.string() + ":" + std::to_string(number) + ": " + problem;
            // One bad line drops all the steps, so a faulty script plays nothing instead of its
            // first half.
            steps_.clear();
            return;
        }
    }
}

std::string ScriptedInput::ReadLine(const std::string& line) {
    std::istringstream in(line);
    std::string when;
    std::string action;
    in >> when >> action;
    const auto dash = when.find('-');
    if (action == "stick" && dash != std::string::npos) {
        Step held;
        Step released;
        if (!ReadFrame(when.substr(0, dash), held.frame) ||
            !ReadFrame(when.substr(dash + 1), released.frame) || released.frame < held.frame) {
            return "a stick needs a frame range <first>-<last>";
        }
        if (!ReadAxis(in, held.stick.x) || !ReadAxis(in, held.stick.y)) {
            return "a stick needs an x and a y from -1 to 1";
        }
        // "10-20 stick 0 1" becomes two steps: the stick is set at frame 10 and returns to its
        // default at frame 20. Nothing is needed in between, as the axis is set once and left.
        steps_.push_back(held);
        steps_.push_back(released);
        return {};
    }
    if (action == "tap") {
        Step tap;
        tap.kind = Kind::Tap;
        // Takes the rest of the line, so element names may contain spaces.
        std::getline(in >> std::ws, tap.path);
        if (!ReadFrame(when, tap.frame) || tap.path.empty()) {
            return "a tap needs a frame and the path of a UI element";
        }
        steps_.push_back(tap);
        // The finger lifts one frame later, so a tap at 100 ends at 101 and the UI gets a frame
        // with the touch down.
        steps_.push_back(Step{tap.frame + 1, Kind::Lift, {}, {}});
        return {};
    }
    return "only stick ranges and taps are played in process";
}

void ScriptedInput::FeedAfterFrame(long long frame, const engine::World& world) {
    // Steps for the same frame run in script order. With 0-10 followed by 10-20, frame 10 releases
    // the first stick and then sets the second, which wins.
    for (const Step& step : steps_) {
        if (step.frame != frame) {
            continue;
        }
        switch (step.kind) {
            case Kind::Stick:
                engine::Input::SetAxis("Horizontal", step.stick.x);
                engine::Input::SetAxis("Vertical", step.stick.y);
                break;
            case Kind::Tap:
                Tap(world, step.path);
                break;
            case Kind::Lift:
                engine::Input::EndTouch(kFinger);
                break;
        }
    }
}

void ScriptedInput::Tap(const engine::World& world, const std::string& path) {
    const engine::RectTransform* rect = ActiveElement(world, path);
    if (rect == nullptr) {
        missed_.push_back(path);
        return;
    }
    const auto corners = rect->GetWorldCorners();
    const engine::Canvas* canvas = engine::Canvas::NearestCanvas(*rect);
    // Touches the middle of the rectangle, halfway between two opposite corners, seen through the
    // canvas's event camera, or with a null camera when no canvas is found.
    engine::Input::BeginTouch(kFinger, engine::RectTransformUtility::WorldToScreenPoint(
                                           canvas != nullptr ? canvas->EventCamera() : nullptr,
                                           (corners[0] + corners[2]) * 0.5F));
    tapped_.push_back(path);
}

}  // namespace test_support
