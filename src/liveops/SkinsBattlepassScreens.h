#pragma once

#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"

namespace game {

// Opens the skins battle pass's dialog of the scene's UI on a page.
class SkinsBattlepassScreens final : public ISkinsBattlepassScreens {
public:
    engine::Task<bool> OpenOnPage(IUIManager& uiManager, int page) override;
    // The zombie-nests map is not built yet, so closing the pass leads back to the camp.
    engine::Task<bool> OpenOnPageFromShop(IUIManager& uiManager, int page) override;
};

}  // namespace game
