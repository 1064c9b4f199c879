#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/ConverterConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/EconomyPooledWidgets.h"
#include "economy/ui/CourierDialog.h"
#include "economy/ui/CourierResourceConverterWidget.h"
#include "economy/ui/CourierUnlockedInfoWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "support/FakeLocalization.h"
#include "support/FakeSceneService.h"
#include "support/ManualCoroutineRunner.h"
#include "support/NullUiPool.h"
#include "tests/economy/converters/ConverterRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::converters_test::courier_dialog_test {
namespace {

struct NoFlights : ISpriteFlight {
    void Show(SpriteFlightData) override {}
};

bool Shown(const engine::GameObject* object) {
    return object->ActiveInHierarchy();
}
bool Shown(const engine::Component* part) {
    return Shown(part->gameObject());
}

// Cards built as their templates lay them out, handed out by address.
class CardPool final : public test_support::NullUiPool {
public:
    CardPool(engine::UiTestScene& scene, ConverterRig& rig, test_support::FakeLocalization& texts,
             ISpriteFlight& flights, ICoroutineRunner& runner)
        : scene_(scene), rig_(rig), texts_(texts), flights_(flights), runner_(runner) {}

    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        taken.push_back(path);
        if (path.find("ConverterItemWidget") != std::string::npos) {
            return Taken::FromResult(&ResourceCard());
        }
        engine::RectTransform& rect = scene_.AddRect("ProduceCard");
        auto* card = rect.gameObject()->AddComponent<CourierProduceConverterWidget>();
        card->ConstructCard(runner_);
        return Taken::FromResult(card);
    }

    CourierResourceConverterWidget& ResourceCard() {
        engine::RectTransform& root = scene_.AddRect("ResourceCard");
        root.gameObject()->SetActive(false);
        auto* card = root.gameObject()->AddComponent<CourierResourceConverterWidget>();
        card->highlighterGlow = scene_.AddRect("Glow", &root).gameObject();
        card->highlighterGlow->SetActive(false);
        card->headerText = Text("Header", root);
        card->buttons = scene_.AddRect("Buttons", &root).gameObject();
        card->activeButton = AddButton("Craft", root);
        card->disabledButton = AddButton("Disabled", root);
        card->claimButton = AddButton("Claim", root);
        card->skipButton = AddButton("Skip", root);
        card->splitTestSkipButton = AddButton("SplitSkip", root);
        card->splitTestCancelButton = AddButton("SplitCancel", root);
        card->tooManyHeader = scene_.AddRect("TooMany", &root).gameObject();
        card->tooManyHeader->SetActive(false);
        engine::RectTransform& idle = scene_.AddRect("Active", &root);
        card->activeWidget = idle.gameObject();
        card->convertFromAmount = Text("From", idle);
        card->convertToAmount = Text("To", idle);
        card->slider = scene_.AddRect("Slider", &idle).gameObject()->AddComponent<engine::Slider>();
        card->notEnoughtResourceButton = AddButton("NotEnough", idle);
        engine::RectTransform& running = scene_.AddRect("Progress", &root);
        card->progressWidget = running.gameObject();
        card->producedText = Text("Produced", running);
        card->timeLeftText = Text("TimeLeft", running);
        card->fillBar =
            scene_.AddRect("Fill", &running).gameObject()->AddComponent<engine::Image>();
        root.gameObject()->SetActive(true);
        card->ConstructCard(runner_);
        card->Construct(*rig_.facade, rig_.inventory, rig_.configs.service, texts_, flights_);
        return *card;
    }

    std::vector<std::string> taken;

private:
    engine::Text* Text(const std::string& name, engine::RectTransform& parent) {
        return scene_.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    Button* AddButton(const std::string& name, engine::RectTransform& parent) {
        return scene_.AddRect(name, &parent).gameObject()->AddComponent<Button>();
    }

    engine::UiTestScene& scene_;
    ConverterRig& rig_;
    test_support::FakeLocalization& texts_;
    ISpriteFlight& flights_;
    ICoroutineRunner& runner_;
};

class CourierDialogTest : public ::testing::Test {
protected:
    CourierDialogTest() { rig.Scene(); }

    CourierDialog& Dialog() {
        engine::RectTransform& root = scene.AddRect("CourierDialog");
        auto* dialog = root.gameObject()->AddComponent<CourierDialog>();
        dialog->content = &scene.AddRect("Content", &root);
        engine::RectTransform& info = scene.AddRect("UnlockedInfo", &root);
        dialog->unlockedInfoWidget = info.gameObject()->AddComponent<CourierUnlockedInfoWidget>();
        dialog->unlockedInfoWidget->ConstructInfo(scenes, rig.checkpoints);
        info.gameObject()->SetActive(false);
        dialog->ConstructCourier(*rig.facade, pool, runner);
        root.gameObject()->SetActive(false);
        ui.Register(*dialog);
        return *dialog;
    }

    // A wood card over the sawmill, its batch chosen with the input held.
    CourierResourceConverterWidget& WoodCard() {
        CourierResourceConverterWidget& card = pool.ResourceCard();
        card.Init(rig.Wood());
        return card;
    }

    void StartWood() {
        rig.Hold("Wood", 400);
        rig.Wood().Convert(0.5F);
        ASSERT_TRUE(rig.Wood().InProgress());
    }

    ConverterRig rig;
    engine::UiTestScene scene;
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeSceneService scenes;
    test_support::FakeLocalization texts;
    test_support::ManualCoroutineRunner runner;
    NoFlights flights;
    CardPool pool{scene, rig, texts, flights, runner};
};

// Automatized producers and locked converters get no card; each opening shows the cards one
// after another, then the info panel until it is closed once.
TEST_F(CourierDialogTest, ListsTheUnlockedManualConvertersAndOpensThemInTurn) {
    std::vector<std::string> expected;
    for (IConverter* converter : rig.facade->Converters()) {
        const auto* produce = dynamic_cast<const ProduceConverterConfig*>(&converter->Config());
        if (converter->IsUnlocked() && (produce == nullptr || !produce->isAutomatized)) {
            expected.push_back(converter->Config().Identifier());
        }
    }
    ASSERT_FALSE(rig.Gas().IsUnlocked() &&
                 !dynamic_cast<const ProduceConverterConfig&>(rig.Gas().Config()).isAutomatized)
        << "the shipped gas refinery runs by itself";

    CourierDialog& dialog = Dialog();
    ASSERT_EQ(dialog.ConverterWidgets().size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(dialog.ConverterWidgets()[k]->CardConfig()->Identifier(), expected[k]);
    }

    runner.delays.clear();
    dialog.Open();
    ASSERT_EQ(runner.delays.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_NEAR(runner.delays[k].duration, 0.06F * static_cast<float>(k), 1e-6F);
        EXPECT_FALSE(dialog.ConverterWidgets()[k]->gameObject()->ActiveSelf()) << "not yet";
    }
    runner.RunDelays();
    for (const auto& card : dialog.ConverterWidgets()) {
        EXPECT_TRUE(card->gameObject()->ActiveSelf());
    }
    EXPECT_TRUE(dialog.unlockedInfoWidget->gameObject()->ActiveSelf());
    EXPECT_FALSE(dialog.IsActive() && dialog.ConverterWidgets().empty());
}

TEST_F(CourierDialogTest, AHighlightWaitsForTheScrollAndLightsOnlyItsCard) {
    CourierDialog& dialog = Dialog();
    ASSERT_FALSE(dialog.ConverterWidgets().empty());
    CourierConverterWidget* wood = nullptr;
    for (const auto& card : dialog.ConverterWidgets()) {
        if (card->CardConfig() == &rig.Wood().Config()) {
            wood = card.Get();
        }
    }
    ASSERT_NE(wood, nullptr);
    runner.delays.clear();

    ResourceConverterConfig unlisted;
    dialog.HighlightConverter(unlisted);
    runner.RunNextFrame();
    EXPECT_TRUE(runner.delays.empty()) << "no card, nothing happens";

    dialog.HighlightConverter(rig.Wood().Config());
    EXPECT_TRUE(runner.delays.empty()) << "not before the next frame";
    runner.RunNextFrame();
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.7F);
    runner.RunDelays();
    EXPECT_TRUE(wood->highlighterGlow->ActiveSelf());
}

TEST_F(CourierDialogTest, ShortOfTheInputTheCardLocksItsBatch) {
    rig.Hold("Wood", 0);
    CourierResourceConverterWidget& card = WoodCard();
    EXPECT_FALSE(card.slider->interactable);
    EXPECT_TRUE(Shown(card.notEnoughtResourceButton.Get()));
    EXPECT_TRUE(Shown(card.disabledButton.Get()));
    EXPECT_FALSE(Shown(card.activeButton.Get()));

    rig.Hold("Wood", 400);
    card.UpdateView();
    EXPECT_TRUE(card.slider->interactable);
    EXPECT_TRUE(Shown(card.activeButton.Get()));
    EXPECT_FALSE(Shown(card.disabledButton.Get()));
    EXPECT_FALSE(Shown(card.notEnoughtResourceButton.Get()));
}

// A running batch offers skip, or skip and cancel where the remote switch allows cancelling.
TEST_F(CourierDialogTest, ARunningBatchOffersSkipOrSplitSkipAndCancel) {
    struct Case {
        bool enableCancel;
        bool skip, splitSkip, splitCancel;
    };
    for (const Case& c : {Case{false, true, false, false}, Case{true, false, true, true}}) {
        rig.configs.service.RemoteGameConfig().enableCancelInConverters = c.enableCancel;
        rig.Hold("Wood", 400);
        CourierResourceConverterWidget& card = WoodCard();
        card.activeButton->ForceClick();  // no courier dialog above: nothing starts
        ASSERT_FALSE(rig.Wood().InProgress());
        rig.Wood().Convert(0.5F);
        card.UpdateView();
        EXPECT_FALSE(Shown(card.activeWidget.Get()));
        EXPECT_EQ(Shown(card.skipButton.Get()), c.skip) << c.enableCancel;
        EXPECT_EQ(Shown(card.splitTestSkipButton.Get()), c.splitSkip) << c.enableCancel;
        EXPECT_EQ(Shown(card.splitTestCancelButton.Get()), c.splitCancel) << c.enableCancel;
        EXPECT_FALSE(Shown(card.claimButton.Get()));
        rig.Wood().Cancel();
    }
}

TEST_F(CourierDialogTest, AFinishedBatchReadsCompletedInGreenAndFliesOncePerClaim) {
    CourierResourceConverterWidget& card = WoodCard();
    StartWood();
    card.UpdateView();
    rig.Advance(24 * 3600);
    scene.Run(0.05F);
    EXPECT_EQ(card.timeLeftText->GetText(), "COMPLETED");
    const engine::Color green = card.fillBar->GetColor();
    EXPECT_FLOAT_EQ(green.r, 0.27F);
    EXPECT_FLOAT_EQ(green.g, 0.99F);
    EXPECT_FLOAT_EQ(green.b, 0.18F);
    ASSERT_TRUE(Shown(card.claimButton.Get()));

    runner.delays.clear();
    card.claimButton->ForceClick();
    EXPECT_FALSE(rig.Wood().InProgress());
    EXPECT_EQ(runner.delays.size(), 1U) << "one flight per claim";
    EXPECT_TRUE(Shown(card.activeWidget.Get())) << "idle again";
}

TEST_F(CourierDialogTest, ACancelFliesWhatWasMadeAndNothingBeforeTheFirstUnit) {
    CourierResourceConverterWidget& card = WoodCard();
    StartWood();
    runner.delays.clear();
    rig.Wood().Cancel();
    EXPECT_TRUE(runner.delays.empty()) << "nothing made yet";

    StartWood();
    rig.Advance(1);
    ASSERT_GE(rig.Wood().GetProducedAmount(), 1);
    rig.Wood().Cancel();
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.15F);
    EXPECT_TRUE(Shown(card.activeWidget.Get())) << "refreshed";
}

// The warning follows the slider only once it has rested for 75 ms.
TEST_F(CourierDialogTest, TheTooManyWarningWaitsForTheSliderToRest) {
    rig.Hold("Wood", 400);
    rig.info.needed = 1000;
    CourierResourceConverterWidget& card = WoodCard();
    scene.Run(0.2F);
    ASSERT_FALSE(card.TooManyResourcesWarningShown());
    const int output = rig.Wood().GetConversionToAmount(rig.Wood().GetConversionFromAmount(1.0F));
    rig.info.needed = output - 1;
    card.slider->SetValue(1.0F);
    scene.Run(0.05F);
    EXPECT_FALSE(card.TooManyResourcesWarningShown()) << "not before 75 ms";
    scene.Run(0.05F);
    EXPECT_TRUE(card.TooManyResourcesWarningShown());
}

}  // namespace
}  // namespace game::converters_test::courier_dialog_test
