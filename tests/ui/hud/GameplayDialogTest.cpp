/*
 * Tests the gameplay HUD: when it hides, its damage vignette and tool badge, and the resource
 * icons that fly to and from it. The fixture binds fakes in a child container, builds it and marks
 * the scene ready; only then do the tests build a HUD with MakeHud and add pools, a backpack or
 * other dialogs as needed. Flights are watched through pooled icons, where an active icon is one
 * in the air, or through a recorder whose flights the test ends itself. Timed checks step the
 * scene in small frames, so their tolerances allow for a frame or two.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventoryButton.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/scenes/Scene.h"
#include "tests/support/FakeGameCamera.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/ToolLevelStub.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/core/Button.h"
#include "ui/core/DefaultDialogAnimation.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourceFlightDialog.h"
#include "ui/hud/ResourcesHeader.h"

namespace game::testing {
namespace {

class FakeCinematics : public ICinematicEvents {
public:
    engine::Event<>& OnIntroCinematicStart() override { return start; }
    engine::Event<>& OnIntroCinematicEnd() override { return end; }
    engine::Event<> start;
    engine::Event<> end;
};

class FakeTool : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 3;
};

// The flag and the event are independent, so a test has to clear enabled before raising noAds.
class FakeBanner : public IBannerState {
public:
    bool IsBannerEnabled() const override { return enabled; }
    engine::Event<>& OnNoAdsPurchased() override { return noAds; }
    bool enabled = false;
    engine::Event<> noAds;
};

// A UI manager that reports a full-screen dialog while one of its dialogs of that type is open.
class CoveringUiManager : public FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    // Registers the dialog and also keeps a plain pointer to it without owning it. A dialog that
    // skips this call does not count as full-screen cover.
    void Track(Dialog& dialog) {
        Register(dialog);
        tracked.push_back(&dialog);
    }
    // A dialog counts only while it is both full-screen and active, so popups never do and a
    // closed shop stops counting at once.
    bool AnyFullScreenDialogOpen() const override {
        for (const Dialog* dialog : tracked) {
            if (dialog->IsFullScreen() && dialog->IsActive()) {
                return true;
            }
        }
        return false;
    }
    std::vector<Dialog*> tracked;
};

// Adds nothing to the base, so its dialogType alone decides how the HUD reacts to it.
class PlainDialog : public Dialog {};

// Keeps every flight it is shown; the test lands them.
class RecordingSpriteFlight : public ISpriteFlight {
public:
    // Keeps the flight data with its onEnd callback, so nothing completes until a test calls it.
    void Show(SpriteFlightData data) override { shown.push_back(std::move(data)); }
    std::vector<SpriteFlightData> shown;
};

// The backpack's looks as the flights into it drive them.
class FakeBackpack : public Button, public IInventoryButton {
public:
    // Records every change in order, so a test can look at the latest look of the backpack.
    void ToggleBackpackState(bool isOpen) override { states.push_back(isOpen); }
    void ReceiveEquipmentAnimation() override { ++received; }
    std::vector<bool> states;
    int received = 0;
};

// Fills the values into the texts.
class FillingLocalization : public test_support::FakeLocalization {
public:
    // The base only looks up the text. Filling in the values here turns "Lv.{1}" into "Lv.3" for a
    // tool of level 3.
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        FillTextValues(text, values);
        return text;
    }
};

class GameplayDialogTest : public HudFixture {
protected:
    // All bindings come before Build, and the scene is marked ready last. A HUD made by a test
    // therefore finds both the services and a ready scene.
    GameplayDialogTest() : ui(scene.RootCanvas()) {
        localization.texts["LEVEL_SHORT"] = "Lv.{1}";
        child->Bind<IUIManager>().To<CoveringUiManager>().FromInstance(ui);
        child->Bind<ICinematicEvents>().To<FakeCinematics>().FromInstance(cinematics);
        child->Bind<IHarvestToolUpgrade>().To<FakeTool>().FromInstance(tool);
        child->Bind<ILocalizationService>().To<FillingLocalization>().FromInstance(localization);
        child->Bind<IBannerState>().To<FakeBanner>().FromInstance(banner);
        child->Bind<ISpriteFlight>().To<RecordingSpriteFlight>().FromInstance(flights);
        child->Bind<FloatingInfoPool>().FromInstance(MakeWorldIcons());
        child->Build();
        MarkSceneReady();
    }

    // The ready callbacks of the HUD run as the scene finishes its initialisation.
    void MarkSceneReady() {
        engine::RectTransform& sceneRoot = scene.AddRect("Scene");
        sceneRoot.gameObject()->AddComponent<Scene>()->Init();
    }

    // The inner block ends the dormancy before the HUD is tracked and opened, so by then its
    // references and services are set. The HUD is returned open, but without a currency pool, a
    // backpack or a default target in its header; tests that need them add them.
    GameplayDialog& MakeHud() {
        GameplayDialog* hud = nullptr;
        engine::RectTransform* rect = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            rect = &scene.AddRect("GameplayDialog");
            engine::GameObject& object = *rect->gameObject();
            hud = object.AddComponent<GameplayDialog>();
            hud->dialogType = DialogType::HUD;
            hud->canvasGroup = object.AddComponent<engine::CanvasGroup>();
            hud->damageFadeImage =
                scene.AddRect("Vignette", rect).gameObject()->AddComponent<engine::Image>();
            engine::RectTransform& label = scene.AddRect("Level", rect);
            hud->weaponLevelTextRect = &label;
            hud->weaponLevelText = label.gameObject()->AddComponent<engine::Text>();
            hud->weaponImage =
                scene.AddRect("Tool", rect).gameObject()->AddComponent<engine::Image>();
            hud->resourcesHeader =
                scene.AddRect("Header", rect).gameObject()->AddComponent<ResourcesHeader>();
            child->Instantiator().InjectGameObject(object);
        }
        ui.Track(*hud);
        // Open starts from an inactive object, as it would for a closed dialog.
        hud->gameObject()->SetActive(false);
        hud->Open();
        return *hud;
    }

    // Unlike MakeHud, this returns the dialog tracked but closed, so the test decides when it
    // opens.
    Dialog& MakeOther(const std::string& name, DialogType type) {
        Dialog* dialog = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject& object = *scene.AddRect(name).gameObject();
            object.AddComponent<engine::CanvasGroup>();
            dialog = object.AddComponent<PlainDialog>();
            dialog->dialogType = type;
            child->Instantiator().InjectGameObject(object);
        }
        ui.Track(*dialog);
        dialog->gameObject()->SetActive(false);
        return *dialog;
    }

    static float Alpha(const GameplayDialog& hud) { return hud.canvasGroup->Alpha(); }

    // The scene's pool of world icons, ten of them.
    FloatingInfoPool& MakeWorldIcons() {
        // Ten icons cover the largest test, which has 8 for the first entry and 1 for the second
        // in the air together.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* pool = scene.GetWorld().CreateGameObject("FloatingInfoPool");
        for (int i = 0; i < 10; ++i) {
            engine::GameObject* object = scene.GetWorld().CreateGameObject("Icon");
            object->transform()->SetParent(pool->transform());
            worldIcons.push_back(object->AddComponent<ResourceCurrency>());
            // Inactive means free in the pool, and the counting helpers rely on that.
            object->SetActive(false);
        }
        auto* floating = pool->AddComponent<FloatingInfoPool>();
        // Uses the parent container because the constructor calls this before the child container
        // is built.
        container.Instantiator().InjectGameObject(*pool);
        return *floating;
    }
    int WorldIconsFlying() const {
        int count = 0;
        for (const ResourceCurrency* icon : worldIcons) {
            count += icon->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    // A game camera looking down +z from the origin.
    void MakeGameCamera() {
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject("GameCamera");
        object->AddComponent<engine::Camera>();
        object->AddComponent<test_support::FakeGameCamera>();
    }
    // The lookup result is dereferenced unchecked, so the key must exist in the database. The
    // reference points into the loaded configs and is not a copy.
    const ResourceBaseConfig& Config(const std::string& key) {
        return *configs.service.Database()->FindResourceConfig(key);
    }
    // A cost entry as a loaded configuration holds it: the reference resolved to its asset.
    UpgradeResources Cost(const std::string& key, int amount) {
        // The database owns the config. The empty deleter lets a shared pointer refer to it
        // without ever deleting it, which holds as long as the configs outlive the cost entry.
        std::shared_ptr<const ResourceBaseConfig> config(&Config(key),
                                                         [](const ResourceBaseConfig*) {});
        return {engine::AssetRef<ResourceBaseConfig>(key, std::move(config)), amount};
    }
    FakeBackpack& GiveBackpack(GameplayDialog& hud) {
        FakeBackpack* backpack = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect =
                scene.AddRect("Backpack", hud.GetComponent<engine::RectTransform>());
            rect.SetAnchoredPosition({300.0F, 0.0F});
            backpack = rect.gameObject()->AddComponent<FakeBackpack>();
            child->Instantiator().InjectGameObject(*rect.gameObject());
        }
        // Set on a HUD that is already open, so tests call this before the first flight into the
        // backpack.
        hud.inventoryButton = backpack;
        return *backpack;
    }
    // A count of 0 is valid and gives a pool that has no icon to hand out.
    void GiveCurrencyPool(GameplayDialog& hud, int icons) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& pool =
            scene.AddRect("CurrencyPool", hud.GetComponent<engine::RectTransform>());
        for (int i = 0; i < icons; ++i) {
            engine::GameObject& object = *scene.AddRect("Icon", &pool).gameObject();
            object.AddComponent<ResourceCurrency>();
            object.SetActive(false);
        }
        hud.currencyPool = pool.gameObject()->AddComponent<GameObjectPool>();
        child->Instantiator().InjectGameObject(*pool.gameObject());
    }

    // A flight dialog whose pool holds 20 icons.
    ResourceFlightDialog& MakeFlightDialog() {
        ResourceFlightDialog* dialog = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            engine::RectTransform& rect = scene.AddRect("ResourceFlightDialog");
            rect.gameObject()->AddComponent<engine::CanvasGroup>();
            dialog = rect.gameObject()->AddComponent<ResourceFlightDialog>();
            engine::RectTransform& poolRect = scene.AddRect("Pool", &rect);
            // More than the 15 icons of the largest burst, so a full count is not cut short by the
            // pool.
            for (int i = 0; i < 20; ++i) {
                engine::GameObject& object = *scene.AddRect("Icon", &poolRect).gameObject();
                auto* icon = object.AddComponent<ResourceCurrency>();
                icon->resourceImage = object.AddComponent<engine::Image>();
                object.SetActive(false);
                icons.push_back(icon);
            }
            dialog->floatingInfoPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
            child->Instantiator().InjectGameObject(*rect.gameObject());
        }
        // The dialog is tracked but not opened here; the test starts its flights by a direct call.
        ui.Track(*dialog);
        return *dialog;
    }
    int Flying() const {
        int count = 0;
        for (const ResourceCurrency* icon : icons) {
            count += icon->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    std::vector<ResourceCurrency*> icons;
    std::vector<ResourceCurrency*> worldIcons;
    RecordingSpriteFlight flights;

    CoveringUiManager ui;
    FakeCinematics cinematics;
    FakeTool tool;
    FakeBanner banner;
    FillingLocalization localization;
    // Declared last, so it is built after the fakes and destroyed before them.
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
};

// The HUD must look at every open dialog and not just at the one that closed: closing the settings
// keeps it hidden because the shop is still open.
TEST_F(GameplayDialogTest, FullScreenDialogsHideTheHudUntilTheLastOneCloses) {
    GameplayDialog& hud = MakeHud();
    Dialog& shop = MakeOther("Shop", DialogType::Fullscreen);
    Dialog& settings = MakeOther("Settings", DialogType::Fullscreen);
    Dialog& popup = MakeOther("Popup", DialogType::Popup);
    stock.amounts["currency_coins"] = 40;

    shop.Open();
    EXPECT_EQ(Alpha(hud), 0.0F);
    popup.Open();
    popup.Close();
    EXPECT_EQ(Alpha(hud), 0.0F) << "a popup changes nothing";
    settings.Open();
    settings.Close();
    EXPECT_EQ(Alpha(hud), 0.0F) << "one full-screen dialog is still open";
    shop.Close();
    EXPECT_EQ(Alpha(hud), 1.0F);
}

TEST_F(GameplayDialogTest, ThePopupAloneLeavesTheHudShown) {
    GameplayDialog& hud = MakeHud();
    Dialog& popup = MakeOther("Popup", DialogType::Popup);
    popup.Open();
    EXPECT_EQ(Alpha(hud), 1.0F);
    popup.Close();
    EXPECT_EQ(Alpha(hud), 1.0F);
}

// The end event alone brings the HUD back, with no dialog involved.
TEST_F(GameplayDialogTest, TheIntroCinematicHidesTheHudUntilItEnds) {
    GameplayDialog& hud = MakeHud();
    cinematics.start.Raise();
    EXPECT_EQ(Alpha(hud), 0.0F);
    cinematics.end.Raise();
    EXPECT_EQ(Alpha(hud), 1.0F);
}

TEST_F(GameplayDialogTest, TheBadgeReadsTheLocalizedToolLevelAfterTheDelay) {
    GameplayDialog& hud = MakeHud();
    // The badge is filled a little after opening, so its text is read only after 0.1 s.
    scene.Run(0.1F);
    EXPECT_EQ(hud.weaponLevelText->GetText(), "Lv.3");
}

// Follows the flash through time: the multiplier starts at 2 and is back at 1 after about 0.16 s,
// while the colour is still strong at 0.14 s and fully clear by 1.26 s.
TEST_F(GameplayDialogTest, AHitFlashesTheVignetteOnGameTime) {
    GameplayDialog& hud = MakeHud();
    engine::Image& vignette = *hud.damageFadeImage;
    hud.FlashPlayerDamage();
    EXPECT_FLOAT_EQ(vignette.PixelsPerUnitMultiplier(), 2.0F);
    scene.Run(0.14F, 0.01F);
    const engine::Color damage = vignette.GetColor();
    EXPECT_GT(damage.a, 0.5F) << "the configured damage colour";
    // Red has to dominate by more than five to one, so a merely dark or grey vignette fails.
    EXPECT_GT(damage.r, 5.0F * damage.g);
    scene.Run(0.02F, 0.01F);
    EXPECT_NEAR(vignette.PixelsPerUnitMultiplier(), 1.0F, 1e-3);
    scene.Run(1.1F, 0.01F);
    EXPECT_EQ(vignette.GetColor(), engine::Color(0.0F, 0.0F, 0.0F, 0.0F));
}

// After 0.1 s the multiplier has moved on from 2, so reading exactly 2 right after the second hit
// shows that the flash began again.
TEST_F(GameplayDialogTest, ASecondHitRestartsTheFlash) {
    GameplayDialog& hud = MakeHud();
    hud.FlashPlayerDamage();
    scene.Run(0.1F, 0.01F);
    hud.FlashPlayerDamage();
    EXPECT_FLOAT_EQ(hud.damageFadeImage->PixelsPerUnitMultiplier(), 2.0F);
}

TEST_F(GameplayDialogTest, TheVignetteLeavesTheBannerStripFree) {
    engine::RectTransform& rect = scene.AddRect("Vignette");
    GameplayDialog::FitToBanner(rect, true, 90.0F);
    // Taking 90 off the height and moving the centre up by half of that, 45, keeps the top edge in
    // place and frees 90 at the bottom.
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(0.0F, -90.0F));
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(0.0F, 45.0F));
    // The result depends only on the arguments, so switching the banner off goes straight back to
    // zero and nothing adds up over repeated calls.
    GameplayDialog::FitToBanner(rect, false, 90.0F);
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(0.0F, 0.0F));
    EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(0.0F, 0.0F));
}

TEST_F(GameplayDialogTest, TheNoAdsPurchaseReturnsTheVignetteToFullScreen) {
    // Set before MakeHud, because the HUD fits its vignette to the banner when it opens.
    banner.enabled = true;
    GameplayDialog& hud = MakeHud();
    auto& rect = *hud.damageFadeImage->GetComponent<engine::RectTransform>();
    EXPECT_LT(rect.SizeDelta().y, 0.0F);
    // The event only tells the HUD to look again, so the flag has to be off before it is raised.
    banner.enabled = false;
    banner.noAds.Raise();
    EXPECT_EQ(rect.SizeDelta(), engine::Vector2(0.0F, 0.0F));
}

TEST_F(GameplayDialogTest, AnUnsetReferenceIsLoggedOnceAndItsFeatureDoesNothing) {
    engine::LogCapture log;
    GameplayDialog& hud = MakeHud();
    // MakeHud sets this reference, so it is cleared afterwards. Two flashes follow, but the
    // missing reference may be reported only once.
    hud.damageFadeImage.Reset();
    hud.FlashPlayerDamage();
    hud.FlashPlayerDamage();
    EXPECT_EQ(log.Count("damageFadeImage"), 1);
}

TEST_F(GameplayDialogTest, ABurstFliesOneToFifteenIconsOneEvery15Milliseconds) {
    GameplayDialog& hud = MakeHud();
    // Wood has no counter of its own in this header, so its icons need the default target.
    hud.GetResourcesHeader()->defaultResourceTransform = &scene.AddRect("DefaultTarget");
    ResourceFlightDialog& dialog = MakeFlightDialog();
    const ResourceBaseConfig& wood = *configs.service.Database()->FindResourceConfig("Wood");
    struct Case {
        int amount;
        int icons;
    };
    // The amount is held between 1 and 15 icons: 0 still flies one, 3 flies three and 40 is cut to
    // fifteen.
    for (const Case c : {Case{0, 1}, Case{3, 3}, Case{40, 15}}) {
        scene.Run(1.0F);  // the last burst has landed
        ASSERT_EQ(Flying(), 0);
        // Stays negative if the completion never runs, which then fails the timing check.
        double completedAt = -1.0;
        const double start = engine::Time::UnscaledTime();
        dialog.FlyResourcesUIToResourceWidget(
            wood, c.amount, {0, 0, 0}, [&] { completedAt = engine::Time::UnscaledTime() - start; });
        int started = 0;
        double lastStart = 0.0;
        // 80 frames of 5 ms make 0.4 s, enough for the last of fifteen icons, which starts at
        // about 0.31 s.
        for (int frame = 0; frame < 80; ++frame) {
            scene.Step(0.005F);
            // Counts icons in the air and not launches, so it gives the right number only as long
            // as none lands before the last one has left.
            if (Flying() > started) {
                started = Flying();
                lastStart = engine::Time::UnscaledTime() - start;
            }
        }
        EXPECT_EQ(started, c.icons) << c.amount;
        // The first icon appears after 0.1 s and the others follow 15 ms apart: for 15 icons that
        // is 0.1 + 14 * 0.015 = 0.31 s.
        EXPECT_NEAR(lastStart, 0.1 + (c.icons - 1) * 0.015, 0.011) << c.amount;
        // The completion counts 15 ms per icon without the first 0.1 s. For 15 icons it comes at
        // 0.225 s, before the last icon has appeared.
        EXPECT_NEAR(completedAt, c.icons * 0.015, 0.011) << c.amount;
    }
}

// The HUD's flights land on the counter of their key; the landing counter is punched.
TEST_F(GameplayDialogTest, CollectedResourcesFlyToTheirCounters) {
    GameplayDialog& hud = MakeHud();
    ResourcesHeader& header = *hud.GetResourcesHeader();
    auto* headerRect = header.GetComponent<engine::RectTransform>();
    engine::RectTransform* coins = nullptr;
    engine::RectTransform* gems = nullptr;
    engine::RectTransform* backpack = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        // Places the targets 100 apart along x, so the x where an icon lands tells which counter
        // it chose.
        auto place = [&](const char* name, float x) {
            engine::RectTransform& rect = scene.AddRect(name, headerRect);
            rect.SetAnchoredPosition({x, 0.0F});
            return &rect;
        };
        coins = place("Coins", 100.0F);
        gems = place("Gems", 200.0F);
        backpack = place("Backpack", 300.0F);
        header.defaultResourceTransform = place("Default", 400.0F);
        header.softCurrencyWidget =
            coins->gameObject()->AddComponent<CollectedResourceInfoWidget>();
        header.hardCurrencyWidget = gems->gameObject()->AddComponent<CollectedResourceInfoWidget>();
        // A plain Button is enough as the backpack's target here, since only the landing place is
        // checked.
        hud.inventoryButton = backpack->gameObject()->AddComponent<Button>();
        engine::RectTransform& pool =
            scene.AddRect("CurrencyPool", hud.GetComponent<engine::RectTransform>());
        for (int i = 0; i < 4; ++i) {
            engine::GameObject& object = *scene.AddRect("Icon", &pool).gameObject();
            object.AddComponent<ResourceCurrency>();
            object.SetActive(false);
        }
        hud.currencyPool = pool.gameObject()->AddComponent<GameObjectPool>();
        child->Instantiator().InjectGameObject(*pool.gameObject());
        child->Instantiator().InjectGameObject(*coins->gameObject());
        child->Instantiator().InjectGameObject(*gems->gameObject());
        child->Instantiator().InjectGameObject(*backpack->gameObject());
    }
    // A null target stands for the header's default one, which is where Wood is expected to go.
    struct Case {
        const char* key;
        engine::RectTransform* lands;
    };
    for (const Case& c : {Case{"currency_coins", coins}, Case{"currency_gems", gems},
                          Case{"material_scrap_boots", backpack}, Case{"Wood", nullptr}}) {
        int completed = 0;
        ResourceCurrency* icon = hud.MoveCurrencyWorldToUIPos(
            {0, 0, 0}, c.key, 1.0F, [&] { ++completed; }, 0.5F);
        ASSERT_NE(icon, nullptr) << c.key;
        scene.Run(0.9F, 0.01F);
        // The icon may be back in the pool by now, but the pointer stays valid and its transform
        // still holds the landing place.
        const engine::Vector3 landed = icon->transform()->Position();
        EXPECT_EQ(completed, 1) << c.key;
        // The field is a reference wrapper, so it is dereferenced and its address taken to match
        // the plain pointer in the case.
        engine::RectTransform* expected =
            c.lands != nullptr ? c.lands : &*header.defaultResourceTransform;
        EXPECT_NEAR(landed.x, expected->Position().x, 1e-3F) << c.key;
    }
}

// Without a known resource there is nothing to fly, so the call returns null. The completion still
// runs, and before the call returns, so that a caller waiting for it is not left hanging.
TEST_F(GameplayDialogTest, AFlightOfAnUnknownKeyIsLoggedAndCompletesAtOnce) {
    engine::LogCapture log;
    GameplayDialog& hud = MakeHud();
    int completed = 0;
    EXPECT_EQ(hud.MoveCurrencyWorldToUIPos(
                  {0, 0, 0}, "no_such_resource", 1.0F, [&] { ++completed; }, 0.5F),
              nullptr);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_such_resource"));
}

// Each entry flies 1 to 8 world icons, one entry per frame; the completion follows the last.
TEST_F(GameplayDialogTest, TheHeaderFliesOneToEightWorldIconsPerEntryFrameByFrame) {
    MakeGameCamera();
    GameplayDialog& hud = MakeHud();
    hud.GetResourcesHeader()->defaultResourceTransform = &scene.AddRect("DefaultTarget");
    engine::Transform& target = scene.AddRect("Camp");
    struct Case {
        int amount;
        int icons;
    };
    // The first entry flies between 1 and 8 icons: 0 and 1 both give one, 5 gives five and 20 is
    // cut to eight. The Metal entry then adds one more.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{5, 5}, Case{20, 8}}) {
        scene.Run(3.0F);  // the last icons have landed
        ASSERT_EQ(WorldIconsFlying(), 0);
        int completed = 0;
        // Starting the routine runs it up to its first wait, so the first entry's icons are in the
        // air before any frame has passed.
        engine::RoutineRunner::Current().Start(hud.MoveCurrencyUIToWorldPos(
            {Cost("Wood", c.amount), Cost("Metal", 1)}, target, [&] { ++completed; },
            std::nullopt));
        EXPECT_EQ(WorldIconsFlying(), c.icons) << c.amount;
        EXPECT_EQ(completed, 0);
        scene.Step(0.01F);
        EXPECT_EQ(WorldIconsFlying(), c.icons + 1) << "the second entry flies a frame later";
        // One more frame passes after the last entry before the completion runs. It does not wait
        // for the icons to land.
        scene.Step(0.01F);
        EXPECT_EQ(completed, 1);
    }
}

TEST_F(GameplayDialogTest, TheWorldIconsLandOnTheTargetPlusTheOffset) {
    MakeGameCamera();
    GameplayDialog& hud = MakeHud();
    hud.GetResourcesHeader()->defaultResourceTransform = &scene.AddRect("DefaultTarget");
    engine::Transform& target = scene.AddRect("Camp");
    target.SetPosition({4.0F, 0.0F, 10.0F});
    // An empty completion is allowed. The offset is added to the target: (4, 0, 10) and (0, 2, 0)
    // give a landing at (4, 2, 10).
    engine::RoutineRunner::Current().Start(hud.MoveCurrencyUIToWorldPos(
        {Cost("Wood", 1)}, target, {}, engine::Vector3(0.0F, 2.0F, 0.0F)));
    // Relies on the pool handing out its first icon first.
    ResourceCurrency* icon = worldIcons.front();
    engine::Vector3 last;
    for (int frame = 0; frame < 300 && icon->gameObject()->ActiveSelf(); ++frame) {
        // Read before each step, so it holds the last place seen in flight and not wherever the
        // icon goes once it is hidden. That place can be a frame short of the target, hence the
        // tolerance of 0.1.
        last = icon->transform()->Position();
        scene.Step(0.01F);
    }
    EXPECT_FALSE(icon->gameObject()->ActiveSelf()) << "it lands and goes back to the pool";
    EXPECT_NEAR(last.y, 2.0F, 0.1F);
    EXPECT_NEAR(last.x, 4.0F, 0.1F);
}

TEST_F(GameplayDialogTest, UpgradeFlightsLeaveTheHeaderAfterTheirDelayWithTheOffsetAdded) {
    GameplayDialog& hud = MakeHud();
    hud.GetResourcesHeader()->defaultResourceTransform = &scene.AddRect("DefaultTarget");
    engine::Transform& building = scene.AddRect("Building");
    building.SetPosition({1.0F, 2.0F, 3.0F});
    int completed = 0;
    hud.MoveResourceToUpgradables(
        {Cost("Wood", 250), Cost("Metal", 3)}, building, [&] { ++completed; },
        engine::Vector3(0.0F, 1.0F, 0.0F));
    // 0.14 s and then 0.02 s more fall on either side of the 0.15 s delay, so a flight that leaves
    // too early and one that leaves too late both fail.
    scene.Run(0.14F, 0.01F);
    EXPECT_TRUE(flights.shown.empty()) << "they wait 0.15 s";
    scene.Run(0.02F, 0.01F);
    ASSERT_EQ(flights.shown.size(), 2U);
    const SpriteFlightData& wood = flights.shown[0];
    EXPECT_EQ(wood.flightType, FlightType::FromUI);
    // The amount is capped: 250 becomes 100 particles, while the 3 of the second entry pass
    // unchanged.
    EXPECT_EQ(wood.solidAmount, 100);
    EXPECT_FLOAT_EQ(wood.spread, 1.0F) << "at most 100 particles";
    EXPECT_EQ(wood.size, -1.0F);
    // The building at (1, 2, 3) plus the offset (0, 1, 0).
    EXPECT_EQ(wood.targetPosition, engine::Vector3(1.0F, 3.0F, 3.0F));
    EXPECT_EQ(flights.shown[1].solidAmount, 3);
    for (SpriteFlightData& flight : flights.shown) {
        // The recorder never ends a flight, so the test does it here. Each entry runs the shared
        // completion, giving 2 calls for 2 entries.
        flight.onEnd();
    }
    EXPECT_EQ(completed, 2) << "every entry's flight ends with the completion";
}

TEST_F(GameplayDialogTest, ASpriteFliesIntoTheBackpackOverTheChosenDuration) {
    GameplayDialog& hud = MakeHud();
    FakeBackpack& backpack = GiveBackpack(hud);
    GiveCurrencyPool(hud, 2);
    struct Case {
        float durationOverride;
        float lands;
    };
    // A negative override selects the default flight of 1 s, 0 lands almost at once and 0.4 is
    // used as given.
    for (const Case c : {Case{-1.0F, 1.0F}, Case{0.0F, 0.0F}, Case{0.4F, 0.4F}}) {
        // Lets the previous flight finish, so that its icon is free again.
        scene.Run(2.0F);
        int done = 0;
        backpack.received = 0;
        hud.MoveSpriteToInventory({0, 0, 0}, "icon", c.durationOverride, [&] { ++done; });
        EXPECT_EQ(backpack.states.back(), true) << "the backpack opens";
        float elapsed = 0.0F;
        // Steps until the completion arrives. The 2 s limit ends the loop if it never does, and
        // the check on done then fails.
        while (done == 0 && elapsed < 2.0F) {
            scene.Step(0.01F);
            elapsed += 0.01F;
        }
        EXPECT_EQ(done, 1) << c.durationOverride;
        EXPECT_EQ(backpack.received, 1) << c.durationOverride;
        // Just over two frames of 0.01 s are allowed, which also covers the landing of a
        // zero-length flight.
        EXPECT_NEAR(elapsed, c.lands, 0.021F) << c.durationOverride;
    }
}

// The pool is empty and no backpack is set, yet the completion must run within the call itself, as
// no frame is stepped.
TEST_F(GameplayDialogTest, ASpriteWithoutAnIconLeftStillCompletes) {
    GameplayDialog& hud = MakeHud();
    GiveCurrencyPool(hud, 0);
    int done = 0;
    hud.MoveSpriteToInventory({0, 0, 0}, "icon", -1.0F, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace game::testing
