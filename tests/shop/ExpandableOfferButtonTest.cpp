#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTestScene.h"
#include "shop/ExpandableOfferButton.h"

namespace game {
namespace {

// A newly received offer goes first only until its entry is switched off.
TEST(ExpandableOfferButtonTest, TheFirstPlaceEndsWhenTheEntryIsDisabled) {
    engine::UiTestScene scene;
    engine::RectTransform& rect = scene.AddRect("Entry");
    auto* entry = rect.gameObject()->AddComponent<ExpandableOfferButton>();
    entry->Setup(OfferTypeId::Radio);
    entry->SetAsFirstElement();
    ASSERT_EQ(entry->Order(), ExpandableOfferButton::FIRST_ELEMENT_PRIORITY);

    rect.gameObject()->SetActive(false);
    EXPECT_EQ(entry->Order(), 0);
    rect.gameObject()->SetActive(true);
    EXPECT_EQ(entry->Order(), 0);
}

}  // namespace
}  // namespace game
