/*
 * Turns the state of the pass and its season into plain values that widgets can draw, without
 * touching a widget. The progress and overflow views branch first on whether the top level is
 * reached. LockedTooltipOf maps a reward kind to localized text, with CrateKeyPart building the
 * crate keys, and PreviewCellsOf folds a tier's rewards into one cell per resource or crate kind.
 * The results are snapshots, so callers have to ask again after the state changes.
 */
#include "liveops/battlepass/ui/BattlepassViews.h"

#include <algorithm>
#include <cctype>

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "liveops/battlepass/BattlepassOverflow.h"
#include "liveops/battlepass/IBattlepassService.h"

namespace game {
namespace {

std::string Fraction(int value, int of) {
    return std::to_string(value) + "/" + std::to_string(of);
}

constexpr const char* kScrapKey = "material_scrap_random";
constexpr const char* kTicketKey = "SpeedupTicket";

}  // namespace

BattlepassProgressView ProgressViewOf(IBattlepassService& pass) {
    BattlepassProgressView view;
    const int levels =
        pass.Season() != nullptr ? static_cast<int>(pass.Season()->levels.size()) : 0;
    if (!pass.IsMaxLevelReached()) {
        const int required = pass.RequiredXP();
        // The service reports what is still lacking, so the count is the difference: 100 required
        // with 40 missing reads "60/100".
        view.count = Fraction(required - pass.CalculateMissingExperience(), required);
        view.fill = pass.NormalizedCurrentLevelProgress();
        // The clamp keeps the number within the season: with 20 levels, a current level of 19
        // gives "20", and without a season the result is "0".
        view.nextLevel = std::to_string(std::clamp(pass.CalculateCurrentLevel() + 1, 0, levels));
        return view;
    }
    BattlepassOverflow& overflow = pass.Overflow();
    if (overflow.IsMaxOverflowReached()) {
        view.count = "MAX";
        view.fill = 1.0F;
        return view;
    }
    const BattlepassOverflowReward reward = overflow.CalculateOverflowRewards();
    view.count = Fraction(reward.currentXP, reward.targetXP);
    // A target of zero has no ratio, so the bar is left empty; otherwise 30 of 120 gives 0.25. The
    // casts keep integer division from cutting every partial value to 0.
    view.fill = reward.targetXP > 0
                    ? static_cast<float>(reward.currentXP) / static_cast<float>(reward.targetXP)
                    : 0.0F;
    return view;
}

BattlepassOverflowView OverflowViewOf(IBattlepassService& pass) {
    BattlepassOverflowView view;
    BattlepassOverflow& overflow = pass.Overflow();
    view.left = overflow.GetRewardLeftCount();
    view.maxRewards = overflow.MaxRewards();
    // Below the top level the panel keeps its Disabled default and claimable stays 0, while left
    // and maxRewards are already filled.
    if (!pass.IsMaxLevelReached()) {
        view.infoKey = "COMPLETE_WENDRIK_PASS";
        return view;
    }
    view.claimable = overflow.CalculateOverflowRewards().rewardCount;
    // Waiting rewards win over the cap: they are offered even when the maximum overflow has been
    // reached, and the panel turns to OutOfStock only when none are waiting.
    if (view.claimable > 0) {
        view.panel = BattlepassOverflowPanel::Claimable;
    } else if (overflow.IsMaxOverflowReached()) {
        view.panel = BattlepassOverflowPanel::OutOfStock;
        view.infoKey = "MAX_REWARDS_REACHED";
    } else {
        view.panel = BattlepassOverflowPanel::Enabled;
        view.infoKey = "NOT_ENOUGHT_BATTLEPASS_LEVELS";
    }
    return view;
}

std::string CrateKeyPart(CrateType type) {
    static const char* const kNames[] = {
        "Simple", "Better", "Best", "FineCrate", "GreatCrate", "PowerfulCrate", "R_PowerfulCrate"};
    // The table is indexed by the enum's numeric value, so its order must follow CrateType; a
    // value past its end falls back to "Simple".
    const auto index = static_cast<std::size_t>(type);
    std::string name = index < std::size(kNames) ? kNames[index] : "Simple";
    if (const auto at = name.find("Crate"); at != std::string::npos) {
        name.erase(at, 5);
    }
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

BattlepassTooltip LockedTooltipOf(const BattlepassReward& reward, ILocalizationService& texts,
                                  IConfigsService& configs) {
    switch (reward.kind) {
        case BattlepassRewardKind::Crate: {
            const std::string key = "CRATE_" + CrateKeyPart(reward.crateType);
            return {texts.GetLocalizedString(key), texts.GetLocalizedString(key + "_INFO")};
        }
        case BattlepassRewardKind::Resource: {
            const ResourceBaseConfig* resource = reward.config.Get();
            if (resource == nullptr) {
                return {};
            }
            // An empty text and the "INFO_TEXT" key both count as no description, and a general
            // line is shown in their place.
            const std::string info =
                resource->informationalText.empty() || resource->informationalText == "INFO_TEXT"
                    ? "EXTRA_RESOURCES_NEVER_HURT"
                    : resource->informationalText;
            return {texts.GetLocalizedString(resource->displayName) + " x" +
                        std::to_string(reward.count),
                    texts.GetLocalizedString(info)};
        }
        case BattlepassRewardKind::Scrap:
            return {texts.GetLocalizedString("RANDOM_SCRAP"),
                    texts.GetLocalizedString("RANDOM_SCRAP_INFO")};
        case BattlepassRewardKind::SpeedUpTicket: {
            // Integer division drops the remainder, so 1800 seconds give 30 minutes and 119 give
            // 1.
            const int minutes = configs.RemoteGameConfig().skipProgressInSecondsWithSkipTicket / 60;
            return {texts.GetLocalizedString("SPEEDUP_TICKETS"),
                    texts.GetLocalizedString("SPEED_TICKET_INFO", {std::to_string(minutes)})};
        }
        default:
            return {};
    }
}

std::vector<BattlepassPreviewCell> PreviewCellsOf(const BattlepassSeasonConfig& season,
                                                  BattlepassType type, int cachedToolLevel,
                                                  int requiredToolLevel) {
    std::vector<BattlepassPreviewCell> cells;
    const auto add = [&cells](const BattlepassReward& reward) {
        BattlepassPreviewCell cell;
        switch (reward.kind) {
            case BattlepassRewardKind::Resource:
                if (reward.config.Get() == nullptr) {
                    return;
                }
                cell.resourceKey = reward.config.Get()->key;
                break;
            case BattlepassRewardKind::Scrap:
                cell.resourceKey = kScrapKey;
                break;
            case BattlepassRewardKind::SpeedUpTicket:
                cell.resourceKey = kTicketKey;
                break;
            case BattlepassRewardKind::Crate:
                cell.crate = true;
                cell.crateType = reward.crateType;
                cell.crateIcon = reward.icon;
                break;
            default:
                return;
        }
        // The crate flag is compared first, then the crate kind or the resource key, so a crate
        // never merges with a resource. A reward of 30 for a key that already has 50 raises that
        // cell to 80 and leaves it in its first place.
        const auto same = std::find_if(cells.begin(), cells.end(), [&](const auto& other) {
            return other.crate == cell.crate &&
                   (cell.crate ? other.crateType == cell.crateType
                               : other.resourceKey == cell.resourceKey);
        });
        if (same != cells.end()) {
            same->total += reward.count;
            return;
        }
        cell.total = reward.count;
        cells.push_back(cell);
    };
    for (const BattlepassLevel& level : season.levels) {
        for (const BattlepassRewardHolder& holder : level.rewards) {
            if (holder.type != type) {
                continue;
            }
            add(holder.reward);
            // The alternative is added beside the main reward, not in place of it, so if both give
            // the same resource their amounts end up in one total.
            if (cachedToolLevel <= requiredToolLevel && holder.alternativeReward.has_value()) {
                add(*holder.alternativeReward);
            }
        }
    }
    return cells;
}

}  // namespace game
