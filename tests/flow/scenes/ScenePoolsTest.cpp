/*
 * Runs the whole game session into the camp and checks the object pools and the player factory
 * with the shipped data. Each test calls EnterHub first, which starts the session, lets the
 * warm-ups finish and creates a probe that receives the hub's services by injection. The tests
 * then take objects through the probe, using Finish to step frames until a pool's task is done,
 * and look at the objects and at the captured log. The last fixture runs the same path over a copy
 * of the data that lacks the player template.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "audiofx/vfx/DeathSplashVfx.h"
#include "audiofx/vfx/DeathSplashVfxPool.h"
#include "audiofx/vfx/IDeathSplashVfxPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/GradeVisuals.h"
#include "config/records/ItemPacks.h"
#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "economy/EconomyPooledWidgets.h"
#include "engine/core/Log.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/factories/IPlayerFactory.h"
#include "player/skins/SkinPreview.h"
#include "shop/EquipmentPackReward.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferRewardsGridWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {
namespace {

// Frame counts below turn into time through this step: 30 frames are 0.5 s and 60 frames are 1 s.
constexpr float kFrame = 1.0F / 60.0F;

// Reaches the hub's own services as any scene object does: through injection.
class ScenePoolsProbe : public engine::Component, public engine::IInjectable {
public:
    // The instantiator supplies the arguments of Construct, so adding a service to the probe means
    // adding a parameter, a field and an assignment together.
    void InjectFrom(engine::IInstantiator& from) override {
        from.InjectMethod(*this, &ScenePoolsProbe::Construct);
    }
    void Construct(IUiPool& ui, IPlayerFactory& players, IDeathSplashVfxPool& splashes,
                   IConfigsService& configsService, IOfferServices& offerServices,
                   IStoreFacade& storeFacade) {
        uiPool = &ui;
        playerFactory = &players;
        splashPool = &splashes;
        configs = &configsService;
        offers = &offerServices;
        store = &storeFacade;
    }

    // These stay null until injection. The probe does not own the services and is only useful
    // while the session lives.
    IUiPool* uiPool = nullptr;
    IPlayerFactory* playerFactory = nullptr;
    IDeathSplashVfxPool* splashPool = nullptr;
    IConfigsService* configs = nullptr;
    IOfferServices* offers = nullptr;
    IStoreFacade* store = nullptr;
};

// A base class, not a member, because it has to run before Session's constructor: bases are built
// in the order they are listed. Routines and tasks left on the shared runners by an earlier test
// are dropped before the new game can queue its own.
struct CleanScheduler {
    CleanScheduler() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }
};

// The whole game in the camp over the given data.
class ScenePools : private CleanScheduler, public session_test::Session {
protected:
    explicit ScenePools(const std::filesystem::path& data = ASHCAMP_SOURCE_DIR "/data")
        : Session(data) {}

    // Must be the first step of a test that uses the probe, which is null before this. The player
    // is stored before Start so that the session finds that state when it loads.
    void EnterHub() {
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Frames(30);  // the warm-ups run in the background
        // Made after the hub is running, because the probe gets whatever the provider's
        // instantiator can supply at that moment, and its constructor arguments include services
        // of the hub.
        probe = &Project<InstantiatorProvider>()
                     .Instantiator()
                     .InstantiateComponentOnNewGameObject<ScenePoolsProbe>(session->World());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->StepFrame(kFrame);
        }
    }
    // Waits up to 60 frames, one second, for a task. A timeout and a task that ends with null both
    // return null, but only the timeout also fails the test, so a caller can expect null for a
    // template that cannot be made.
    template <typename T>
    T* Finish(const engine::Task<T*>& task) {
        session->RunUntil([&] { return task.IsDone(); }, 60, kFrame);
        EXPECT_TRUE(task.IsDone());
        return task.IsDone() ? task.Result() : nullptr;
    }
    // Looks only at the top level of the active scene, returns the first object with that name and
    // gives null when there is none. The pools' holders are found this way.
    engine::GameObject* Root(const std::string& name) const {
        for (engine::GameObject* root : session->World().ActiveScene()->RootObjects()) {
            if (root->Name() == name) {
                return root;
            }
        }
        return nullptr;
    }

    // Checks the state a new player must have before anything moves it. The instance check works
    // only if no other player still holds the scene's single place.
    static void ExpectPlacedPlayer(PlayerBehaviour& player) {
        EXPECT_EQ(player.gameObject()->Name(), "Player");
        EXPECT_EQ(player.transform()->Parent(), nullptr);
        EXPECT_EQ(player.transform()->Position(), engine::Vector3::zero);
        EXPECT_EQ(PlayerBehaviour::Instance(), &player);  // injected: it claimed the scene
    }

    ScenePoolsProbe* probe = nullptr;
};

TEST_F(ScenePools, TheCampWarmsUpItsPoolsWithoutALoadErrorAndMakesItsPlayers) {
    // Starts before EnterHub so that errors from loading the camp and from the warm-ups are
    // captured as well.
    engine::LogCapture log;
    EnterHub();
    // The SDK's closed endpoint is reported too; no template may fail.
    for (const char* loadError : {"Cannot load", "not found", "warm-up", "has no"}) {
        // The text streamed after the check names the search term that was found.
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, loadError)) << loadError;
    }

    // One parked preview per configured skin: the default look and the eight pass skins.
    engine::GameObject* uiHolder = Root("UiPool");
    ASSERT_NE(uiHolder, nullptr);
    // One default look plus eight pass skins makes nine children; a new configured skin changes
    // this number.
    EXPECT_EQ(uiHolder->transform()->ChildCount(), 9);

    engine::GameObject* splashHolder = Root("DeathSplashVfxPool");
    ASSERT_NE(splashHolder, nullptr);
    // A hard assertion, as the loop below is about exactly this stock. Each parked splash must be
    // inactive and already carry its component.
    ASSERT_EQ(splashHolder->transform()->ChildCount(), DeathSplashVfxPool::kStock);
    for (int i = 0; i < splashHolder->transform()->ChildCount(); ++i) {
        engine::GameObject* splash = splashHolder->transform()->GetChild(i)->gameObject();
        EXPECT_FALSE(splash->ActiveSelf());
        EXPECT_NE(splash->GetComponent<DeathSplashVfx>(), nullptr);
    }

    // Each call makes a new injected player; the scene keeps one player at a time, so the
    // spawn point's player and then the first go before the next comes.
    ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
    // The spawn point has already made a player when the hub starts, and it must give up the
    // instance before the factory's player can claim it.
    PlayerBehaviour::Instance()->gameObject()->Destroy();
    PlayerBehaviour* first = probe->playerFactory->CreatePlayer();
    ASSERT_NE(first, nullptr);
    // Kept only to compare addresses; the object is destroyed before the second player is made, so
    // the pointer must not be followed after that.
    const engine::GameObject* firstObject = first->gameObject();
    ExpectPlacedPlayer(*first);
    first->gameObject()->Destroy();
    PlayerBehaviour* second = probe->playerFactory->CreatePlayer();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->gameObject(), firstObject);
    ExpectPlacedPlayer(*second);
}

TEST_F(ScenePools, WarmedWidgetsNeedNoLoadAndComeBackWithTheirContent) {
    EnterHub();
    IUiPool& pool = *probe->uiPool;
    // The baseline is taken after the warm-ups. If the first take had to read a template, the
    // total would go up and the comparison below would fail.
    const int loads = session->Host().Registry().TotalLoadCount();

    ItemRequirementWidget* first = Finish(pool.TakeItemRequirementWidget());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(session->Host().Registry().TotalLoadCount(), loads);
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(first->transform()->Parent(), Root("UiPool")->transform());
    ItemRequirementWidget* second = Finish(pool.TakeItemRequirementWidget());
    // The first widget is still out, so the second take has to give a different object.
    EXPECT_NE(second, first);

    // The name serves as a mark. Finding it again after Put and Take shows that the pool returns
    // the object as it was, so users of a widget must fill in its content themselves.
    first->gameObject()->SetName("filled in");
    pool.Put(first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    ItemRequirementWidget* again = Finish(pool.TakeItemRequirementWidget());
    // With one widget returned and one still out, the pool must reuse the returned one before it
    // makes a third.
    EXPECT_EQ(again, first);
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_EQ(first->gameObject()->Name(), "filled in");
}

TEST_F(ScenePools, TheFirstSkinPreviewIsTheOneMadeInAdvance) {
    EnterHub();
    IUiPool& pool = *probe->uiPool;
    engine::Transform& holder = *Root("UiPool")->transform();
    // Counts the previews waiting under the holder. Taking the ready one switches it on in place,
    // so the count is the same afterwards; building a new one under the holder would raise it by
    // one.
    const int parked = holder.ChildCount();

    SkinPreview* ready = Finish(pool.TakeSkinPreview(SkinTypeId::Toxic));
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(holder.ChildCount(), parked);
    EXPECT_TRUE(ready->gameObject()->ActiveSelf());
    // Only one preview per skin is made in advance, so a second request for the same skin while
    // the first is out needs a new object.
    SkinPreview* another = Finish(pool.TakeSkinPreview(SkinTypeId::Toxic));
    ASSERT_NE(another, nullptr);
    EXPECT_NE(another, ready);

    engine::LogCapture log;
    // A type without a configuration still completes its task. The result is null and the reason
    // is in the log.
    EXPECT_EQ(Finish(pool.TakeSkinPreview(SkinTypeId::Unknown)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SkinConfig for type Unknown not found!"));
}

TEST_F(ScenePools, PlacedWidgetsSitAtTheirParentsOriginAndWrongTemplatesGiveNone) {
    EnterHub();
    IUiPool& pool = *probe->uiPool;
    engine::GameObject* panel = session->World().CreateGameObject("Panel");
    // The panel is moved, turned and scaled so that local and world values differ. With a panel at
    // the origin, a widget that kept its world pose would pass the checks below too.
    panel->transform()->SetPosition({3.0F, 1.0F, 2.0F});
    panel->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 90.0F, 0.0F));
    panel->transform()->SetLocalScale({2.0F, 2.0F, 2.0F});

    ItemRequirementWidget* parked = Finish(pool.TakeItemRequirementWidget());
    ASSERT_NE(parked, nullptr);
    // The widget is parked with an offset, so the zero position found later can only come from the
    // pool resetting it when it is placed.
    parked->transform()->SetLocalPosition({5.0F, 5.0F, 5.0F});
    pool.Put(parked);
    auto* placed = Finish(pool.TakeWidget<ItemRequirementWidget>(
        std::string(Constants::Prefabs::UI::RequirementWidget), *panel->transform()));
    // The checks that follow mean something only for the reused widget, since a new one would
    // never have had the offset.
    ASSERT_EQ(placed, parked);
    EXPECT_EQ(placed->transform()->Parent(), panel->transform());
    EXPECT_EQ(placed->transform()->LocalPosition(), engine::Vector3::zero);
    EXPECT_EQ(placed->transform()->LocalRotation(), engine::Quaternion::identity);
    EXPECT_EQ(placed->transform()->LocalScale(), engine::Vector3::one);

    engine::LogCapture log;
    // The prefab exists but its object lacks the requested component, so this covers a wrong type
    // and not a missing file.
    EXPECT_EQ(Finish(pool.Take<ItemRequirementWidget>(Constants::Prefabs::UI::PiggyBankWidget)),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "PiggyBankWidget has no ItemRequirementWidget component"));
}

TEST_F(ScenePools, FiveSplashesAtMostAndAPlayedOneComesBack) {
    EnterHub();
    IDeathSplashVfxPool& pool = *probe->splashPool;
    std::vector<DeathSplashVfx*> shown;
    // Six takes against a stock of five: the first five give a splash each, and the sixth gives
    // null, as the pool does not grow.
    for (int death = 0; death < 6; ++death) {
        shown.push_back(Finish(pool.Take()));
    }
    for (int i = 0; i < DeathSplashVfxPool::kStock; ++i) {
        ASSERT_NE(shown[i], nullptr);
        EXPECT_TRUE(shown[i]->gameObject()->ActiveSelf());
    }
    EXPECT_EQ(shown.back(), nullptr);

    shown.front()->Play();
    // 70 frames are about 1.17 s, a little more than the delay, so the played splash is back in
    // the pool.
    Frames(70);  // past its pooling delay of one second
    EXPECT_FALSE(shown.front()->gameObject()->ActiveSelf());
    // The other four were never played and are still out, so the only splash the pool can hand out
    // is the first one.
    EXPECT_EQ(Finish(pool.Take()), shown.front());
}

// Each weekly pack's record names a view the widget pool can make, with its buy button,
// sticker, limit and reward grid wired; the shipped scrap pack's product fills it.
TEST_F(ScenePools, EachWeeklyRecordsViewComesFromThePoolWithItsOfferWidgets) {
    EnterHub();
    // Stays open for the whole test, so the error search at the end covers the four views as well
    // as the filled scrap pack.
    engine::LogCapture log;
    engine::GameObject* page = session->World().CreateGameObject("Page");
    for (const OfferTypeId kind :
         {OfferTypeId::ScrapPack, OfferTypeId::GreatEquipmentPack, OfferTypeId::PerkBoosterPack,
          OfferTypeId::PowerfulEquipmentPack}) {
        const auto config = probe->configs->GetOfferConfigByType(kind);
        // Stops here when the record is missing, because the next line reads through it; the
        // number printed is the offer type.
        ASSERT_NE(config, nullptr) << static_cast<int>(kind);
        const std::string& view = config->weeklyOfferSetup.viewPrefab;
        SCOPED_TRACE(view);
        // The view name comes from data, so the view is asked for by a component of its root, and
        // the offer widgets are then searched for among its children.
        auto* pack =
            Finish(probe->uiPool->TakeWidget<engine::CanvasGroup>(view, *page->transform()));
        ASSERT_NE(pack, nullptr);
        auto* button = pack->GetComponentInChildren<OfferPurchaseButton>();
        auto* sticker = pack->GetComponentInChildren<OfferStickerWidget>();
        auto* limit = pack->GetComponentInChildren<OfferPurchaseLimitWidget>();
        auto* grid = pack->GetComponentInChildren<OfferRewardsGridWidget>();
        // Checked together and as a stop, since the two lines below read fields of all four
        // widgets.
        ASSERT_TRUE(button && sticker && limit && grid);
        EXPECT_TRUE(button->buttonText && button->fakePriceText);
        EXPECT_TRUE(sticker->headerText && limit->amountText && grid->content);
    }

    // A second scrap view is taken while the one from the loop is still on the page, and this one
    // is filled with real product data.
    auto* scrap = Finish(probe->uiPool->TakeWidget<engine::CanvasGroup>(
        probe->configs->GetOfferConfigByType(OfferTypeId::ScrapPack)->weeklyOfferSetup.viewPrefab,
        *page->transform()));
    ASSERT_NE(scrap, nullptr);
    const auto product = probe->offers->Info().GetStoreProductConfig(OfferTypeId::ScrapPack);
    ASSERT_NE(product, nullptr);
    auto* button = scrap->GetComponentInChildren<OfferPurchaseButton>();
    button->Setup(product, {}, {});
    EXPECT_EQ(button->buttonText->GetText(), probe->store->GetProductPrice(product->type, 1.0F));
    auto* limit = scrap->GetComponentInChildren<OfferPurchaseLimitWidget>();
    limit->Setup(OfferTypeId::ScrapPack);
    const int max = probe->offers->Info().GetMaxPurchaseAmount(OfferTypeId::ScrapPack);
    // Without this, a limit of zero would let "0/0 available" pass as a correct label.
    EXPECT_GT(max, 0);
    // Nothing has been bought in this session, so the remaining amount equals the maximum: a limit
    // of 3 reads "3/3 available".
    EXPECT_EQ(limit->amountText->GetText(),
              std::to_string(max) + "/" + std::to_string(max) + " available");
    auto* grid = scrap->GetComponentInChildren<OfferRewardsGridWidget>();
    const auto fill = grid->Setup(OfferTypeId::ScrapPack, product);
    // The grid fills over several frames and returns a task, so its cells can be counted only when
    // that task is done, one for each reward pack.
    session->RunUntil([&] { return fill.IsDone(); }, 60, kFrame);
    EXPECT_EQ(grid->GetRewardPackWidgets().size(), product->rewardPacks.size());
    for (const char* error : {"Cannot load", "not found", "has no"}) {
        EXPECT_FALSE(log.Contains(engine::LogLevel::Error, error)) << error;
    }
}

// Gives an empty text when the image is not wired or has no sprite, so a comparison with an
// expected sprite name fails without a null access.
std::string SpriteOf(const engine::Ref<engine::Image>& image) {
    return image.Get() != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->name : "";
}

// A random-equipment cell of the camp's pool shows its pack's type icon and amount; an
// any-equipment cell steps through its qualities with their grade frames and a type icon that
// is never the one any cell showed last, keeps its look through its first loop (1.6 s without
// a clip) and changes it in each later one, and one without qualities never changes.
TEST_F(ScenePools, TheEquipmentRewardCellsShowTheirTypesAndQualities) {
    EnterHub();
    IUiPool& pool = *probe->uiPool;
    const DecorationConfig& decoration = *probe->configs->Database()->decorationConfig.Get();
    // The expected frame is the first grade's background of a quality, read from the same
    // decoration data the cells use.
    const auto frameOf = [&](ItemQuality quality) {
        return decoration.GetGradeVisuals({quality, Grade::GradeI})->itemBackground;
    };

    EquipmentPackReward* pack = Finish(pool.TakeRandomEquipmentRewardItem());
    ASSERT_NE(pack, nullptr);
    for (const ItemType type : {ItemType::Weapon, ItemType::Boots, ItemType::Ultimate}) {
        RandomEquipmentPack random;
        random.amount = 2;
        random.itemType = type;
        pack->Setup(random);
        EXPECT_EQ(pack->amountText->GetText(), "2");
        // Needed before the comparisons below: a missing icon is empty on both sides and would
        // otherwise count as a match.
        EXPECT_FALSE(pack->ShownIcon().empty());
        EXPECT_EQ(pack->ShownIcon(), decoration.GetEquipmentTypeIcon(type)) << EnumText(type);
        EXPECT_EQ(SpriteOf(pack->iconImage), pack->ShownIcon());
    }
    pack->Setup(ItemQuality::Great, 5);
    EXPECT_EQ(pack->amountText->GetText(), "5");

    AnyEquipmentPackReward* first = Finish(pool.TakeAnyEquipmentRewardItem());
    AnyEquipmentPackReward* second = Finish(pool.TakeAnyEquipmentRewardItem());
    ASSERT_TRUE(first && second && first != second);
    // Three qualities make a cycle to follow, while the single one on the second cell must repeat
    // itself.
    first->Setup(3, {ItemQuality::Common, ItemQuality::Fine, ItemQuality::Great});
    second->Setup(1, {ItemQuality::Fine});
    EXPECT_EQ(first->amountText->GetText(), "3");
    std::vector<ItemQuality> firstQualities{first->ShownQuality()};
    // Picks are kept in the order they were made, across both cells. Setup already picks a type,
    // first on one cell and then on the other, so the list starts with those two.
    std::vector<ItemType> picks{first->ShownType(), second->ShownType()};
    for (int step = 0; step < 40; ++step) {
        // Steps 0, 3, 6 and so on go to the second cell and the rest to the first, giving 14 and
        // 26 changes. Neighbouring picks therefore come from the same cell in some places and from
        // different cells in others, and the rule against repeats is tested for both.
        AnyEquipmentPackReward& cell = step % 3 == 0 ? *second : *first;
        cell.SetQuality();
        picks.push_back(cell.ShownType());
        // The last index is static and shared by all cells, so it must follow whichever cell
        // changed most recently.
        EXPECT_EQ(AnyEquipmentPackReward::LastItemTypeIndex(), static_cast<int>(cell.ShownType()));
        EXPECT_EQ(cell.ShownIcon(), decoration.GetEquipmentTypeIcon(cell.ShownType()));
        EXPECT_EQ(SpriteOf(cell.icon), cell.ShownIcon());
        EXPECT_EQ(cell.ShownFrame(), frameOf(cell.ShownQuality()));
        EXPECT_EQ(SpriteOf(cell.backgroundImage), cell.ShownFrame());
        EXPECT_EQ(SpriteOf(cell.shadowImage), cell.ShownFrame());
        if (&cell == first) {
            firstQualities.push_back(cell.ShownQuality());
        }
    }
    // Starts at 1 because each pick is compared with the one before it. Resource is an item type
    // too, but it is no equipment and must not turn up.
    for (std::size_t i = 1; i < picks.size(); ++i) {
        EXPECT_NE(picks[i], picks[i - 1]) << "pick " << i;
        EXPECT_NE(picks[i], ItemType::Resource);
    }
    // The first entry is the look after Setup and the next four come from SetQuality. The list has
    // three qualities, so the fourth entry wraps round to Common.
    EXPECT_EQ(std::vector<ItemQuality>(firstQualities.begin(), firstQualities.begin() + 5),
              (std::vector<ItemQuality>{ItemQuality::Common, ItemQuality::Fine, ItemQuality::Great,
                                        ItemQuality::Common, ItemQuality::Fine}));
    EXPECT_EQ(second->ShownQuality(), ItemQuality::Fine);

    AnyEquipmentPackReward* timed = Finish(pool.TakeAnyEquipmentRewardItem());
    AnyEquipmentPackReward* plain = Finish(pool.TakeAnyEquipmentRewardItem());
    ASSERT_TRUE(timed && plain);
    timed->gameObject()->SetActive(false);
    timed->gameObject()->SetActive(true);  // a new loop starts when the cell is shown
    timed->Setup(1, {ItemQuality::Great, ItemQuality::Common});
    // Read before Setup, so the checks at the end also show that Setup with an empty list leaves
    // the frame and icon alone.
    const SpriteAddress plainFrame = plain->ShownFrame();
    const SpriteAddress plainIcon = plain->ShownIcon();
    plain->Setup(4, {});
    EXPECT_EQ(plain->amountText->GetText(), "4");
    // 90 frames are 1.5 s, just short of the 1.6 s loop.
    Frames(90);
    EXPECT_EQ(timed->ShownQuality(), ItemQuality::Great) << "the first loop keeps the look";
    // 102 frames in all make 1.7 s, so the first loop has ended and the second has begun.
    Frames(12);
    EXPECT_EQ(timed->ShownQuality(), ItemQuality::Common) << "the second loop changes it";
    // Five more seconds cover several further loops, and the direct SetQuality call after them
    // must have no effect either.
    Frames(300);
    plain->SetQuality();
    EXPECT_EQ(plain->ShownFrame(), plainFrame) << "no qualities: the look stays";
    EXPECT_EQ(plain->ShownIcon(), plainIcon);
}

// Each shipped area card holds ten level widgets with their waypoint, lock, lock button and
// clip, and a goo that dissolves; the three variants lay their levels out apart.
TEST_F(ScenePools, EachAreaCardHoldsTenCompleteLevelsOnItsOwnPath) {
    EnterHub();
    IUiPool& pool = *probe->uiPool;
    std::vector<std::vector<float>> paths;
    for (int variant = 1; variant <= 3; ++variant) {
        SCOPED_TRACE(variant);
        ZombieNestsAreaWidget* card = Finish(pool.TakeZombieNestAreaWidget(variant));
        ASSERT_NE(card, nullptr);
        // The loop below asks for slots 0 to 9, so it runs only on a card that has all ten.
        ASSERT_EQ(card->LevelCount(), 10);
        std::vector<float> path;
        for (int slot = 0; slot < 10; ++slot) {
            const ZombieNestsLevelWidget* level = card->LevelWidget(slot);
            ASSERT_NE(level, nullptr) << "slot " << slot;
            ASSERT_NE(level->EntryWidgetWayPoint(), nullptr);
            EXPECT_NE(level->LockedHolder(), nullptr);
            EXPECT_NE(level->lockedHolderButton.Get(), nullptr);
            EXPECT_NE(level->AnimationPlayer(), nullptr);
            EXPECT_NE(level->LockedHolderClip().clip.Get(), nullptr);
            ASSERT_NE(level->GreenGooImage(), nullptr);
            // Values of a level that nothing has set up yet: the dissolve is at one and the flash
            // at zero.
            EXPECT_FLOAT_EQ(level->GooDissolve(), 1.0F);
            EXPECT_FLOAT_EQ(level->GooFlash(), 0.0F);
            // Only the horizontal position is recorded, one value for each slot in slot order.
            path.push_back(level->transform()->LocalPosition().x);
        }
        paths.push_back(path);
        pool.Put(card);
    }
    // Two paths count as different as soon as one slot differs.
    EXPECT_NE(paths[0], paths[1]);
    EXPECT_NE(paths[1], paths[2]);
}

// The shipped data without the player's template.
struct DataWithoutPlayer {
    DataWithoutPlayer() {
        std::filesystem::remove(data.Root() / "templates/Character/Player.json");
    }
    config_test::DataCopy data;
};

// The data base is listed first for two reasons: the template must be gone and the root known
// before ScenePools opens the session on it, and the copy must outlive the session, which is
// destroyed earlier.
class ScenePoolsWithoutPlayer : private DataWithoutPlayer, public ScenePools {
protected:
    ScenePoolsWithoutPlayer() : ScenePools(data.Root()) {}
};

TEST_F(ScenePoolsWithoutPlayer, TheCampStillLoadsAndNoPlayerIsMade) {
    EnterHub();
    // Opened after EnterHub, so the error found below comes from this call to CreatePlayer and not
    // from the spawn point during loading.
    engine::LogCapture log;
    EXPECT_EQ(probe->playerFactory->CreatePlayer(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Character/Player"));
}

}  // namespace
}  // namespace game
