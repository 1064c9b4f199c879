/*
 * Drives the piggy-bank carousel through its step buttons, from opening to a click while hidden.
 * The fixture lays out two cards and gives the view its states and sounds. Each test step then
 * clicks, runs frames and compares the nearest card and the number of sounds played so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/states/IStatesFactory.h"
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::nests_test {
namespace piggy_carousel {

class ContainerStates final : public IStatesFactory {
public:
    explicit ContainerStates(engine::DiContainer& container) : container_(container) {}

protected:
    // States are created through the fixture's own container, so they get the services registered
    // there.
    engine::IInstantiator& CurrentInstantiator() override { return container_.Instantiator(); }

private:
    engine::DiContainer& container_;
};

// Two bank cards of 160 with spacing 40 in the offer's carousel, with its step buttons.
class PiggyBankCarousel : public game::testing::UiFixture {
protected:
    PiggyBankCarousel() {
        engine::RectTransform& scroll = scene.AddRect("Carousel");
        scroll.SetSizeDelta({900.0F, 200.0F});
        engine::RectTransform& contentRect = scene.AddRect("Content", &scroll);
        contentRect.SetSizeDelta({160.0F, 160.0F});
        // Held to the end of the constructor, so the view wakes with its layout, buttons, services
        // and both cards in place.
        const auto dormant = scene.GetWorld().Dormant();
        auto* layout = contentRect.gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
        engine::HorizontalOrVerticalLayoutGroup::Settings settings;
        settings.spacing = 40.0F;
        // Without forced expansion the cards keep their 160 width, which puts their centres 160 +
        // 40 = 200 apart.
        settings.childForceExpandWidth = false;
        settings.childForceExpandHeight = false;
        layout->SetSettings(settings);
        view = scroll.gameObject()->AddComponent<ZombieNestsPiggyBankSnapScrollView>();
        view->scrollRect = scroll.gameObject()->AddComponent<engine::ScrollRect>();
        view->content = &contentRect;
        view->layoutGroup = layout;
        view->scrollSound = "PiggyScroll";
        view->previousButton = scene.AddRect("Previous").gameObject()->AddComponent<Button>();
        view->nextButton = scene.AddRect("Next").gameObject()->AddComponent<Button>();
        // The view gets its states and sounds before the cards are added.
        view->Construct(states);
        view->ConstructSounds(sounds);
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform& card = scene.AddRect("Bank " + std::to_string(i + 1));
            card.SetSizeDelta({160.0F, 160.0F});
            view->Add(*card.gameObject()->AddComponent<SnapScrollWidget>());
        }
    }
    // The engine's time is static, so what this test advanced would otherwise carry over into the
    // next.
    ~PiggyBankCarousel() override { engine::Time::ResetForTests(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step();
        }
    }

    ContainerStates states{container};
    ZombieNestsPiggyBankSnapScrollView* view = nullptr;
};

// Next and previous glide between the banks; the opening card and each change sound once.
TEST_F(PiggyBankCarousel, ItsButtonsStepBetweenTheBanksAndEachChangeSounds) {
    // The card index here counts from 0, while ClosestElementNumber counts from 1, so index 0
    // reads as 1.
    view->Setup(0).Forget();
    Frames(2);
    ASSERT_EQ(view->ClosestElementNumber(), 1);
    EXPECT_EQ(sounds.Plays("PiggyScroll"), 1) << "the opening card is announced";

    view->nextButton.Get()->ForceClick();
    // Gives the glide 40 frames to finish. A shorter run could read the nearest card before it
    // settles.
    Frames(40);
    EXPECT_EQ(view->ClosestElementNumber(), 2);
    EXPECT_EQ(sounds.Plays("PiggyScroll"), 2);

    view->previousButton.Get()->ForceClick();
    Frames(40);
    EXPECT_EQ(view->ClosestElementNumber(), 1);
    // The count runs over the whole test: the opening, the step forward and the step back make
    // three.
    EXPECT_EQ(sounds.Plays("PiggyScroll"), 3);

    view->gameObject()->SetActive(false);
    view->nextButton.Get()->ForceClick();
    view->gameObject()->SetActive(true);
    // The frames run after the view is shown again, so a click that had merely been put off would
    // show up as card 2.
    Frames(40);
    EXPECT_EQ(view->ClosestElementNumber(), 1) << "a hidden carousel's buttons do nothing";
}

}  // namespace piggy_carousel
}  // namespace game::nests_test
