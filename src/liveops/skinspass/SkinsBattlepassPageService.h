/*
 * Declares the service that turns the balance's page list into pages, levels and claim states. It
 * keeps no list of pages between calls, so each answer follows the current configuration,
 * inventory and claims. The only state of its own is the record of messages already logged.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "liveops/skinspass/ISkinsBattlepassServices.h"

namespace game {

class IConfigsService;
class IInventory;

// Pages and levels computed afresh from the balance, the columns, the mutagen held and the
// saved claims. A page whose column is missing, or whose premium column is shorter than its
// free one, is left out (logged once), so every level index stays inside both columns.
class SkinsBattlepassPageService final : public ISkinsBattlepassPageService {
public:
    using Deps =
        engine::Deps<IInventory, IConfigsService, ISkinsBattlepassCalculatorService,
                     ISkinsBattlepassLevelRewardService, ISkinsBattlepassPageRewardService>;
    using Contracts = engine::Contracts<ISkinsBattlepassPageService>;
    SkinsBattlepassPageService(IInventory& inventory, IConfigsService& configsService,
                               ISkinsBattlepassCalculatorService& calculator,
                               ISkinsBattlepassLevelRewardService& levelRewards,
                               ISkinsBattlepassPageRewardService& pageRewards)
        : inventory_(inventory),
          configsService_(configsService),
          calculator_(calculator),
          levelRewards_(levelRewards),
          pageRewards_(pageRewards) {}

    SkinsBattlepassPageInfo GetPageInfo(int pageIndex) override;
    int GetTotalPageCount() override;
    // Turns a level's place inside a page into its place on the whole track; pageLevelIndex is
    // added as given, without a range check.
    int GetGlobalLevelIndex(int pageIndex, int pageLevelIndex) override;
    // An index on the whole track, unlike the levelIndex of IsLastLevel and the result of
    // GetLastNotClaimedLevelIndex, which count inside a page.
    int GetLastUnlockedLevelIndex() override;
    bool IsLastLevel(int pageIndex, int levelIndex) override;
    bool IsPageFullyCompleted(int pageIndex) override;
    bool IsPageWithSkinUnlocked(SkinTypeId skin) override;
    int GetPageIndexWithSkin(SkinTypeId skin) override;
    int GetLastNotClaimedPageIndex() override;
    int GetLastNotClaimedLevelIndex(int pageIndex) override;
    bool IsAnyRewardCanBeClaimed() override;
    bool IsSkinClaimed(SkinTypeId skin) override;

private:
    // A page with both of its columns. The shared pointers keep the column records alive while the
    // page is in use.
    struct Page {
        SkinsBattlepassPageType type;
        std::shared_ptr<const SkinsBattlepassColumnConfig> free;
        std::shared_ptr<const SkinsBattlepassColumnConfig> premium;
        // Reads the free column without a null check, so it may be called only on pages that
        // Pages() has returned.
        int LevelCount() const { return static_cast<int>(free->rewards.size()); }
    };
    std::vector<Page> Pages();
    // Null when the skin has no column, after logging the reason.
    std::shared_ptr<const SkinsBattlepassColumnConfig> Column(int page, SkinTypeId skin);
    void LeaveOut(int page, SkinTypeId skin, const std::string& why);
    bool HasWork(const SkinsBattlepassLevelInfo& level);
    static int LevelsBefore(const std::vector<Page>& pages, int pageIndex);

    IInventory& inventory_;
    IConfigsService& configsService_;
    ISkinsBattlepassCalculatorService& calculator_;
    ISkinsBattlepassLevelRewardService& levelRewards_;
    ISkinsBattlepassPageRewardService& pageRewards_;
    // Lines already logged by LeaveOut. It is never cleared, so a message appears once in the
    // lifetime of this service.
    std::set<std::string> leftOut_;
};

}  // namespace game
