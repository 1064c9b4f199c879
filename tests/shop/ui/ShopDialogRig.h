#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/di/DiContainer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/objectives/ITutorialService.h"
#include "foundation/contracts/shop/IShopManager.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/ShopDialogGroupWidget.h"
#include "shop/ui/ShopNavigation.h"
#include "shop/ui/ShopPage.h"
#include "shop/ui/ShopTab.h"
#include "support/FakeShopManager.h"
#include "support/FakeTimeService.h"
#include "tests/ui/UiFixture.h"

namespace game::shop_ui_test {

// A clock that keeps the pause state its callers ask for.
class PausingClock final : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    void PauseGame(float, std::function<void()>) override {
        paused = true;
        ++pauses;
    }
    void ResumeGame(float, std::function<void()>) override {
        paused = false;
        ++resumes;
    }
    void LoseConnection() {
        hasConnection = false;
        connectionRefresh.Raise();
    }

    bool paused = false;
    int pauses = 0;
    int resumes = 0;
};

class Tutorial final : public ITutorialService {
public:
    engine::Event<>& OnTutorialCompleted() override { return completed; }
    bool IsTutorialCompleted() const override { return false; }
    engine::Event<> completed;
};

// A shop of two pages: Store with a scroll view over the daily offers and the gem packs,
// Special without one over the weekly offers and the enhancer packs; a tab for each page.
class ShopDialogRig : public ::testing::Test {
protected:
    static constexpr float kViewportHeight = 1000.0F;
    static constexpr float kContentHeight = 6000.0F;

    ShopDialogRig();
    ~ShopDialogRig() override;

    template <typename Build>
    engine::GameObject& Make(const std::string& name, Build build,
                             engine::RectTransform* parent = nullptr) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        build(*rect.gameObject());
        container.Instantiator().InjectGameObject(*rect.gameObject());
        return *rect.gameObject();
    }
    // The dialog with its pages, groups and tabs, registered and closed; the Special page is
    // left out when asked.
    ShopDialog& MakeShop(bool withSpecialPage = true);
    ShopDialogGroupWidget& GroupOf(ShopGroupType type) const;
    ShopTab& TabOf(ShopPageType type) const;
    ShopPage& PageOf(ShopPageType type) const;
    engine::RectTransform& StoreContent() const;
    // As the HUD's shop button opens it.
    void OpenFromHud() { static_cast<IUIManager&>(ui).OpenDialog<ShopDialog>(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object.Get() != nullptr && object.Get()->ActiveSelf();
    }

    engine::UiTestScene scene;
    testing::FakeSounds sounds;
    testing::FakeLightService light;
    testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeShopManager shopManager;
    PausingClock clock;
    Tutorial tutorial;
    MapTypeProvider mapType;
    engine::DiContainer container{scene.GetWorld()};
    ShopDialog* shop = nullptr;
};

}  // namespace game::shop_ui_test
