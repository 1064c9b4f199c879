/*
 * Builds a produce card by hand over real converters from the rig and checks its texts, bar colour
 * and claim button, then clicks the button and checks the stock. Production is driven by the start
 * time in the converter's record, so a test sets stock and record first and builds the card
 * afterwards, since its texts are checked straight after Init. Waits go to a manual runner that
 * keeps their durations, which lets a test see that a claim asked for one without any time
 * passing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/ui/CourierProduceConverterWidget.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "support/FakeLocalization.h"
#include "support/ManualCoroutineRunner.h"
#include "tests/economy/converters/ConverterRig.h"
#include "ui/controls/ClaimButton.h"
#include "ui/controls/ProgressBar.h"

namespace game::converters_test {
namespace {

// Satisfies the card's need for a flight service and drops the request, so the tests look at the
// recorded wait and not at sprites.
struct NoFlights : ISpriteFlight {
    void Show(SpriteFlightData) override {}
};

// The producer's card as its template lays it out, over the shipped oil extractor.
class CourierProduceCardTest : public ::testing::Test {
protected:
    static constexpr engine::Color kBlue{0.2F, 0.6F, 1.0F, 1.0F};

    CourierProduceCardTest() {
        rig.Scene();
        texts.texts = {{"COMPLETED", "Done!"}};
    }

    engine::Text* AddText(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }

    // Each call adds another complete card to the same scene, sharing the fixture's texts, flights
    // and runner.
    CourierProduceConverterWidget& Card(IConverter& converter) {
        engine::RectTransform& root = scene.AddRect("ProduceCard");
        // Inactive while the fields and services are filled in, so whatever runs on activation
        // finds them set. Init comes last, once the card is active.
        root.gameObject()->SetActive(false);
        auto* card = root.gameObject()->AddComponent<CourierProduceConverterWidget>();
        card->headerText = AddText("Header", root);
        engine::RectTransform& claimRect = scene.AddRect("Claim", &root);
        auto* claim = claimRect.gameObject()->AddComponent<ClaimButton>();
        claim->activeState = &scene.AddRect("Active", &claimRect);
        claim->disabledState = &scene.AddRect("Disabled", &claimRect);
        claim->claimState = &scene.AddRect("Claim", &claimRect);
        claim->skipState = &scene.AddRect("Skip", &claimRect);
        card->claimButton = claim;
        card->producedText = AddText("Produced", root);
        card->timeLeftText = AddText("TimeLeft", root);
        card->fillBar = scene.AddRect("Fill", &root).gameObject()->AddComponent<engine::Image>();
        // Set before Init because the card has to come back to this colour after a claim. It must
        // differ from kFinishedColor, or the colour checks would prove nothing.
        card->fillBar->SetColor(kBlue);
        card->ConstructCard(runner);
        card->Construct(texts, flights);
        root.gameObject()->SetActive(true);
        card->Init(converter);
        return *card;
    }

    ConverterRig rig;
    engine::UiTestScene scene;
    test_support::FakeLocalization texts;
    test_support::ManualCoroutineRunner runner;
    NoFlights flights;
};

// Full, the card reads the localized "COMPLETED" on green and claims all ten; the claim empties
// it back to its own bar colour and flies the oil after the short wait.
TEST_F(CourierProduceCardTest, AFullProducerReadsCompletedAndClaimsEverything) {
    rig.Hold("CrudeOil", 0);
    // Three hours is 10800 seconds of production, which has to be long enough to fill all ten
    // units.
    rig.Record("CrudeOil")->startTimeUnix = rig.Now() - 3 * 3600;
    CourierProduceConverterWidget& card = Card(rig.Oil());

    EXPECT_EQ(card.producedText->GetText(), "10/10");
    EXPECT_EQ(card.timeLeftText->GetText(), "Done!");
    EXPECT_EQ(card.fillBar->GetColor(), CourierProduceConverterWidget::kFinishedColor);
    EXPECT_EQ(card.claimButton->CurrentState(), ClaimState::Claim);

    card.claimButton->ForceClick();

    EXPECT_EQ(rig.Held("CrudeOil"), 10);
    EXPECT_EQ(card.producedText->GetText(), "0/10");
    // Only the change is checked, since the remaining time is running text.
    EXPECT_NE(card.timeLeftText->GetText(), "Done!");
    EXPECT_EQ(card.fillBar->GetColor(), kBlue);
    EXPECT_EQ(card.claimButton->CurrentState(), ClaimState::Disabled);
    ASSERT_EQ(runner.delays.size(), 1U);
    EXPECT_FLOAT_EQ(runner.delays[0].duration, 0.15F);
}

// Nothing made yet: no claim, and a tap on the disabled face claims nothing. Handed a converter
// of another kind, the card stays empty rather than reading it as a producer.
TEST_F(CourierProduceCardTest, BeforeTheFirstUnitOrForAnotherKindNothingIsClaimed) {
    rig.Hold("CrudeOil", 0);
    // No time has passed since the start, so the count is 0 of 10.
    rig.Record("CrudeOil")->startTimeUnix = rig.Now();
    CourierProduceConverterWidget& card = Card(rig.Oil());
    EXPECT_EQ(card.producedText->GetText(), "0/10");
    EXPECT_EQ(card.claimButton->CurrentState(), ClaimState::Disabled);
    card.claimButton->ForceClick();
    EXPECT_EQ(rig.Held("CrudeOil"), 0);
    EXPECT_TRUE(runner.delays.empty());

    // The second card uses the same runner, so the last check for no delays covers both cards.
    CourierProduceConverterWidget& other = Card(rig.Wood());
    EXPECT_EQ(other.producedText->GetText(), "");
    other.claimButton->ForceClick();
    EXPECT_TRUE(runner.delays.empty());
}

}  // namespace
}  // namespace game::converters_test
