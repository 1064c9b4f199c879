/*
 * Checks how the rescue widget points the player to the expedition level that holds an NPC. The
 * fakes answer from plain fields the tests set: the level of the NPC, the zones reached and the
 * unlock of expeditions. A test either shows the widget again and compares which of its four
 * objects are active, or presses its button and looks at what follows, which is a request to open
 * the map or a floating message. The message dialog is a real one, registered with the fake UI
 * manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/NpcConfig.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "hub/npcs/RescueNpcWidget.h"
#include "support/FakeLocalization.h"
#include "support/NullZonesFacade.h"
#include "support/WorldFrames.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace {

using namespace game;

constexpr const char* kCourier = "7c1e5a90-3b2d-4f8e-9a61-2d4c8b0e5f13";

// The dialogs asked to open, by type.
class RecordingUi final : public game::testing::FakeUiManager {
public:
    using FakeUiManager::FakeUiManager;
    using FakeUiManager::OpenDialog;
    // The using declaration above keeps other overloads of the base callable, which this override
    // would otherwise hide. The type is noted first and the call then passed on, so the fake
    // behaves as usual.
    void OpenDialog(std::type_index type, Callback callBack) override {
        opened.push_back(type);
        FakeUiManager::OpenDialog(type, std::move(callBack));
    }
    std::vector<std::type_index> opened;
};

// Levels that hold NPCs, and the zones reached.
class NpcLevels final : public test_support::NullZonesFacade {
public:
    // Throws, so that a widget that came to depend on the maps would fail the test instead of
    // running on an invented answer.
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    bool IsZoneReached(Zone zone) override { return reached.count(zone) > 0; }
    // An NPC without an entry gives an empty optional, which is how a test says that no level
    // holds him.
    std::optional<SpecificExpedition> GetExpeditionWithNpc(const std::string& guid) override {
        auto found = levels.find(guid);
        return found != levels.end() ? std::optional(found->second) : std::nullopt;
    }
    std::map<std::string, SpecificExpedition> levels;
    std::set<Zone> reached;
};

class Unlocks final : public IFeatureUnlocks {
public:
    // Features other than Expeditions stay locked whatever the flag says, so a widget that asked
    // for the wrong one would show the locked panel.
    bool IsUnlocked(FeatureTypeId feature) const override {
        return feature == FeatureTypeId::Expeditions && expeditions;
    }
    bool expeditions = false;
};

// The widget with its two panels and two looks, beside the screen's floating messages.
class RescueNpcWidgetTest : public ::testing::Test {
protected:
    RescueNpcWidgetTest() {
        container.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IUIManager>().To<RecordingUi>().FromInstance(ui);
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            texts);
        container.Bind<IZonesFacade>().To<NpcLevels>().FromInstance(zones);
        container.Bind<IFeatureUnlocks>().To<Unlocks>().FromInstance(unlocks);
        // Built before the messages are made, because MakeMessages injects its objects through the
        // container.
        container.Build();
        texts.texts[RescueNpcWidget::PROGRESS_FURTHER_EXPEDITIONS] = "Progress further first";
        MakeMessages();
    }
    // The body of a destructor runs before the members go, so the objects are destroyed while the
    // container and the fakes they were given still exist.
    ~RescueNpcWidgetTest() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    void MakeMessages() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        messages = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& pool = scene.AddRect("Texts", &rect);
        messages->infoTextPool = pool.gameObject()->AddComponent<GameObjectPool>();
        // The pool has this one line below it, switched off. A message that is shown uses it,
        // which lets the tests read the text through this pointer.
        engine::RectTransform& line = scene.AddRect("Line", &pool);
        message = line.gameObject()->AddComponent<InfoText>();
        message->text = line.gameObject()->AddComponent<engine::Text>();
        line.gameObject()->SetActive(false);
        container.Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*messages);
    }
    // Assigns all parts of the widget in the dormant scope and injects it last, so it never works
    // half wired. The fakes should be set up before the call, as the widget may read them from
    // then on.
    RescueNpcWidget& Make(const std::string& guid) {
        config->Id = guid;
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("RescueCourier");
        widget = rect.gameObject()->AddComponent<RescueNpcWidget>();
        widget->npcConfig = engine::AssetRef<NpcConfig>("NpcCourier", config);
        widget->missingNpc = &scene.AddRect("Missing", &rect);
        widget->goToExpedition = &scene.AddRect("GoTo", &rect);
        engine::RectTransform& button = scene.AddRect("Open", &rect);
        widget->openExpeditionButton = button.gameObject()->AddComponent<Button>();
        widget->expeditionAvailableObject = scene.AddRect("Available", &button).gameObject();
        widget->expeditionUnavailableObject = scene.AddRect("Unavailable", &button).gameObject();
        container.Instantiator().InjectGameObject(*rect.gameObject());
        return *widget;
    }
    // Missing, go-to, available, unavailable: what shows.
    std::vector<bool> Looks() const {
        return {widget->missingNpc->gameObject()->ActiveSelf(),
                widget->goToExpedition->gameObject()->ActiveSelf(),
                widget->expeditionAvailableObject->ActiveSelf(),
                widget->expeditionUnavailableObject->ActiveSelf()};
    }
    // The widget makes its choice when it becomes active, so switching it off and on again makes
    // it read the fakes anew.
    void Show() {
        widget->gameObject()->SetActive(false);
        widget->gameObject()->SetActive(true);
    }

    engine::UiTestScene scene;
    game::testing::FakeSounds sounds;
    RecordingUi ui{scene.RootCanvas()};
    test_support::FakeLocalization texts;
    NpcLevels zones;
    Unlocks unlocks;
    engine::DiContainer container;
    std::shared_ptr<NpcConfig> config = std::make_shared<NpcConfig>();
    InformationalDialog* messages = nullptr;
    InfoText* message = nullptr;
    RescueNpcWidget* widget = nullptr;
};

TEST_F(RescueNpcWidgetTest, EachShowingPicksThePanelByTheUnlockAndTheLookByTheNpcsZone) {
    const SpecificExpedition level{ExpeditionZoneName::VacationDistrict, 2};
    struct Case {
        const char* name;
        bool unlocked;
        bool heldByALevel;
        bool zoneReached;
        std::vector<bool> looks;
    };
    // The first two looks follow the unlock alone, the last two the level and its zone. In the
    // last case the zone is reached, but no level names it for this NPC, so the button stays
    // unavailable.
    for (const Case& c : {
             Case{"locked, unreached", false, true, false, {true, false, false, true}},
             Case{"unlocked, reached", true, true, true, {false, true, true, false}},
             Case{"unlocked, unreached", true, true, false, {false, true, false, true}},
             Case{"held by no level", true, false, true, {false, true, false, true}},
         }) {
        SCOPED_TRACE(c.name);
        zones.levels.clear();
        zones.reached.clear();
        if (c.heldByALevel) {
            zones.levels[kCourier] = level;
        }
        if (c.zoneReached) {
            zones.reached.insert(level.zoneName);
        }
        unlocks.expeditions = c.unlocked;
        // Only the first case builds the widget; the later ones show the same one again. A choice
        // made once and kept would therefore fail from the second case on.
        if (widget == nullptr) {
            Make(kCourier);
        }
        Show();
        EXPECT_EQ(Looks(), c.looks);
    }
}

TEST_F(RescueNpcWidgetTest, AnUnreachedZoneAsksToProgressFurtherInsteadOfOpeningTheMap) {
    zones.levels[kCourier] = {ExpeditionZoneName::VacationDistrict, 2};
    unlocks.expeditions = true;
    Make(kCourier);
    widget->openExpeditionButton->OnClick.Raise();
    EXPECT_TRUE(ui.opened.empty());
    EXPECT_EQ(message->text->GetText(), "Progress further first");

    // The widget is not shown again after this change, so the press itself must ask whether the
    // zone is reached.
    zones.reached.insert(ExpeditionZoneName::VacationDistrict);
    // Emptied so that the message of the first press cannot pass for a new one; the empty text at
    // the end proves that none was shown.
    message->text->SetText("");
    widget->openExpeditionButton->OnClick.Raise();
    EXPECT_EQ(ui.opened, std::vector<std::type_index>{typeid(ExpeditionMapDialog)});
    EXPECT_EQ(message->text->GetText(), "");
}

TEST_F(RescueNpcWidgetTest, AWidgetWithoutItsNpcIsLoggedAndUnavailable) {
    engine::LogCapture log;
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("BareRescue");
    widget = rect.gameObject()->AddComponent<RescueNpcWidget>();
    container.Instantiator().InjectGameObject(*rect.gameObject());
    // The dormant scope is open until the test ends, so the error has to be logged by the time
    // injection returns.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "RescueNpcWidget BareRescue has no NPC"));
    EXPECT_FALSE(widget->IsExpeditionAvailable());
    // Called directly, since this widget has no button either. It must return without asking for a
    // dialog.
    widget->OpenExpedition();
    EXPECT_TRUE(ui.opened.empty());
}

}  // namespace
