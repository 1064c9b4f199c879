/*
 * Translates position flags into ordered lists of anchor cells. RuleFlag reduces a preference to
 * one flag, and RuleAnchors expands that flag into its first cell followed by its fallbacks,
 * ending in a scan of the grid. FlagsAscending keeps all flags instead, for callers that try first
 * cells alone. Nothing here knows which cells are free; the order of the results is what decides
 * where a chunk lands.
 */
#include "expeditions/generation/PositionRules.h"

#include <array>

namespace game {

namespace {

using Flag = GridPositionPreference;

enum class Scan { XUpZUp, XUpZDown, XDownZUp, XDownZDown };

// Appends all size * size cells, x in the outer loop and z in the inner. XDownZUp on size 3 gives
// (2, 0), (2, 1), (2, 2), (1, 0) and so on.
void AppendScan(Scan scan, int size, std::vector<engine::Vector2Int>& anchors) {
    const bool xUp = scan == Scan::XUpZUp || scan == Scan::XUpZDown;
    const bool zUp = scan == Scan::XUpZUp || scan == Scan::XDownZUp;
    for (int i = 0; i < size; ++i) {
        const int x = xUp ? i : size - 1 - i;
        for (int j = 0; j < size; ++j) {
            anchors.emplace_back(x, zUp ? j : size - 1 - j);
        }
    }
}

// The middle flags chain into another flag's rule, and each chain must end at a corner, whose scan
// stops the recursion. MiddleBottom on size 10 gives (1, 0), (1, 1), (1, 2), (2, 0), then 100
// scanned cells from (9, 0), 104 anchors in all. The scan repeats cells already listed.
void AppendRule(Flag flag, int size, std::vector<engine::Vector2Int>& anchors) {
    anchors.push_back(FirstCell(flag));
    // Expects a single flag: a combined value matches no case and adds nothing beyond its first
    // cell.
    switch (flag) {
        case Flag::LeftUpperCorner:
            AppendScan(Scan::XUpZDown, size, anchors);
            return;
        case Flag::LeftBottomCorner:
            AppendScan(Scan::XUpZUp, size, anchors);
            return;
        case Flag::RightUpperCorner:
            AppendScan(Scan::XDownZDown, size, anchors);
            return;
        case Flag::RightBottomCorner:
            AppendScan(Scan::XDownZUp, size, anchors);
            return;
        case Flag::Middle:
            AppendRule(Flag::MiddleTop, size, anchors);
            return;
        case Flag::MiddleBottom:
            AppendRule(Flag::Middle, size, anchors);
            return;
        case Flag::MiddleTop:
        case Flag::MiddleRight:
            AppendRule(Flag::RightBottomCorner, size, anchors);
            return;
        case Flag::MiddleLeft:
            AppendRule(Flag::LeftUpperCorner, size, anchors);
            return;
    }
}

// Priority for RuleFlag, where the earliest match wins. A flag missing from this list would never
// be chosen.
constexpr std::array<Flag, 9> RuleOrder{
    Flag::LeftUpperCorner,  Flag::RightUpperCorner,  Flag::Middle,
    Flag::LeftBottomCorner, Flag::RightBottomCorner, Flag::MiddleTop,
    Flag::MiddleBottom,     Flag::MiddleLeft,        Flag::MiddleRight,
};

// Holds the same nine flags as RuleOrder in another order, so a new flag has to be added to both.
constexpr std::array<Flag, 9> AscendingOrder{
    Flag::LeftUpperCorner,  Flag::LeftBottomCorner,  Flag::Middle,
    Flag::RightUpperCorner, Flag::RightBottomCorner, Flag::MiddleBottom,
    Flag::MiddleTop,        Flag::MiddleLeft,        Flag::MiddleRight,
};

}  // namespace

// Coordinates stay within 0 to 2 whatever the grid size. On size 10, RightUpperCorner names (2, 2)
// while its scan starts at (9, 9). On a grid smaller than 3 some of these cells lie outside, and
// the grid's fit check turns them down for a shape covering them.
engine::Vector2Int FirstCell(Flag flag) {
    switch (flag) {
        case Flag::LeftUpperCorner:
            return {0, 2};
        case Flag::LeftBottomCorner:
            return {0, 0};
        case Flag::Middle:
            return {1, 1};
        case Flag::RightUpperCorner:
            return {2, 2};
        case Flag::RightBottomCorner:
            return {2, 0};
        case Flag::MiddleBottom:
            return {1, 0};
        case Flag::MiddleTop:
            return {1, 2};
        case Flag::MiddleLeft:
            return {0, 1};
        case Flag::MiddleRight:
            return {2, 1};
    }
    return {0, 0};
}

std::vector<engine::Vector2Int> RuleAnchors(Flag flag, int size) {
    std::vector<engine::Vector2Int> anchors;
    AppendRule(flag, size, anchors);
    return anchors;
}

std::optional<Flag> RuleFlag(Flag preference) {
    for (Flag candidate : RuleOrder) {
        if (HasFlag(preference, candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

// Each flag appears once at most, and a preference without flags gives an empty list, so the
// caller has no cell to try.
std::vector<Flag> FlagsAscending(Flag preference) {
    std::vector<Flag> flags;
    for (Flag candidate : AscendingOrder) {
        if (HasFlag(preference, candidate)) {
            flags.push_back(candidate);
        }
    }
    return flags;
}

}  // namespace game
