#pragma once

#include <string>

namespace game {
class IUIManager;
}

namespace ashcamp {

// What the screen's explaining panels show once a tap opens them, one line each on the standard
// output: the one tooltip (its label, then its text when it explains in words; again whenever
// the next tap changes them) and the inventory's statistics beside the combat power (its power
// from attack and from health, then the rows of its modifiers and of its other bonuses):
//   tooltip: <label>[: <text>]           tooltip: hidden
//   statistics: attack <a>, health <h>; <row>, <row>...; <row>, <row>...
//   statistics: hidden
class TooltipTrace {
public:
    void AfterFrame(const game::IUIManager& ui);

private:
    void TraceTooltip(const game::IUIManager& ui);
    void TraceStatistics(const game::IUIManager& ui);

    std::string tooltipLine_ = "hidden";
    bool statisticsShown_ = false;
};

}  // namespace ashcamp
