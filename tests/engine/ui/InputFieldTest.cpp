/*
 * Checks which text an input field keeps and which events it raises when driven by setters, typing
 * and taps. The fixture puts the field and its text component on one object and appends
 * value-changed and end-edit events to two vectors, so a test compares the whole history. Typing
 * counts only while the field has focus, which a tap gives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"

namespace engine {
namespace {

class InputFieldTest : public ::testing::Test {
protected:
    // The scene must be declared before rect, because AddImageRect runs on it here.
    InputFieldTest() : rect(scene.AddImageRect("field", {0, 0}, {300, 60})) {
        field = rect.gameObject()->AddComponent<InputField>();
        field->textComponent = rect.gameObject()->AddComponent<Text>();
        field->OnValueChanged.Subscribe(
            [this](const std::string& text) { changes.push_back(text); });
        field->OnEndEdit.Subscribe([this](const std::string& text) { ends.push_back(text); });
    }

    UiTestScene scene;
    RectTransform& rect;
    InputField* field;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TextPassesTheValidationAndTheCharacterLimit) {
    using V = CharacterValidation;
    struct Case {
        const char* name;
        V validation;
        int limit;
        std::string given;
        std::string kept;
    };
    // A limit of 0 means no limit. In the second row é takes two bytes but counts once, so four
    // code points stay. In the last row letters are dropped before counting, so 9, 8 and 7 fill
    // the limit of 3. The split literal keeps the hex escape from absorbing the c after it.
    const Case cases[] = {
        {"anything", V::None, 0, "Save 1, slot A", "Save 1, slot A"},
        {"limit counts code points", V::None, 4, "héllo wörld", "héll"},
        {"control characters and bad UTF-8 dropped", V::None, 0,
         "a\nb\t\x01"
         "c\xff\xc3",
         "abc"},
        {"integer", V::Integer, 0, "-12a-3.5", "-1235"},
        {"decimal", V::Decimal, 0, "-1.2.5x", "-1.25"},
        {"alphanumeric", V::Alphanumeric, 0, "Seed_42 ü!", "Seed42"},
        {"limit with validation", V::Integer, 3, "9a8b7c6", "987"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the field so that the new rules meet no text left by the previous case.
        field->SetTextWithoutNotify("");
        field->SetCharacterValidation(c.validation);
        field->SetCharacterLimit(c.limit);
        field->SetText(c.given);
        EXPECT_EQ(field->GetText(), c.kept);
        EXPECT_EQ(field->textComponent->GetText(), c.kept);
    }
}

TEST_F(InputFieldTest, TypingReachesAFocusedFieldAndChangesAreReported) {
    field->Type("ignored");
    EXPECT_EQ(field->GetText(), "");

    scene.Gestures().Tap(*rect.gameObject());
    ASSERT_TRUE(field->IsFocused());
    field->SetCharacterLimit(6);
    field->Type("abc");
    // Three of the six places are taken, so def fits and gh is dropped.
    field->Type("defgh");
    EXPECT_EQ(field->GetText(), "abcdef");
    field->Type("x");  // full: nothing changes, nothing is reported
    // Setting the text already held is no change, so this adds no entry either.
    field->SetText("abcdef");
    field->SetTextWithoutNotify("quiet");
    EXPECT_EQ(changes, (std::vector<std::string>{"abc", "abcdef"}));

    field->SetCharacterLimit(3);  // cuts the current text
    EXPECT_EQ(field->GetText(), "qui");
    field->DeactivateInputField();
    // The field is already inactive, so ends still holds one entry.
    field->DeactivateInputField();
    EXPECT_EQ(ends, std::vector<std::string>{"qui"});

    field->interactable = false;
    scene.Gestures().Tap(*rect.gameObject());
    EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace engine
