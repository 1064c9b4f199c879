/*
 * Runs the expandable offer panel against fakes bound in a sub-container. A test first fills the
 * fakes, then calls MakePanel, which builds the panel and injects them, and steps the scene so
 * that the panel's start can run. After that it drives the panel through ReceiveOffer or by
 * raising the fakes' events. Results are read from the entries that EntryAssets recorded, from the
 * panel's own lists and from the holder of the flying picture. Routines, tasks and tweens live in
 * shared runners, so the fixture clears them after each test.
 */
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetLoadError.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/contracts/shop/IExpandableOfferButton.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/FakeStore.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/NoAssets.h"
#include "ui/UiFixture.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/ExpandableOfferWidget.h"

namespace game {
namespace {

// The shipped offers: the radio offer is marked expandable, the triple-damage one is not.
constexpr OfferTypeId kRadio = OfferTypeId::Radio;
// Cast from its number; the tests rely only on the loaded configs not marking this kind as
// expandable.
constexpr auto kTripleDamage = static_cast<OfferTypeId>(7);

// The active offers are handed out as a copy, so a change to the list after the panel has asked
// does not reach it. Tests therefore fill it before MakePanel.
class FakeOffers : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> GetActiveLimitedOffers() override { return active; }
    std::vector<OfferTypeId> active;
    std::vector<OfferTypeId> shown;
};

class FakeTutorialEvents : public ITutorialEvents {
public:
    engine::Event<>& OnTutorialCompleted() override { return completed; }
    engine::Event<> completed;
};

// Derives from the real element button as well as the offer contract, so the panel can sort it
// among its elements and also set it up as an offer entry. Every setup is recorded, which would
// expose an entry that is set up twice.
class FakeOfferButton : public ExpandableElementButton, public IExpandableOfferButton {
public:
    void Setup(OfferTypeId offerType) override { setUpWith.push_back(offerType); }
    // Lower orders come first, so -1000 puts the entry ahead of the fixed one, whose order is 5.
    void SetAsFirstElement() override { SetOrder(-1000); }
    engine::GameObject* VisualObject() const override { return visual; }
    std::vector<OfferTypeId> setUpWith;
    engine::GameObject* visual = nullptr;
};

// Loads one entry template; its copies are fake entries with a picture, made in the scene.
class EntryAssets : public test_support::NoAssets {
public:
    explicit EntryAssets(engine::UiTestScene& scene) : scene_(scene) {}
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string category,
                                                       engine::CancellationToken token) override {
        // Any other key, and the entry's own key while failLoads is set, gets the base class's
        // answer. That is how a test stages a failed load.
        if (key != kEntryAddress || failLoads) {
            return NoAssets::LoadUntypedAsync(std::move(key), std::move(category), token);
        }
        loadedInto.push_back(category);
        engine::LoadedAsset asset;
        // The template has no nodes because InstantiateCopy ignores its content and builds each
        // entry by hand.
        asset.object = std::make_shared<engine::Template>(key, std::vector<engine::NodeSpec>{});
        asset.type = typeid(engine::Template);
        // The task is already finished when it is returned, which lets a test look at the made
        // entries right after ReceiveOffer without stepping the scene.
        return engine::Task<engine::LoadedAsset>::FromResult(std::move(asset));
    }
    engine::GameObject* InstantiateCopy(const engine::Template&,
                                        const Placement& placement) override {
        auto* parent = dynamic_cast<engine::RectTransform*>(placement.parent);
        engine::RectTransform& rect = scene_.AddRect("Entry", parent);
        auto* button = rect.gameObject()->AddComponent<FakeOfferButton>();
        // The picture is a child object of its own, so a flight has something to copy while the
        // entry itself is hidden.
        button->visual = scene_.GetWorld().CreateGameObject("Picture");
        button->visual->transform()->SetParent(&rect, false);
        made.push_back(button);
        return rect.gameObject();
    }

    // The shipped radio offer names its entry template by GUID.
    static constexpr const char* kEntryAddress = "2632b8aa-8846-4565-ae18-eee2565c70a7";
    // Read on each load, so a test can let one load fail and the next succeed with the same panel.
    bool failLoads = false;
    std::vector<std::string> loadedInto;
    std::vector<FakeOfferButton*> made;

private:
    engine::UiTestScene& scene_;
};

// An offer panel of 200 collapsed, with one fixed entry of order 5, a holder for the flying
// picture and a target it jumps to.
class ExpandableOfferWidgetTest : public testing::UiFixture {
protected:
    // The body runs after all members exist, so the bindings can refer to fakes that are declared
    // below it.
    ExpandableOfferWidgetTest() : assets(scene), panels(container.CreateSubContainer()) {
        configs.service.Load();
        panels->Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        panels->Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        panels->Bind<IAssets>().To<EntryAssets>().FromInstance(assets);
        panels->Bind<IOfferFacade>().To<FakeOffers>().FromInstance(offers);
        panels->Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
        panels->Bind<ITutorialEvents>().To<FakeTutorialEvents>().FromInstance(tutorial);
        // The runner is a component and needs a game object to sit on, unlike the other bindings,
        // which hand over members of the fixture.
        panels->BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        panels->Build();
    }
    // A test may end in the middle of a flight. This body runs before the members are destroyed,
    // so whatever is still running stops while the fakes it uses are alive.
    ~ExpandableOfferWidgetTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::TweenManager::Current().KillAll();
    }

    // The dormant guard lives until the return, so the panel has its fields and its injected
    // services before it wakes. A second call would redirect panel, fixed, holder and target to
    // the new panel.
    ExpandableOfferWidget& MakePanel(bool openOnStart = false) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("OfferPanel");
        // The height equals minRectHeight, so the panel starts out at its collapsed size.
        rect.SetSizeDelta({120.0f, 200.0f});
        panel = rect.gameObject()->AddComponent<ExpandableOfferWidget>();
        panel->widgetRect = &rect;
        panel->minRectHeight = 200.0f;
        panel->maxRectHeight = 600.0f;
        panel->widgetMoveSpeed = 0.1f;
        panel->alignmentType = AlignmentTypeId::Vertical;
        panel->shouldBeOpenedOnStart = openOnStart;
        panel->jumpEase = engine::Ease::InOutSine;  // as the scenes set it
        engine::RectTransform& content = scene.AddRect("Content", &rect);
        panel->content = &content;
        fixed =
            scene.AddRect("Fixed", &content).gameObject()->AddComponent<ExpandableElementButton>();
        fixed->order = 5;
        holder = &scene.AddRect("FlyingIcon", &rect);
        holder->gameObject()->AddComponent<engine::CanvasGroup>();
        // Starts hidden, so the tests can read an active holder as a picture in flight.
        holder->gameObject()->SetActive(false);
        panel->flyingIconHolder = holder;
        panel->flyingIconCanvasGroup = holder->gameObject()->GetComponent<engine::CanvasGroup>();
        target = &scene.AddRect("Target");
        // Well away from the origin, so a picture that never moved is not mistaken for one that
        // landed.
        target->SetPosition({300.0f, 500.0f, 0.0f});
        panel->flyToTarget = target;
        panels->Instantiator().InjectGameObject(*rect.gameObject());
        return *panel;
    }
    float Scale() const { return holder->LocalScale().x; }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeTimeService time;
    EntryAssets assets;
    FakeOffers offers;
    test_support::FakeStore store;
    FakeTutorialEvents tutorial;
    // Declared after the fakes, so the container is destroyed before the instances it refers to.
    std::unique_ptr<engine::DiContainer> panels;
    ExpandableOfferWidget* panel = nullptr;
    ExpandableElementButton* fixed = nullptr;
    engine::RectTransform* holder = nullptr;
    engine::RectTransform* target = nullptr;
};

// Of the three running offers the triple-damage one is dropped and the two radio ones share an
// entry, so one entry is made. Together with the fixed entry that gives two elements.
TEST_F(ExpandableOfferWidgetTest, RunningExpandableOffersGetOneEntryEachAtStart) {
    offers.active = {kTripleDamage, kRadio, kRadio};
    ExpandableOfferWidget& offerPanel = MakePanel(true);
    scene.Step();
    ASSERT_EQ(assets.made.size(), 1U) << "one entry per expandable kind";
    EXPECT_EQ(assets.made[0]->setUpWith, std::vector<OfferTypeId>{kRadio});
    EXPECT_EQ(assets.loadedInto, std::vector<std::string>{"common"});
    EXPECT_EQ(offerPanel.OfferButtons().size(), 1U);
    EXPECT_EQ(offerPanel.Elements().size(), 2U);
    EXPECT_TRUE(offerPanel.IsExpanded()) << "opened once the entries are made";
    EXPECT_EQ(holder->Parent(), offerPanel.transform()) << "no HUD: the picture stays put";
}

// A failed load must leave no trace of the offer in the panel, or the later ReceiveOffer would
// take it for a known one and make nothing.
TEST_F(ExpandableOfferWidgetTest, AnEntryThatCannotBeLoadedIsLoggedAndTheStartStillOpens) {
    offers.active = {kRadio};
    assets.failLoads = true;
    ExpandableOfferWidget& offerPanel = MakePanel(true);
    scene.Step();
    EXPECT_EQ(log.Count("could not be loaded"), 1);
    EXPECT_TRUE(offerPanel.OfferButtons().empty());
    EXPECT_TRUE(offerPanel.IsExpanded());

    assets.failLoads = false;
    offerPanel.ReceiveOffer(kRadio);
    EXPECT_EQ(offerPanel.OfferButtons().size(), 1U) << "a later offer still gets its entry";
}

TEST_F(ExpandableOfferWidgetTest, AReceivedOfferFliesItsPictureInAndSortsFirst) {
    ExpandableOfferWidget& offerPanel = MakePanel();
    scene.Step();
    offerPanel.ReceiveOffer(kRadio);
    ASSERT_EQ(assets.made.size(), 1U);
    FakeOfferButton& entry = *assets.made[0];
    EXPECT_FALSE(entry.gameObject()->ActiveSelf()) << "hidden while its picture flies";
    EXPECT_TRUE(holder->gameObject()->ActiveSelf());
    EXPECT_EQ(holder->ChildCount(), 1) << "a copy of the entry's picture";
    // No frame has run since the offer came in, so the fade is still exactly at its start.
    EXPECT_EQ(panel->flyingIconCanvasGroup->Alpha(), 0.0f);

    scene.Run(1.0f);  // the fade
    EXPECT_NEAR(panel->flyingIconCanvasGroup->Alpha(), 1.0f, 1e-3f);
    float peak = 0.0f;
    // Samples the scale before every step until the holder is hidden. The limit of 60 frames turns
    // a picture that never lands into a failed check instead of an endless loop.
    for (int frame = 0; frame < 60 && holder->gameObject()->ActiveSelf(); ++frame) {
        peak = std::max(peak, Scale());
        scene.Step();
    }
    EXPECT_NEAR(peak, 1.5f, 0.05f);
    EXPECT_FALSE(holder->gameObject()->ActiveSelf()) << "landed after the 0.75 s jump";
    // The hidden holder keeps its last scale, so the end of the jump can still be read here.
    EXPECT_NEAR(Scale(), 0.5f, 0.05f);
    EXPECT_NEAR(holder->Position().x, target->Position().x, 0.5f);
    EXPECT_TRUE(entry.gameObject()->ActiveSelf());
    EXPECT_EQ(offerPanel.Elements().front(), &entry) << "the new entry sorts first";
}

// The start has already made the radio entry, so the three offers cover an unknown kind, one that
// has its entry and one that is not expandable. None may make an entry or start a flight.
TEST_F(ExpandableOfferWidgetTest, UnknownKnownOrNotExpandableOffersChangeNothing) {
    offers.active = {kRadio};
    ExpandableOfferWidget& offerPanel = MakePanel();
    scene.Step();
    ASSERT_EQ(assets.made.size(), 1U);
    for (const OfferTypeId offer : {OfferTypeId::Unknown, kRadio, kTripleDamage}) {
        offerPanel.ReceiveOffer(offer);
        EXPECT_EQ(assets.made.size(), 1U) << EnumText(offer);
        EXPECT_FALSE(holder->gameObject()->ActiveSelf()) << EnumText(offer);
    }
}

TEST_F(ExpandableOfferWidgetTest, APurchaseOrALostConnectionPutsThePanelAway) {
    ExpandableOfferWidget& offerPanel = MakePanel();
    scene.Step();
    offerPanel.OpenWidget();
    // Even a purchase reported as Unknown collapses the panel.
    store.purchased.Raise(StoreProductTypeId::Unknown);
    EXPECT_FALSE(offerPanel.IsExpanded());

    // The event carries no state: the panel stays while hasConnection holds, and goes only when
    // the flag is cleared before the next raise.
    time.connectionRefresh.Raise();
    EXPECT_TRUE(offerPanel.gameObject()->ActiveSelf()) << "still connected";
    time.hasConnection = false;
    time.connectionRefresh.Raise();
    EXPECT_FALSE(offerPanel.gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
