/*
 * Runs the skins dialog and its grid of cells against the shipped skin and page configuration,
 * with test doubles for the pass, the skin service, the player core and the cell pool. The fixture
 * binds these into a sub-container, then builds the two dialogs and injects them from it. Opening
 * the dialog makes the grid take cells from the pool, which can finish at once or wait for the
 * test. Tests set the pass, skin and core state before opening, then read the cells' markers, tap
 * their buttons or raise an equip, and check the outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/utils/Constants.h"
#include "player/skins/DefaultSkinWidget.h"
#include "player/skins/ISkinsFacade.h"
#include "player/skins/SkinsDialog.h"
#include "player/skins/SkinsGridWidget.h"
#include "player/skins/SkinsWidget.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/support/NullUiPool.h"
#include "tests/ui/UiFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

using Ui = Constants::Prefabs::UI;

// The pass as the test opens its pages and hands out shards; ten shards per skin. The page of
// a skin is its place in the shipped pages. Opening the pass writes the page down.
class TestPass : public ISkinsBattlepassFacade,
                 public ISkinsBattlepassPages,
                 public ISkinsBattlepassPageRewards,
                 public ISkinsBattlepassScreens {
public:
    explicit TestPass(IConfigsService& configs) : configs_(configs) {}
    ISkinsBattlepassPages& Page() override { return *this; }
    ISkinsBattlepassPageRewards& PageReward() override { return *this; }
    ISkinsBattlepassScreens& Screens() override { return *this; }
    // Gives the zero-based index of the first page offering the skin as its free or premium
    // reward, or -1 when no page does.
    int GetPageIndexWithSkin(SkinTypeId skin) override {
        const auto& pages = configs_.RemoteGameConfig().skinsBattlepassBalance.pages;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (pages[i].freeSkinTypeId == skin || pages[i].premiumSkinTypeId == skin) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    // Openness is set per skin, so opening one skin does not open the other skin on its page.
    bool IsPageWithSkinUnlocked(SkinTypeId skin) override { return open.contains(skin); }
    // With nothing ever claimed, a skin with full shards stays in the "ready to claim" state that
    // the cell and tap tests look at.
    bool IsSkinClaimed(SkinTypeId) override { return false; }
    bool IsAnyRewardCanBeClaimed() override { return false; }
    int GetRequiredShardAmount(SkinTypeId) override { return 10; }
    // Indexing the map adds a zero for a skin the test gave no shards, so such skins read as 0 of
    // 10.
    int GetAcquiredShardAmount(SkinTypeId skin) override { return shards[skin]; }
    engine::Task<bool> OpenOnPage(IUIManager&, int page) override {
        openedPages.push_back(page);
        co_return true;
    }
    engine::Task<bool> OpenOnPageFromShop(IUIManager&, int) override { co_return false; }

    std::set<SkinTypeId> open;
    std::map<SkinTypeId, int> shards;
    std::vector<int> openedPages;

private:
    IConfigsService& configs_;
};

class TestSkins : public ISkinsFacade, public ISkinsUnlockService {
public:
    ISkinsUnlockService& Unlock() override { return *this; }
    // The grid has no business with offers, so any use of them fails loudly.
    ISkinsOfferService& Offer() override { throw std::logic_error("no offer in the grid"); }
    bool CanBeEquipped(SkinTypeId skin) override { return ready.contains(skin); }
    std::set<SkinTypeId> ready;
};

// Raises the equip event as the real service does.
class EquippingCore : public core_test::FakePlayerCore {
public:
    void Equip(SkinTypeId skin) override {
        // The base call comes first, so whatever it records is already in place when listeners of
        // the event run.
        FakePlayerCore::Equip(skin);
        skinEquipped.Raise(skin);
    }
};

// Builds each cell the way its template lays it out, injected, under the pool's holder.
class CellPool final : public test_support::NullUiPool {
public:
    // The scope is taken as a reference to the pointer because the fixture constructs this pool
    // while the pointer is still empty. It is followed no earlier than the first take, after the
    // fixture has filled it.
    CellPool(engine::UiTestScene& scene, std::unique_ptr<engine::DiContainer>& scope)
        : scene_(scene), scope_(scope) {}
    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        // The guard is held until the function returns, so creating the cell, wiring its fields
        // and injecting it all fall within it.
        auto dormant = scene_.GetWorld().Dormant();
        engine::RectTransform& rect = scene_.AddRect("Cell");
        engine::GameObject& cell = *rect.gameObject();
        // Stays null when the path matches neither template, and the caller then receives a null
        // component.
        engine::Component* taken = nullptr;
        if (path == Ui::DefaultSkinsWidget) {
            auto* widget = cell.AddComponent<DefaultSkinWidget>();
            widget->button = cell.AddComponent<Button>();
            widget->equippedGameObject = scene_.AddRect("Equipped", &rect).gameObject();
            taken = widget;
        } else if (path == Ui::SkinsWidget) {
            auto* widget = cell.AddComponent<SkinsWidget>();
            widget->button = cell.AddComponent<Button>();
            widget->avatarImage = cell.AddComponent<engine::Image>();
            widget->resourceImage =
                scene_.AddRect("Shard", &rect).gameObject()->AddComponent<engine::Image>();
            widget->lockedGameObject = scene_.AddRect("Locked", &rect).gameObject();
            widget->equippedGameObject = scene_.AddRect("Equipped", &rect).gameObject();
            widget->unlockedGameObject = scene_.AddRect("Unlocked", &rect).gameObject();
            widget->progressBar =
                scene_.AddRect("Bar", &rect).gameObject()->AddComponent<ProgressBar>();
            widget->progressText =
                scene_.AddRect("Progress", &rect).gameObject()->AddComponent<engine::Text>();
            widget->displayNameText =
                scene_.AddRect("Name", &rect).gameObject()->AddComponent<engine::Text>();
            taken = widget;
        }
        // Comes after the components are added, since one added later would be missed by this
        // injection.
        scope_->Instantiator().InjectGameObject(cell);
        if (!deferred) {
            return Taken::FromResult(taken);
        }
        // The source is stored together with its finished cell, and the caller gets the source's
        // task. The cell exists from now on, but the grid does not learn of it until
        // CompleteWaiting.
        waiting.emplace_back();
        waiting.back().second = taken;
        return waiting.back().first.GetTask();
    }
    // Completes the deferred takes in the order they were asked; true when there were any.
    bool CompleteWaiting() {
        // The list is moved aside before anything completes, because a completed take may lead the
        // grid to ask for its next cell. That would grow the vector under the loop and invalidate
        // its iterators; this way new requests wait for the next call.
        auto completing = std::move(waiting);
        waiting.clear();
        for (auto& [source, taken] : completing) {
            source.TrySetResult(taken);
        }
        return !completing.empty();
    }
    // A returned cell is hidden and counted but not destroyed or moved, so tests must tell live
    // cells from returned ones by whether they are active.
    void PutComponent(engine::Component* component) override {
        component->gameObject()->SetActive(false);
        ++returned;
    }
    int returned = 0;
    bool deferred = false;  // takes complete when the test says
    std::vector<std::pair<engine::TaskCompletionSource<engine::Component*>, engine::Component*>>
        waiting;

private:
    engine::UiTestScene& scene_;
    std::unique_ptr<engine::DiContainer>& scope_;
};

// The shipped skins and pages, a registered skins dialog with its grid and an informational
// dialog whose one text shows the last message.
class SkinsGridTest : public testing::UiFixture {
protected:
    SkinsGridTest() : pool(scene, scope), pass(configs.service) {
        configs.service.Load();
        uiTexts.untranslatedPrefix = "";
        scope = container.CreateSubContainer();
        scope->Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        scope->Bind<IUiPool>().To<CellPool>().FromInstance(pool);
        scope->Bind<IPlayerCoreFacade>().To<EquippingCore>().FromInstance(core);
        scope->Bind<ISkinsFacade>().To<TestSkins>().FromInstance(skins);
        scope->Bind<ISkinsBattlepassFacade>().To<TestPass>().FromInstance(pass);
        scope->BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        // Follows all the bindings and precedes the dialogs, which are injected through this
        // scope.
        scope->Build();
        BuildInformationalDialog();
        BuildSkinsDialog();
    }
    // Routines and scheduled work live in shared runners; anything left there could touch the
    // scene and dialogs after they are destroyed.
    ~SkinsGridTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }

    void BuildInformationalDialog() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        auto* info = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        info->infoTextPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        engine::GameObject& item = *scene.AddRect("InfoText", &poolRect).gameObject();
        message = item.AddComponent<InfoText>();
        message->text = item.AddComponent<engine::Text>();
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*info);
    }
    void BuildSkinsDialog() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("SkinsDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<SkinsDialog>();
        dialog->processingGameObject = scene.AddRect("Processing", &rect).gameObject();
        grid = scene.AddRect("Grid", &rect).gameObject()->AddComponent<SkinsGridWidget>();
        // Growth is linear over 0.1 s, so a cell's scale is the time since it started divided by
        // 0.1, which makes the expected sizes easy to work out.
        grid->appearCurve = {0.1F, engine::AnimationCurve::Linear(0.0F, 0.0F, 1.0F, 1.0F)};
        dialog->gridWidget = grid;
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        // The dialog starts hidden, so the first Open is a real opening.
        rect.gameObject()->SetActive(false);
    }

    // Half a second covers the filling but not quite all the growing: with starts 0.06 s apart,
    // the eighth cell begins at about 0.42 s and ends at about 0.52 s. A test that reads scales
    // needs to run longer.
    void OpenGrid() {
        dialog->Open();
        scene.Run(0.5F);
    }
    // Looks among the skin cells alone; the default cell is held separately. A skin without a cell
    // throws, so a test stops with its name instead of following a null pointer.
    SkinsWidget& Cell(SkinTypeId skin) {
        for (const auto& cell : grid->SkinCells()) {
            if (cell.Get()->Skin()->typeId == skin) {
                return *cell.Get();
            }
        }
        throw std::logic_error("no cell for " + EnumText(skin));
    }
    std::string Message() const {
        // The text object may still hold an earlier message while hidden, so its text counts only
        // when the object is active.
        return message->gameObject()->ActiveSelf() ? message->text.Get()->GetText() : "";
    }
    static bool Shown(const engine::Ref<engine::GameObject>& marker) {
        return marker.Get()->ActiveSelf();
    }

    config_test::ServiceRig configs;
    // Must stay above the pool, and the configs above the pass, because those members are
    // constructed from references to them.
    std::unique_ptr<engine::DiContainer> scope;
    CellPool pool;
    EquippingCore core;
    TestSkins skins;
    TestPass pass;
    SkinsDialog* dialog = nullptr;
    SkinsGridWidget* grid = nullptr;
    InfoText* message = nullptr;
};

TEST_F(SkinsGridTest, TheShippedPagesGiveNineCellsThatGrowInSixHundredthsApart) {
    dialog->Open();
    scene.Run(0.09F);
    ASSERT_NE(grid->DefaultCell(), nullptr);
    std::vector<SkinTypeId> order;
    for (const auto& page : configs.service.RemoteGameConfig().skinsBattlepassBalance.pages) {
        // The expected order is page by page, the free skin before the premium one. Four pages
        // give eight skin cells, and the default cell makes nine.
        order.push_back(page.freeSkinTypeId);
        order.push_back(page.premiumSkinTypeId);
    }
    ASSERT_EQ(order.size(), 8u);
    ASSERT_EQ(grid->SkinCells().size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(grid->SkinCells()[i].Get()->Skin()->typeId, order[i]) << "cell " << i + 1;
    }
    EXPECT_TRUE(grid->gameObject()->ActiveSelf());
    EXPECT_FALSE(dialog->processingGameObject.Get()->ActiveSelf());
    // 0.09 s in, with 0.1 s to grow: the first nearly grown, the second started 0.06 s after
    // it, the third not yet; the default cell does not grow.
    auto scaleOf = [this](std::size_t i) {
        return grid->SkinCells()[i].Get()->transform()->LocalScale().x;
    };
    EXPECT_FLOAT_EQ(grid->DefaultCell()->transform()->LocalScale().x, 1.0F);
    // Exact scales would be 0.09 / 0.1 = 0.9 for the first cell and 0.03 / 0.1 = 0.3 for the
    // second, while the third would start at 0.12 s. The bounds are loose because time advances in
    // frames.
    EXPECT_GT(scaleOf(0), 0.75F);
    EXPECT_GT(scaleOf(1), 0.1F);
    EXPECT_LT(scaleOf(1), 0.5F);
    EXPECT_FLOAT_EQ(scaleOf(2), 0.0F);
    // Well past the end of the eighth cell's growth, at about 0.52 s.
    scene.Run(1.0F);
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_FLOAT_EQ(scaleOf(i), 1.0F) << "cell " << i + 1;
    }

    // Opening again hands the nine cells back and takes nine anew.
    dialog->Close();
    scene.Run(0.5F);
    OpenGrid();
    // The count covers the first opening's eight skin cells and its default cell; the cells now
    // shown have not been returned.
    EXPECT_EQ(pool.returned, 9);
    EXPECT_EQ(grid->SkinCells().size(), order.size());
}

TEST_F(SkinsGridTest, OpeningAgainWhileTheGridFillsLeavesOneCellPerSkin) {
    pool.deferred = true;
    dialog->Open();
    scene.Run(0.1F);
    dialog->Close();
    scene.Run(0.1F);
    dialog->Open();  // the first fill still waits for its default cell
    // Each round answers the takes asked so far and then runs the scene, so the grid can ask for
    // more. The loop ends once nothing is waiting, and the limit of 20 keeps a grid that never
    // stops asking from hanging the test.
    for (int round = 0; round < 20 && pool.CompleteWaiting(); ++round) {
        scene.Run(0.05F);
    }
    scene.Run(0.5F);
    EXPECT_EQ(grid->SkinCells().size(), 8u);
    int shownCells = 0;
    // Counts active children because returned cells are merely hidden by the pool and may still be
    // under the grid.
    for (int i = 0; i < grid->transform()->ChildCount(); ++i) {
        shownCells += grid->transform()->GetChild(i)->gameObject()->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shownCells, 9) << "the superseded fill's cell went back to the pool";
    // When the dialog reopened, the first fill had one take outstanding, its default cell. That
    // cell arrives too late to be used and is the single one handed back.
    EXPECT_EQ(pool.returned, 1);
    EXPECT_TRUE(grid->gameObject()->ActiveSelf());
    EXPECT_FALSE(dialog->processingGameObject.Get()->ActiveSelf());
}

TEST_F(SkinsGridTest, EachCellShowsWhereItsSkinStands) {
    // Three standings are set up: Swimsuit is open with shards to spare but not ready, Cowboy is
    // open, ready and worn, and Cyber keeps its page closed. They are set before opening, so the
    // cells are filled from them.
    pass.open = {SkinTypeId::Swimsuit, SkinTypeId::Cowboy};
    pass.shards[SkinTypeId::Swimsuit] = 12;
    pass.shards[SkinTypeId::Cowboy] = 10;
    skins.ready = {SkinTypeId::Cowboy};
    core.equipped = SkinTypeId::Cowboy;
    OpenGrid();

    struct Case {
        SkinTypeId skin;
        bool locked, progress, unlocked, equipped;
        std::string progressText;
    };
    const std::vector<Case> cases = {
        {SkinTypeId::Swimsuit, false, true, false, false, "10/10"},  // 12 of 10, not claimed
        {SkinTypeId::Cowboy, false, false, true, true, "10/10"},
        {SkinTypeId::Cyber, true, false, false, false, ""},  // its page is closed
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(EnumText(expected.skin));
        SkinsWidget& cell = Cell(expected.skin);
        EXPECT_EQ(Shown(cell.lockedGameObject), expected.locked);
        EXPECT_EQ(cell.progressBar.Get()->gameObject()->ActiveSelf(), expected.progress);
        EXPECT_EQ(Shown(cell.unlockedGameObject), expected.unlocked);
        EXPECT_EQ(Shown(cell.equippedGameObject), expected.equipped);
        EXPECT_EQ(cell.progressText.Get()->GetText(), expected.progressText);
    }
    // 12 of 10 shards would be 1.2, so the bar, like the text, has to stop at the required amount.
    EXPECT_FLOAT_EQ(Cell(SkinTypeId::Swimsuit).progressBar.Get()->Value(), 1.0F);
    EXPECT_FALSE(Shown(grid->DefaultCell()->equippedGameObject));
}

TEST_F(SkinsGridTest, ATapWearsAReadySkinOpensThePassOrSaysWhyNot) {
    pass.open = {SkinTypeId::Swimsuit, SkinTypeId::Cowboy};
    pass.shards[SkinTypeId::Swimsuit] = 12;
    skins.ready = {SkinTypeId::Cowboy};

    // Each case gives the skin worn before the tap, the cell tapped, and what must follow: the
    // message, the skin worn, whether the dialog closes, and the pass pages opened.
    struct Case {
        std::string what;
        SkinTypeId worn;
        SkinTypeId tapped;  // Default: the default cell
        std::string message;
        SkinTypeId wornAfter;
        bool closes;
        std::vector<int> openedPages;
    };
    // In the last case Swimsuit has 12 of 10 shards but is not in the ready set, so the tap leaves
    // the worn skin alone and opens the pass at index 0, the page that holds Swimsuit.
    const std::vector<Case> cases = {
        {"a closed page",
         SkinTypeId::Default,
         SkinTypeId::Cyber,
         "PROGRESS_FURTHER_ZOMBIE_NESTS",
         SkinTypeId::Default,
         false,
         {}},
        {"the worn skin",
         SkinTypeId::Cowboy,
         SkinTypeId::Cowboy,
         "ALREADY_EQUIPPED",
         SkinTypeId::Cowboy,
         false,
         {}},
        {"the worn default",
         SkinTypeId::Default,
         SkinTypeId::Default,
         "ALREADY_EQUIPPED",
         SkinTypeId::Default,
         false,
         {}},
        {"a ready skin", SkinTypeId::Default, SkinTypeId::Cowboy, "", SkinTypeId::Cowboy, true, {}},
        {"the default look",
         SkinTypeId::Cowboy,
         SkinTypeId::Default,
         "",
         SkinTypeId::Default,
         true,
         {}},
        {"full shards, not claimed",
         SkinTypeId::Default,
         SkinTypeId::Swimsuit,
         "",
         SkinTypeId::Default,
         true,
         {0}},
    };
    for (const Case& tap : cases) {
        SCOPED_TRACE(tap.what);
        // Assigned directly, so no equip event is raised; the cells learn of it because the grid
        // is opened afterwards.
        core.equipped = tap.worn;
        // Pages and message are cleared for each case, since the fixture is shared by the whole
        // loop and an earlier result would otherwise be read as this one's.
        pass.openedPages.clear();
        message->gameObject()->SetActive(false);
        OpenGrid();
        // The default cell is not among the skin cells, so looking it up through Cell would throw.
        Button* button = tap.tapped == SkinTypeId::Default ? grid->DefaultCell()->button.Get()
                                                           : Cell(tap.tapped).button.Get();
        button->ForceClick();
        scene.Run(0.1F);
        EXPECT_EQ(Message(), tap.message);
        EXPECT_EQ(core.equipped, tap.wornAfter);
        EXPECT_EQ(!dialog->IsActive(), tap.closes);
        EXPECT_EQ(pass.openedPages, tap.openedPages);
        // Some taps close the dialog themselves. The others leave it open, and it must be closed
        // before the next case opens it; the run below gives either kind of closing time to
        // finish.
        if (dialog->IsActive()) {
            dialog->Close();
        }
        scene.Run(0.5F);
    }
}

TEST_F(SkinsGridTest, WearingASkinMovesTheMarkerFromTheDefaultCell) {
    skins.ready = {SkinTypeId::Cowboy};
    pass.open = {SkinTypeId::Cowboy};
    OpenGrid();
    EXPECT_TRUE(Shown(grid->DefaultCell()->equippedGameObject));
    // The markers are read with no scene run in between, so the cells must update while the equip
    // event is being raised.
    core.Equip(SkinTypeId::Cowboy);
    EXPECT_FALSE(Shown(grid->DefaultCell()->equippedGameObject));
    EXPECT_TRUE(Shown(Cell(SkinTypeId::Cowboy).equippedGameObject));
}

TEST_F(SkinsGridTest, ASkinWithoutConfigurationIsLoggedAndItsCellLeftOut) {
    auto& pages = configs.service.RemoteGameConfig().skinsBattlepassBalance.pages;
    // Changed before the grid opens, because the cells are built from these pages. This is the
    // fourth skin in page order, at index 1 * 2 + 1 = 3.
    pages[1].premiumSkinTypeId = SkinTypeId::Unknown;
    engine::LogCapture log;
    OpenGrid();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SkinConfig for type Unknown not found!"));
    ASSERT_EQ(grid->SkinCells().size(), 7u);
    // With the faulty skin left out, seven cells remain and the next page's free skin moves from
    // index 4 to 3, leaving no gap.
    EXPECT_EQ(grid->SkinCells()[3].Get()->Skin()->typeId, pages[2].freeSkinTypeId);
}

}  // namespace
}  // namespace game
