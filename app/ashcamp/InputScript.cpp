#include "app/ashcamp/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"

namespace ashcamp {

namespace {

constexpr int kFinger = 0;
constexpr long long kMaxFrame = 100000000;

bool ReadFloat(std::istringstream& in, float& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

bool ReadFrame(std::istringstream& in, long long& frame) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    frame = std::strtoll(word.c_str(), &end, 10);
    return *end == '\0' && frame >= 0 && frame <= kMaxFrame;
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
    std::string rest;
    if (in >> rest) {
        return "unexpected \"" + rest + "\" after the step";
    }
    return {};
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
        ++number;
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        Step step;
        if (const std::string problem = ReadStep(line, step); !problem.empty()) {
            script.error_ = fileName + ":" + std::to_string(number) + ": " + problem;
            script.steps_.clear();
            return script;
        }
        script.steps_.push_back(std::move(step));
    }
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
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, file.string());
}

void InputScript::FeedAfterFrame(long long frame) const {
    for (const Step& step : steps_) {
        if (step.frame != frame) {
            continue;
        }
        switch (step.action) {
            case Action::TouchDown:
                engine::Input::BeginTouch(kFinger, step.position);
                break;
            case Action::TouchMove:
                engine::Input::MoveTouch(kFinger, step.position);
                break;
            case Action::TouchUp:
                engine::Input::EndTouch(kFinger);
                break;
            case Action::Axis:
                engine::Input::SetAxis(step.axis, step.value);
                break;
        }
    }
}

}  // namespace ashcamp
