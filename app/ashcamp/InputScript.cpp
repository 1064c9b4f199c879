/*
 * Reads a text of timed input, one step a line, and plays it into engine::Input. Load reads the
 * file and passes it to Parse, which tries each line first as a stick range and then as a single
 * step. The helpers return the problem as text, empty when there is none, and Parse puts the file
 * name and line number before it. A script with an error holds no steps. FeedAfterFrame then
 * applies the steps whose frame equals the one it is given.
 */
#include "app/ashcamp/InputScript.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/input/Input.h"

namespace ashcamp {

namespace {

// The touch steps share this one finger, so a script cannot describe two touches at once.
constexpr int kFinger = 0;
constexpr long long kMaxFrame = 100000000;

// The whole word has to be a number: "0.5x" is refused because strtof stops at the x. strtof also
// accepts "nan" and "inf" and turns "1e99" into infinity, which the isfinite test refuses.
bool ReadFloat(std::istringstream& in, float& value) {
    std::string word;
    if (!(in >> word)) {
        return false;
    }
    char* end = nullptr;
    value = std::strtof(word.c_str(), &end);
    return *end == '\0' && std::isfinite(value);
}

// A number too large for strtoll comes back as the largest long long, so the upper bound refuses
// it as well. "12a" fails because parsing stops before the end.
bool ReadFrameText(const std::string& word, long long& frame) {
    char* end = nullptr;
    frame = std::strtoll(word.c_str(), &end, 10);
    return !word.empty() && *end == '\0' && frame >= 0 && frame <= kMaxFrame;
}

// Sets both axes even when one is 0, so an earlier value does not linger on the other.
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
    // A dash in first place is a minus sign, not a range: "-5" goes on to ReadStep, which refuses
    // it as a negative frame.
    isRange = dash != std::string::npos && dash > 0;
    if (!isRange) {
        return {};
    }
    long long first = 0;
    long long last = 0;
    // The word is split at its first dash, so "10-20-30" fails: its second part, "20-30", is not a
    // whole number.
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
    // Nothing is added until the line has passed each check. "10-40 stick 0.5 -1" becomes four
    // steps: both axes set at frame 10 and both back to 0 at frame 40, with the value holding in
    // between. For "5-5" the zeros come second in the same frame and win.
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
    // May leave the step half filled when it returns a problem; Parse then throws the steps away.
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
    // Extra words refuse the line, so a # remark has to stand on a line of its own.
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
        // Blank and # lines count too, so the number in an error is the line's place in the file.
        ++number;
        // The \r makes the empty lines of a file with Windows line ends count as blank.
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        bool isRange = false;
        std::string problem = ReadStickRange(line, script.steps_, isRange);
        // For a line of another form ReadStickRange gave no problem and added no steps, so
        // ReadStep decides alone.
        if (!isRange) {
            Step step;
            problem = ReadStep(line, step);
            script.steps_.push_back(std::move(step));
        }
        if (!problem.empty()) {
            script.error_ = fileName + ":" + std::to_string(number) + ": " + problem;
            script.steps_.clear();
            return script;
        }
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
    // A shorter file ends the read early, and gcount tells how much of the buffer is real. Without
    // the resize the text would go on in zero bytes.
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return Parse(text, file.string());
}

// Looks through the steps on each call and keeps no position, so a file need not be in frame
// order. Steps of the same frame apply in the file's order.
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
