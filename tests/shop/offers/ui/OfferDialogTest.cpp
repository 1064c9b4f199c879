/*
 * Drives an offer dialog of type Radio from opening to closing and checks what that does to the
 * clock, the HUD, the message and the offer panel. The fixture binds its doubles in a child
 * container, builds it, then makes the HUD and the dialog, because both are injected from that
 * container. A purchase runs from the buy button to the store double, waits there for Answer and
 * comes back through the button's callback to OnPurchase. The clock's flag and resume count are
 * what most pause checks read afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scenefile/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/contracts/shop/IExpandableOfferButton.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "shop/offers/ui/OfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/shop/offers/ui/OfferUiRig.h"
#include "tests/support/FakeTimeService.h"
#include "tests/support/NoAssets.h"
#include "ui/core/Button.h"
#include "ui/hud/ExpandableElementButton.h"
#include "ui/hud/ExpandableOfferWidget.h"
#include "ui/hud/GameplayDialog.h"

namespace game::offers_ui_test {
namespace offer_dialog {

// The radio offer: the shipped records mark it expandable.
class RadioOfferDialog final : public OfferDialog {
public:
    OfferTypeId OfferType() const override { return OfferTypeId::Radio; }
};

// A clock whose pause the dialogs switch.
class PausingTime final : public test_support::FakeTimeService {
public:
    bool GameIsPaused() const override { return paused; }
    // Both switches take effect at once: the duration and the callback are ignored, so a caller
    // that waits for the callback would wait forever here.
    void PauseGame(float, std::function<void()>) override { paused = true; }
    void ResumeGame(float, std::function<void()>) override {
        paused = false;
        ++resumes;
    }
    bool paused = false;
    // Counts calls to ResumeGame, which the flag alone cannot show: resuming a running clock
    // leaves `paused` false as before.
    int resumes = 0;
};

class NoOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId) override {}
};

class NoTutorial final : public ITutorialEvents {
public:
    engine::Event<>& OnTutorialCompleted() override { return completed; }
    engine::Event<> completed;
};

class PanelEntry final : public ExpandableElementButton, public IExpandableOfferButton {
public:
    void Setup(OfferTypeId) override {}
    void SetAsFirstElement() override { SetOrder(-1000); }
    engine::GameObject* VisualObject() const override { return nullptr; }
};

// Every entry template loads; its copies are counted entries.
class EntryAssets final : public test_support::NoAssets {
public:
    explicit EntryAssets(engine::UiTestScene& scene) : scene_(scene) {}
    // Answers any key with an empty template in a task that is already complete, so no real asset
    // is needed. The type is filled in beside the object, since the asset holds the object
    // untyped.
    engine::Task<engine::LoadedAsset> LoadUntypedAsync(std::string key, std::string,
                                                       engine::CancellationToken) override {
        engine::LoadedAsset asset;
        asset.object = std::make_shared<engine::Template>(key, std::vector<engine::NodeSpec>{});
        asset.type = typeid(engine::Template);
        return engine::Task<engine::LoadedAsset>::FromResult(std::move(asset));
    }
    // Ignores the template and builds a real entry under the requested parent. A parent that is
    // not a RectTransform becomes null in the cast. `made` then tells how many entries the panel
    // asked for.
    engine::GameObject* InstantiateCopy(const engine::Template&,
                                        const Placement& placement) override {
        engine::RectTransform& rect =
            scene_.AddRect("Entry", dynamic_cast<engine::RectTransform*>(placement.parent));
        rect.gameObject()->AddComponent<PanelEntry>();
        ++made;
        return rect.gameObject();
    }
    int made = 0;

private:
    engine::UiTestScene& scene_;
};

// A radio offer dialog over a HUD with its offer panel.
class OfferDialogTest : public OfferUiFixture {
protected:
    // The order matters: the configs are loaded before they are handed out, the bindings come
    // before Build, and the HUD and the dialog come after it because they are injected through
    // hudScope. The child container is made from the base fixture's scope, which is where the
    // store is bound.
    OfferDialogTest() : assets(scene), hudScope(scope->CreateSubContainer()) {
        configs.service.Load();
        hudScope->Bind<ITimeService>().To<PausingTime>().FromInstance(time);
        hudScope->Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        hudScope->Bind<IAssets>().To<EntryAssets>().FromInstance(assets);
        hudScope->Bind<IOfferFacade>().To<NoOffers>().FromInstance(offers);
        hudScope->Bind<ITutorialEvents>().To<NoTutorial>().FromInstance(tutorial);
        hudScope->Build();
        MakeHud();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("RadioOfferDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<RadioOfferDialog>();
        dialog->secondaryCloseButton =
            scene.AddRect("Later", &rect).gameObject()->AddComponent<Button>();
        buy = scene.AddRect("Buy", &rect).gameObject()->AddComponent<OfferPurchaseButton>();
        // Runs once the close and buy buttons hang under the dialog, so this one call serves the
        // buy button too; nothing else injects it.
        hudScope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        // Each test starts from a closed dialog and opens it itself.
        rect.gameObject()->SetActive(false);
        // The button reports to the dialog only through this callback, so a store answer reaches
        // OnPurchase by way of the button. The empty last argument means there is no handler for
        // an unavailable click.
        buy->Setup(Product(StoreProductTypeId::Radio, PaymentTypeId::Cash, false, 0.0F),
                   [this](PurchaseResult result) { dialog->OnPurchase(result); }, {});
    }

    // Builds the HUD with its canvas group, whose alpha tells whether the HUD is hidden, and the
    // panel that receives the entry of a closed offer. Only the panel's object is injected here.
    // hudScope must already be built.
    void MakeHud() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("GameplayDialog");
        hud = root.gameObject()->AddComponent<GameplayDialog>();
        hud->canvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform& rect = scene.AddRect("OfferPanel", &root);
        panel = rect.gameObject()->AddComponent<ExpandableOfferWidget>();
        panel->widgetRect = &rect;
        panel->content = &scene.AddRect("Content", &rect);
        hud->expandableOfferWidget = panel;
        hudScope->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*hud);
    }

    float HudAlpha() const { return hud->canvasGroup->Alpha(); }

    config_test::ServiceRig configs;
    PausingTime time;
    EntryAssets assets;
    NoOffers offers;
    NoTutorial tutorial;
    // Declared after the doubles bound into it, so it is destroyed before them and does not
    // outlive the instances it refers to.
    std::unique_ptr<engine::DiContainer> hudScope;
    GameplayDialog* hud = nullptr;
    ExpandableOfferWidget* panel = nullptr;
    RadioOfferDialog* dialog = nullptr;
    OfferPurchaseButton* buy = nullptr;
};

TEST_F(OfferDialogTest, OpenedInPlayItPausesHidesTheHudAndGivesBothBackOnClose) {
    dialog->Open();
    EXPECT_TRUE(time.paused);
    EXPECT_EQ(HudAlpha(), 0.0F);
    dialog->Close();
    EXPECT_FALSE(time.paused);
    EXPECT_EQ(HudAlpha(), 1.0F);
}

// The dialog must give back only a pause it made itself. The clock is stopped beforehand, so
// closing must leave it stopped with no resume counted, while the HUD is restored regardless.
TEST_F(OfferDialogTest, OpenedOverAPausedGameItLeavesTheGamePaused) {
    time.paused = true;
    dialog->Open();
    dialog->Close();
    EXPECT_TRUE(time.paused);
    EXPECT_EQ(time.resumes, 0);
    EXPECT_EQ(HudAlpha(), 1.0F) << "the HUD comes back all the same";

    // The second round runs on the same dialog: had it kept the first round's finding that the
    // game was already paused, the clock would stay stopped after this close.
    time.paused = false;
    dialog->Open();
    dialog->Close();
    EXPECT_FALSE(time.paused) << "each opening looks at the clock anew";
}

// Opens and closes the same dialog twice through its second button, with a scene step before each
// check. The first close adds the entry for Radio; the second finds it there, so one copy is made
// and the panel holds one button.
TEST_F(OfferDialogTest, ClosingTwiceGivesTheExpandableOfferOneHudEntry) {
    for (int showing = 0; showing < 2; ++showing) {
        dialog->Open();
        dialog->secondaryCloseButton->ForceClick();
        scene.Step();
        EXPECT_FALSE(dialog->IsActive()) << "the second close button closes";
    }
    EXPECT_EQ(assets.made, 1);
    EXPECT_EQ(panel->OfferButtons().size(), 1U);
    EXPECT_TRUE(panel->OfferButtons().contains(OfferTypeId::Radio));
}

TEST_F(OfferDialogTest, ASuccessfulPurchaseClosesAndAFailedOneKeepsItOpenWithItsMessage) {
    dialog->Open();
    buy->ClickPerformed();
    store.Answer(PurchaseResult::NetworkError);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(Message(), "AD_NOT_READY");

    // Clears the failure text by hand, so the empty message expected below can only mean that the
    // success showed none.
    HideMessage();
    // A new click is needed before the next answer: Answer calls the newest callback, and without
    // this click it would be the failed purchase's again.
    buy->ClickPerformed();
    store.Answer(PurchaseResult::Success);
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Message(), "");
    EXPECT_FALSE(time.paused);
}

// The resume count is the evidence here. The first close resumes the clock once; if the click on
// the closed dialog ran the close again and resumed once more, the count would be 2 although
// `paused` would still read false.
TEST_F(OfferDialogTest, TheSecondCloseButtonIsLetGoOnClose) {
    dialog->Open();
    dialog->Close();
    dialog->secondaryCloseButton->ForceClick();
    EXPECT_EQ(time.resumes, 1) << "a closed dialog does not close again";
}

}  // namespace offer_dialog
}  // namespace game::offers_ui_test
