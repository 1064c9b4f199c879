#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;
class ISkinsBattlepass;
class IStoreFacade;
class Scene;
class SkinsBattlepassClaimWidget;
class SkinsBattlepassPageRewardButton;
class SkinsBattlepassPageWidget;

// The skins battle pass, one page at a time: the page's levels, its two skins, the page
// arrows while more than one page is shown, and the way back to the zombie-nests map. Every
// opening rebuilds the page from the pass; a skins-pass purchase while open rebuilds it too.
// While it shows, the scene's sun is turned to light the skins from the front.
class SkinsBattlepassDialog final : public Dialog {
public:
    engine::Ref<SkinsBattlepassPageWidget> pageWidget;
    engine::Ref<SkinsBattlepassPageRewardButton> freeClaimButton;
    engine::Ref<SkinsBattlepassPageRewardButton> premiumClaimButton;
    engine::Ref<SkinsBattlepassClaimWidget> claimWidget;
    engine::Ref<engine::GameObject> paginationWidget;
    engine::Ref<Button> previousPageButton;
    engine::Ref<Button> nextPageButton;
    engine::Ref<Button> zombieNestsButton;

    static void Describe(engine::Schema<SkinsBattlepassDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    // The scene is optional: a scene without one turns no light.
    void Construct(ISkinsBattlepass& skinsBattlepass, IStoreFacade& storeFacade,
                   std::vector<Scene*> scenes);

    using Dialog::Open;
    // Every opening but OpenOnPage's lands on the first shown page with work.
    void Open(Callback onOpen, Callback onClose) override;
    // Opens on the page; one outside the shown pages opens the default page, logged.
    void OpenOnPage(int pageIndex);
    void GoToPage(int pageIndex);
    void UpdateView();
    int GetCurrentPageIndex() const { return currentPageIndex_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Setup(int pageIndex);
    void OnProductPurchased(StoreProductTypeId product);
    void OpenZombieNests();
    void TurnLight(const engine::Vector3& rotation);

    ISkinsBattlepass* pass_ = nullptr;
    IStoreFacade* store_ = nullptr;
    engine::Ref<Scene> scene_;  // the dialog may outlive it as a scene ends
    int currentPageIndex_ = 0;
    std::vector<engine::ScopedSubscription> whileEnabled_;
};

}  // namespace game
