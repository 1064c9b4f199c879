#pragma once

#include <map>
#include <string>

namespace game {
class ITimeService;
class IUIManager;
class ShopDialog;
}  // namespace game

namespace ashcamp {

// The shop as a player sees it, one line on the standard output each time it changes: whether
// it is open and on which page, whether the game runs behind it, and while closed the HUD
// button's dot (or that the button is hidden):
//   shop: <page> open, game paused               shop: closed, game running, dot on
//   shop: closed, game running, button hidden
// and where an open page's list comes to rest after a scroll:
//   shop: <page> list at <y>
// and the boss-token offer while it is open: its counter, or the daily limit and the refusing
// button:
//   shop: boss tokens 2/3 available               shop: boss tokens at the daily limit
// and each limited offer's dialog opening, with its countdown then, and closing:
//   shop: GarageOfferDialog open, 47:59:58      shop: GarageOfferDialog closed
// and, while the shop is open, each paged pack group's pages and the one shown, or that the
// group is hidden:
//   packs: WeeklyOffersGroup pages ScrapOfferPack, GreatEquipmentOfferPack on 0
//   packs: ExpeditionPacksGroup hidden
class ShopTrace {
public:
    void AfterFrame(const game::IUIManager& ui, const game::ITimeService& time);

private:
    void TraceLimitedOffers(const game::IUIManager& ui);
    void TracePagers(const game::ShopDialog& shop);

    std::string state_;
    std::string offer_;
    std::string list_;
    std::string bossTokens_;
    std::map<std::string, std::string> pagers_;
};

}  // namespace ashcamp
