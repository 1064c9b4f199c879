/*
 * Runs the shop's offer widget in a test scene and checks which skin it shows over time, how it
 * treats a skin without a preview, and what happens when it closes or is hidden. ListedOffer
 * decides what is offered, PreviewPool creates the previews and counts those handed back, and the
 * fixture binds both in a sub-container and injects the widget from it. A test fills the offer
 * first, then opens the dialog and advances the scene clock, because the widget takes its skins
 * and previews on opening. Closing returns the previews to the pool.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "foundation/frame/CoroutineRunner.h"
#include "player/skins/ISkinsFacade.h"
#include "player/skins/SkinPreview.h"
#include "player/skins/SkinsOfferWidget.h"
#include "support/QuietAnalytics.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/support/NullUiPool.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// The skins the test offers, cycled in order from the first; the real rules are the offer
// service's own tests.
class ListedOffer : public ISkinsFacade, public ISkinsOfferService {
public:
    // The offer widget has no business with unlocking, so a call here fails the test.
    ISkinsUnlockService& Unlock() override { throw std::logic_error("no unlocks in the offer"); }
    ISkinsOfferService& Offer() override { return *this; }
    void RollCurrentSkinConfig() override { current = offered.empty() ? nullptr : offered.front(); }
    // Steps to the entry after the current one and wraps by the modulo: with two skins, index 1
    // gives (1 + 1) % 2 = 0, and with one skin index 0 gives itself. A current skin that is null
    // or no longer listed falls back to the first, and an empty list leaves null.
    void RefreshCurrentSkinConfig() override {
        for (std::size_t i = 0; i < offered.size(); ++i) {
            if (offered[i] == current) {
                current = offered[(i + 1) % offered.size()];
                return;
            }
        }
        current = offered.empty() ? nullptr : offered.front();
    }
    // Only counts the calls, leaving the list as the test filled it, so a test can tell how often
    // the widget asked for a rebuild.
    void RefreshLockedSkins() override { ++refreshes; }
    bool IsNoAvailableSkins() const override { return offered.empty(); }
    bool CanBeDisplayed(int previews) override { return displayable && previews > 0; }
    ConfigPtr<SkinConfig> CurrentSkinConfig() const override { return current; }
    const std::vector<ConfigPtr<SkinConfig>>& SkinConfigs() const override { return offered; }

    std::vector<ConfigPtr<SkinConfig>> offered;
    ConfigPtr<SkinConfig> current;
    bool displayable = true;
    int refreshes = 0;
};

// Hands out a preview per skin but those it has none of; counts what comes back.
class PreviewPool final : public test_support::NullUiPool {
public:
    explicit PreviewPool(engine::UiTestScene& scene) : scene_(scene) {}
    // A skin listed in `missing` gets a completed result holding null, not an exception; others
    // get a new object with a SkinPreview on it, named after the skin.
    Taken TakeSkinPreviewOf(SkinTypeId skin, const ComponentKind&) override {
        if (missing.contains(skin)) {
            return Taken::FromResult(nullptr);
        }
        return Taken::FromResult(
            scene_.AddRect("Preview_" + EnumText(skin)).gameObject()->AddComponent<SkinPreview>());
    }
    // Deactivates the returned object but does not destroy it; the count lets a test check that
    // every preview came back.
    void PutComponent(engine::Component* component) override {
        component->gameObject()->SetActive(false);
        ++returned;
    }
    std::set<SkinTypeId> missing;
    int returned = 0;

private:
    engine::UiTestScene& scene_;
};

// Satisfies the binding the container needs, while any actual use of the battle pass throws.
class NoPass : public ISkinsBattlepassFacade {
public:
    ISkinsBattlepassPages& Page() override { throw std::logic_error("no pages here"); }
    ISkinsBattlepassPageRewards& PageReward() override { throw std::logic_error("no rewards"); }
    ISkinsBattlepassScreens& Screens() override { throw std::logic_error("no screens"); }
};

// The shop's skins offer over the shipped skin configurations, one second between skins.
class SkinsOfferWidgetTest : public testing::UiFixture {
protected:
    SkinsOfferWidgetTest() : pool(scene) {
        configs.service.Load();
        uiTexts.untranslatedPrefix = "";
        // The bindings go into a sub-container, and Build comes after all of them and before the
        // widget is injected from it.
        scope = container.CreateSubContainer();
        scope->Bind<ISkinsFacade>().To<ListedOffer>().FromInstance(offer);
        scope->Bind<ISkinsBattlepassFacade>().To<NoPass>().FromInstance(pass);
        scope->Bind<IAnalyticsService>().To<test_support::QuietAnalytics>().FromInstance(analytics);
        scope->Bind<IUiPool>().To<PreviewPool>().FromInstance(pool);
        scope->BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        scope->Build();

        // The guard lives until the constructor returns, so adding the component, setting its
        // fields and injecting it all happen while it is held.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("SkinsOffer");
        widget = rect.gameObject()->AddComponent<SkinsOfferWidget>();
        widget->nameText = scene.AddRect("Name", &rect).gameObject()->AddComponent<engine::Text>();
        widget->previewParent = &scene.AddRect("Previews", &rect);
        widget->transitionDelay = 1.0F;
        scope->Instantiator().InjectGameObject(*rect.gameObject());
    }
    // The destructor body runs before the members are destroyed, so routines and tasks are stopped
    // while the offer and pool they may use still exist.
    ~SkinsOfferWidgetTest() override {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }

    // Appends to the list without clearing it, so a second call in one test would extend the
    // offer.
    void Offer(std::initializer_list<SkinTypeId> skins) {
        for (const SkinTypeId skin : skins) {
            offer.offered.push_back(configs.service.GetSkinConfig(skin));
        }
    }
    // The skin shown at each of the next `seconds`, half a second into each.
    std::vector<SkinTypeId> ShownEachSecond(int seconds) {
        std::vector<SkinTypeId> shown;
        // The half-second lead puts the samples at 0.5, 1.5 and 2.5 seconds, midway between
        // changes that fall on whole seconds. The clock also runs on after the last sample, so
        // three samples end at 3.5 seconds.
        scene.Run(0.5F);
        for (int i = 0; i < seconds; ++i) {
            // A hidden widget is recorded as Unknown, whatever skin it last showed.
            shown.push_back(widget->gameObject()->ActiveSelf() ? widget->ShownSkin()
                                                               : SkinTypeId::Unknown);
            scene.Run(1.0F);
        }
        return shown;
    }

    config_test::ServiceRig configs;
    std::unique_ptr<engine::DiContainer> scope;
    ListedOffer offer;
    NoPass pass;
    test_support::QuietAnalytics analytics;
    PreviewPool pool;
    SkinsOfferWidget* widget = nullptr;
};

using Skins = std::vector<SkinTypeId>;

TEST_F(SkinsOfferWidgetTest, TwoOfferedSkinsTakeTurnsAndOneOfferedSkinStays) {
    Offer({SkinTypeId::Swimsuit, SkinTypeId::Cowboy});
    widget->OnDialogOpen();
    EXPECT_EQ(ShownEachSecond(3),
              (Skins{SkinTypeId::Swimsuit, SkinTypeId::Cowboy, SkinTypeId::Swimsuit}));
    // Compared with the skin shown now, not the last one sampled, because the clock has moved a
    // further second since then.
    EXPECT_EQ(widget->nameText.Get()->GetText(),
              configs.service.GetSkinConfig(widget->ShownSkin())->displayName);
    EXPECT_EQ(widget->SkinPreviews().size(), 2u);

    widget->OnDialogClose();
    EXPECT_EQ(pool.returned, 2);
    // Removes Cowboy, the last entry, leaving Swimsuit alone; its cycle then leads back to itself.
    offer.offered.pop_back();
    widget->OnDialogOpen();
    EXPECT_EQ(ShownEachSecond(3),
              (Skins{SkinTypeId::Swimsuit, SkinTypeId::Swimsuit, SkinTypeId::Swimsuit}));
    EXPECT_EQ(offer.refreshes, 2) << "each opening rebuilds the offer";
}

// Toxic's turn is not left blank: Cowboy follows Swimsuit directly, and the gap is reported as an
// error in the log. The widget is then reopened twice, once with display refused and once with
// nothing to offer, and is hidden both times.
TEST_F(SkinsOfferWidgetTest, ASkinWithoutPreviewIsSkippedAndTheOfferHidesWhenItMayNotShow) {
    Offer({SkinTypeId::Swimsuit, SkinTypeId::Toxic, SkinTypeId::Cowboy});
    pool.missing = {SkinTypeId::Toxic};
    // Created before the dialog opens, since the error is expected during what follows.
    engine::LogCapture log;
    widget->OnDialogOpen();
    EXPECT_EQ(ShownEachSecond(3),
              (Skins{SkinTypeId::Swimsuit, SkinTypeId::Cowboy, SkinTypeId::Swimsuit}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No preview of skin Toxic"));

    widget->OnDialogClose();
    offer.displayable = false;  // another day, say
    widget->OnDialogOpen();
    EXPECT_EQ(ShownEachSecond(1), (Skins{SkinTypeId::Unknown}));

    widget->OnDialogClose();
    offer.offered.clear();
    widget->OnDialogOpen();
    EXPECT_EQ(ShownEachSecond(1), (Skins{SkinTypeId::Unknown}));
    EXPECT_TRUE(widget->SkinPreviews().empty()) << "none is kept after going back to the pool";
}

// Left running, the cycle would stand at Cowboy after 3.5 seconds, so finding Swimsuit shows that
// it stopped while hidden. Activating the object again does not restart it; that takes another
// OnDialogOpen.
TEST_F(SkinsOfferWidgetTest, HidingTheOfferStopsTheCycling) {
    Offer({SkinTypeId::Swimsuit, SkinTypeId::Cowboy});
    widget->OnDialogOpen();
    scene.Run(0.5F);
    widget->gameObject()->SetActive(false);
    scene.Run(3.0F);
    widget->gameObject()->SetActive(true);
    EXPECT_EQ(widget->ShownSkin(), SkinTypeId::Swimsuit);
    scene.Run(1.5F);
    EXPECT_EQ(widget->ShownSkin(), SkinTypeId::Swimsuit) << "no cycling until the shop opens again";
}

}  // namespace
}  // namespace game
