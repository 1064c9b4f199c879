/*
 * Checks the texts and icons of four buttons that offer resources or a skip for gems. Three of
 * them are run through the same amounts to pin where the short number form begins, and the fourth
 * is set up with and without its text fields. Buttons, texts and icons are separate objects in one
 * world, joined only by the fields that each test assigns before calling Setup.
 */
#include <gtest/gtest.h>

#include <memory>

#include "economy/ui/ResourceOfferButtons.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/FakeLocalization.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

// The buttons that offer resources or skips, each over its own texts and icon.
class ResourceOfferButtonsTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so the buttons go while the localization and the
    // sprite they were given still exist.
    ~ResourceOfferButtonsTest() override { test_support::DestroyAllObjects(world); }

    engine::Text* NewText() { return world.CreateGameObject("Text")->AddComponent<engine::Text>(); }
    engine::Image* NewImage() {
        return world.CreateGameObject("Icon")->AddComponent<engine::Image>();
    }
    template <typename T>
    T* NewButton() {
        return world.CreateGameObject("Button")->AddComponent<T>();
    }

    engine::World world;
    test_support::FakeLocalization localization;
    std::shared_ptr<const engine::Sprite> sprite = std::make_shared<engine::Sprite>();
};

TEST_F(ResourceOfferButtonsTest, AmountsShowPlainBelowTenThousandAndShortFromThere) {
    struct Case {
        int amount;
        const char* reward;
        const char* gems;
    };
    // 9999 is the last amount written in full; 10000 becomes 10.0K and 12345 becomes 12.3K, with
    // one decimal. The reward side carries a plus sign and the gem side does not.
    const Case cases[] = {
        {9999, "+9999", "9999"}, {10000, "+10.0K", "10.0K"}, {12345, "+12.3K", "12.3K"}};
    auto* more = NewButton<GetMoreResourcesButton>();
    more->rewardResourceAmountText = NewText();
    more->rewardResourceIcon = NewImage();
    auto* tool = NewButton<SkipToolUpgradeWithGemsButton>();
    tool->rewardResourceAmountText = NewText();
    tool->gemsResourceAmountText = NewText();
    auto* skip = NewButton<SkipWithGemsButton>();
    skip->gemsResourceAmountText = NewText();
    for (const Case& c : cases) {
        // Adds the amount to any failure message, since the three cases share the same checks.
        SCOPED_TRACE(c.amount);
        more->Setup(sprite, c.amount);
        tool->Setup(sprite, c.amount, c.amount);
        skip->Setup(c.amount);
        EXPECT_EQ(more->rewardResourceAmountText->GetText(), c.reward);
        EXPECT_EQ(tool->rewardResourceAmountText->GetText(), c.reward);
        EXPECT_EQ(tool->gemsResourceAmountText->GetText(), c.gems);
        EXPECT_EQ(skip->gemsResourceAmountText->GetText(), c.gems);
    }
    EXPECT_EQ(more->rewardResourceIcon->GetSprite(), sprite);
}

TEST_F(ResourceOfferButtonsTest,
       TheMissingResourceLineIsLocalizedOnlyWhenGivenAndItsFieldsAreOptional) {
    // The text differs from its key, so seeing it on the button shows that the key was looked up
    // and not just copied.
    localization.texts["GET_WOOD"] = "Get wood";
    auto* button = NewButton<GetMissingResourceButton>();
    button->Construct(localization);
    button->rewardResourceIcon = NewImage();
    button->Setup(sprite, 5, "GET_WOOD");  // neither text field: only the icon

    button->informationText = NewText();
    button->rewardAmountText = NewText();
    button->Setup(sprite, 5, "GET_WOOD");
    EXPECT_EQ(button->informationText->GetText(), "Get wood");
    EXPECT_EQ(button->rewardAmountText->GetText(), "+5");
    // The amount changes along with the empty line, so +7 shows that the rest of the setup still
    // runs when the line is skipped.
    button->Setup(sprite, 7, "");
    EXPECT_EQ(button->informationText->GetText(), "Get wood") << "an empty line keeps the text";
    EXPECT_EQ(button->rewardAmountText->GetText(), "+7");
    EXPECT_EQ(button->rewardResourceIcon->GetSprite(), sprite);
}

}  // namespace
}  // namespace game
