#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

class ObjectiveDialog;

// The objective panel as a player reads it, for the game's trace and the tests that watch a
// run: nothing more when hidden (off or transparent).
struct ObjectivePanelReading {
    bool shown = false;
    std::string title;
    std::string fraction;
    std::vector<std::string> chips;       // "Wood missing 1", "Wood done"
    std::optional<std::string> timeLeft;  // the timed row's text while the row shows
    std::optional<std::string> badge;     // the tool or claim badge's text while it shows

    bool operator==(const ObjectivePanelReading&) const = default;
};

ObjectivePanelReading ReadObjectivePanel(const ObjectiveDialog& panel);

// "hidden", or "<title> <fraction>[, <chip>]...[, time <time left>][, <badge>]".
std::string DescribeObjectivePanel(const ObjectivePanelReading& reading);

}  // namespace game
