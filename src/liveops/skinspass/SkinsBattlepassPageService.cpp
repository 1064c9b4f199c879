/*
 * Builds the list of usable pages from the remote balance and answers questions about pages,
 * levels and skins from it. Nearly all queries start from Pages(), which drops unusable pages, so
 * a page index here counts the kept pages only. LevelsBefore turns a page and a level inside it
 * into an index on the whole track, the form the calculator and the level rewards work with. Claim
 * states come from the two reward services, and completion from the mutagen held.
 */
#include "liveops/skinspass/SkinsBattlepassPageService.h"

#include <stdexcept>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"

namespace game {

void SkinsBattlepassPageService::LeaveOut(int page, SkinTypeId skin, const std::string& why) {
    // The page number in the text is the position in the balance, which differs from the index
    // callers use once an earlier page has been left out.
    const std::string line = "[SkinsBattlepass] Page " + std::to_string(page) + " (skin " +
                             EnumText(skin) + ") is left out: " + why;
    // Pages() runs again for each query, so without the set one bad page would fill the log. The
    // whole line is the key: a second reason for the same page is still logged.
    if (leftOut_.insert(line).second) {
        engine::log::Error(line);
    }
}

std::shared_ptr<const SkinsBattlepassColumnConfig> SkinsBattlepassPageService::Column(
    int page, SkinTypeId skin) {
    // A lookup can fail in two ways, a null result or std::out_of_range; both end as a null
    // column, so one bad skin id does not stop the other pages.
    try {
        auto column = configsService_.GetSkinsBattlepassColumnConfig(skin);
        if (column == nullptr) {
            LeaveOut(page, skin, "no column");
        }
        return column;
    } catch (const std::out_of_range&) {
        LeaveOut(page, skin, "no column");
        return nullptr;
    }
}

std::vector<SkinsBattlepassPageService::Page> SkinsBattlepassPageService::Pages() {
    std::vector<Page> pages;
    const auto& types = configsService_.RemoteGameConfig().skinsBattlepassBalance.pages;
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int index = static_cast<int>(i);
        // Both columns are looked up before either is tested, so a page missing both logs both
        // skins.
        Page page{types[i], Column(index, types[i].freeSkinTypeId),
                  Column(index, types[i].premiumSkinTypeId)};
        if (page.free == nullptr || page.premium == nullptr) {
            continue;
        }
        // An empty page must go, since IsPageFullyCompleted takes the page's last level as the sum
        // of levels minus one; on a first page without levels that would be -1.
        if (page.free->rewards.empty()) {
            LeaveOut(index, types[i].freeSkinTypeId, "its column has no levels");
            continue;
        }
        // The free column sets the level count. Premium rewards beyond it are ignored, while a
        // shorter premium column would be read past its end in GetPageInfo.
        if (page.premium->rewards.size() < page.free->rewards.size()) {
            LeaveOut(index, types[i].premiumSkinTypeId,
                     "its premium column is shorter than its free column");
            continue;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

// Sums the levels of the pages ahead of pageIndex. With pages of 10, 8 and 12 levels, index 2
// gives 18 and index 3, the page count, gives the total of 30. A negative index gives 0 and one
// past the end gives the total.
int SkinsBattlepassPageService::LevelsBefore(const std::vector<Page>& pages, int pageIndex) {
    int levels = 0;
    for (int k = 0; k < pageIndex && k < static_cast<int>(pages.size()); ++k) {
        levels += pages[static_cast<std::size_t>(k)].LevelCount();
    }
    return levels;
}

SkinsBattlepassPageInfo SkinsBattlepassPageService::GetPageInfo(int pageIndex) {
    const auto pages = Pages();
    SkinsBattlepassPageInfo info;
    info.pageIndex = pageIndex;
    // A bad index gives a record with that index, no levels and no page rewards, so callers that
    // loop over it do nothing.
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) {
        engine::log::Error("[SkinsBattlepass] No page " + std::to_string(pageIndex) + " among " +
                           std::to_string(pages.size()));
        return info;
    }
    const Page& page = pages[static_cast<std::size_t>(pageIndex)];
    info.pageType = page.type;
    info.freeColumn = *page.free;
    info.premiumColumn = *page.premium;
    const int first = LevelsBefore(pages, pageIndex);
    for (int i = 0; i < page.LevelCount(); ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The index on the whole track, on which thresholds and saved claims are keyed. If 18
        // levels come before this page, its levels run from 18 upwards.
        const int global = first + i;
        SkinsBattlepassLevelInfo level;
        // Free rewards carry the Unknown product, as the store is asked about Premium ones only.
        level.freeLevelReward = {SkinsBattlepassRewardTypeId::Free, StoreProductTypeId::Unknown,
                                 page.free->rewards[at], global};
        level.premiumLevelReward = {SkinsBattlepassRewardTypeId::Premium,
                                    page.type.storeProductTypeId, page.premium->rewards[at],
                                    global};
        level.pageIndex = pageIndex;
        level.levelIndex = global;
        info.levels.push_back(std::move(level));
    }
    info.pageRewards = {
        {page.free->skinTypeId, SkinsBattlepassRewardTypeId::Free, StoreProductTypeId::Unknown,
         pageIndex},
        {page.premium->skinTypeId, SkinsBattlepassRewardTypeId::Premium,
         page.type.storeProductTypeId, pageIndex},
    };
    return info;
}

// Counts the pages to show, not the pages configured: the first one, plus one for each completed
// page that has a successor. With three pages and only page 0 completed, the result is 2.
int SkinsBattlepassPageService::GetTotalPageCount() {
    const int count = static_cast<int>(Pages().size());
    if (count == 0) {
        return 0;
    }
    int shown = 1;
    // The last page is not tested, because completing it opens nothing further.
    for (int k = 0; k < count - 1; ++k) {
        if (IsPageFullyCompleted(k)) {
            ++shown;
        }
    }
    return shown;
}

int SkinsBattlepassPageService::GetGlobalLevelIndex(int pageIndex, int pageLevelIndex) {
    return pageLevelIndex + LevelsBefore(Pages(), pageIndex);
}

int SkinsBattlepassPageService::GetLastUnlockedLevelIndex() {
    const auto pages = Pages();
    // Passing the page count to LevelsBefore gives the length of the whole track.
    return calculator_.CalculateLastUnlockedLevel(
        LevelsBefore(pages, static_cast<int>(pages.size())));
}

// Here levelIndex counts inside the page, not along the track: in a page of 8 levels the last is
// 7.
bool SkinsBattlepassPageService::IsLastLevel(int pageIndex, int levelIndex) {
    const auto pages = Pages();
    return pageIndex >= 0 && pageIndex < static_cast<int>(pages.size()) &&
           levelIndex + 1 == pages[static_cast<std::size_t>(pageIndex)].LevelCount();
}

bool SkinsBattlepassPageService::IsPageFullyCompleted(int pageIndex) {
    const auto pages = Pages();
    if (pageIndex < 0 || pageIndex >= static_cast<int>(pages.size())) {
        return false;
    }
    // The track index of this page's last level. With pages of 10 and 8 levels, page 1 gives 18 -
    // 1 = 17. Completion means holding that level's accumulated mutagen, whether or not its
    // rewards are claimed.
    const int last = LevelsBefore(pages, pageIndex + 1) - 1;
    return HeldMutagen(inventory_) >=
           calculator_.CalculateRequiredAccumulativeMutagenForLevel(last);
}

bool SkinsBattlepassPageService::IsPageWithSkinUnlocked(SkinTypeId skin) {
    const auto pages = Pages();
    for (std::size_t k = 0; k < pages.size(); ++k) {
        const bool holds =
            pages[k].type.freeSkinTypeId == skin || pages[k].type.premiumSkinTypeId == skin;
        // The first page is open from the start, a later one once the page before it is completed.
        // The search goes on after a locked match, so a skin listed on two pages counts if either
        // is open.
        if (holds && (k == 0 || IsPageFullyCompleted(static_cast<int>(k) - 1))) {
            return true;
        }
    }
    return false;
}

int SkinsBattlepassPageService::GetPageIndexWithSkin(SkinTypeId skin) {
    const auto pages = Pages();
    for (std::size_t k = 0; k < pages.size(); ++k) {
        if (pages[k].type.freeSkinTypeId == skin || pages[k].type.premiumSkinTypeId == skin) {
            return static_cast<int>(k);
        }
    }
    // An unknown skin is logged on every call, and -1 must be tested before it is used as an
    // index.
    engine::log::Error("SkinTypeId " + EnumText(skin) + " not found in any page");
    return -1;
}

bool SkinsBattlepassPageService::IsSkinClaimed(SkinTypeId skin) {
    const int page = GetPageIndexWithSkin(skin);
    if (page < 0) {
        return false;
    }
    // The page was found by the balance's skin ids, while these rewards carry the ids of the
    // column records; if none matches, the skin counts as unclaimed.
    for (const auto& reward : GetPageInfo(page).pageRewards) {
        if (reward.skinTypeId == skin) {
            return pageRewards_.IsRewardClaimed(reward);
        }
    }
    return false;
}

// The two sides differ on purpose of the search: an unclaimed free reward counts even while its
// level is locked, a premium one only if it can be claimed now. Without the pass, premium rewards
// therefore never hold the search back.
bool SkinsBattlepassPageService::HasWork(const SkinsBattlepassLevelInfo& level) {
    return !levelRewards_.IsRewardClaimed(level.freeLevelReward) ||
           levelRewards_.IsRewardCanBeClaimed(level.premiumLevelReward);
}

// Returns the first shown page with work left. If all are done it is the last shown page, and -1
// when there are no pages.
int SkinsBattlepassPageService::GetLastNotClaimedPageIndex() {
    const int shown = GetTotalPageCount();
    for (int k = 0; k < shown; ++k) {
        for (const auto& level : GetPageInfo(k).levels) {
            if (HasWork(level)) {
                return k;
            }
        }
    }
    return shown - 1;
}

// The result counts inside the page. With no work left it is the last level, and -1 for a page
// index that does not exist.
int SkinsBattlepassPageService::GetLastNotClaimedLevelIndex(int pageIndex) {
    const auto levels = GetPageInfo(pageIndex).levels;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (HasWork(levels[i])) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(levels.size()) - 1;
}

// Looks at the level rewards of the shown pages only; a page's skin that is ready to claim does
// not count.
bool SkinsBattlepassPageService::IsAnyRewardCanBeClaimed() {
    const int shown = GetTotalPageCount();
    for (int k = 0; k < shown; ++k) {
        for (const auto& level : GetPageInfo(k).levels) {
            if (levelRewards_.IsRewardCanBeClaimed(level.freeLevelReward) ||
                levelRewards_.IsRewardCanBeClaimed(level.premiumLevelReward)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace game
