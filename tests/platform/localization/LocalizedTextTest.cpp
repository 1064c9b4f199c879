/*
 * Tests the components that keep a UI text in the current language: the plain one, the one that
 * waits for the SDK, and the refresh for sub-scenes. MakeText builds a component with its key in a
 * scene object, and ChangeLanguage raises the service's change event, which the components listen
 * to. Many checks count the subscribers of that event, because a missing or doubled subscription
 * would not show in the text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "tests/platform/localization/LocalizationUiFixture.h"
#include "ui/localization/LocalizedSafeText.h"
#include "ui/localization/LocalizedText.h"
#include "ui/localization/SubSceneLocalizedTextRefresh.h"

namespace game::testing {
namespace {

using L = GameLanguages;

class LocalizedTextTest : public LocalizationUiFixture {
protected:
    template <typename T>
    T& MakeText(const std::string& name, const std::string& key, bool withText = true) {
        T* component = nullptr;
        MakeLocalized(name, [&](engine::GameObject& object) {
            if (withText) {
                // The placeholder text differs from both translations, so a test can tell a text
                // that was never filled.
                object.AddComponent<engine::Text>()->SetText("template");
            }
            component = object.AddComponent<T>();
            // The key has to be set inside the builder, since injection follows it and fills the
            // text at once.
            component->key = key;
        });
        return *component;
    }
    static std::string Shown(const engine::Component& component) {
        return component.GetComponent<engine::Text>()->GetText();
    }
    // The language changes the way the service raises it at start-up and on a choice.
    void ChangeLanguage(L language) { localization.OverrideLanguage(language); }
};

TEST_F(LocalizedTextTest, FillsOnInjectionAndFollowsLanguageChangesWhileEnabled) {
    auto& text = MakeText<LocalizedText>("Play", "PLAY");
    EXPECT_EQ(Shown(text), "Play");
    // This count includes the text's own subscription, which is why it is one lower after the text
    // is destroyed.
    const std::size_t before = localization.OnLanguageChanged().Count();

    ChangeLanguage(L::German);
    EXPECT_EQ(Shown(text), "Spielen");

    text.SetEnabled(false);
    // A disabled text does not hear this change and keeps the German words.
    ChangeLanguage(L::English);
    EXPECT_EQ(Shown(text), "Spielen");

    // Both states are set twice in a row to show that repeated calls neither add nor remove a
    // second subscription.
    text.SetEnabled(false);
    text.SetEnabled(true);
    text.SetEnabled(true);
    EXPECT_EQ(localization.OnLanguageChanged().Count(), before);  // one subscription again
    ChangeLanguage(L::English);
    EXPECT_EQ(Shown(text), "Play");

    text.SetEnabled(false);
    engine::LogCapture log;
    text.gameObject()->Destroy();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(localization.OnLanguageChanged().Count(), before - 1);
}

TEST_F(LocalizedTextTest, AMissingTextComponentIsLoggedAndNothingElseChanges) {
    engine::LogCapture log;
    auto& text = MakeText<LocalizedText>("Bare", "PLAY", false);
    auto& safe = MakeText<LocalizedSafeText>("BareSafe", "PLAY", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No text component found on Bare"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No text component found on BareSafe"));

    log.Clear();
    ChangeLanguage(L::German);
    // "Bare" is also the start of "BareSafe", so the 2 stands for one message from each component.
    // Clearing the log before the change leaves out those from injection.
    EXPECT_EQ(log.Count("No text component found on Bare"), 2);
    EXPECT_EQ(text.GetComponent<engine::Text>(), nullptr);
    EXPECT_EQ(safe.GetComponent<engine::Text>(), nullptr);
}

TEST_F(LocalizedTextTest, SafeTextWaitsForTheSdkAndStopsAtTheNextSceneChange) {
    // Must be set before the text is made, because injection is when it would first be filled.
    vantrel.initialized = false;
    auto& text = MakeText<LocalizedSafeText>("Safe", "PLAY");
    EXPECT_EQ(Shown(text), "template");

    vantrel.initialized = true;
    EXPECT_EQ(Shown(text), "template");  // until the next language change
    // Setting the flag raises no event, so the text is filled by the language change that this
    // initialization raises.
    InitializeInGerman();
    EXPECT_EQ(Shown(text), "Spielen");

    // The start of a scene change ends both subscriptions: the later language change is ignored,
    // and nothing listens to the scene event any more.
    sceneService.started.Raise();
    ChangeLanguage(L::English);
    EXPECT_EQ(Shown(text), "Spielen");
    EXPECT_EQ(sceneService.started.Count(), 0u);
}

// A project object's safe text outlives the services at shutdown; its end must not reach them.
TEST_F(LocalizedTextTest, ASafeTextThatOutlivesItsServicesEndsWithoutThem) {
    auto& text = MakeText<LocalizedSafeText>("Safe", "PLAY");
    auto shortLived = std::make_unique<LocalizationVantrel>(saves, stateMachine, texts, device);
    auto scenes = std::make_unique<test_support::FakeSceneService>();
    // A second Construct moves the text from the fixture's services to the short-lived ones, as
    // the two counts below show. The SDK wrapper stays alive throughout.
    text.Construct(*shortLived, *scenes, vantrel);
    EXPECT_EQ(shortLived->OnLanguageChanged().Count(), 1u);
    EXPECT_EQ(localization.OnLanguageChanged().Count(), 0u) << "the first services are left";

    // Both services are gone before the text is destroyed, so ending its subscriptions must not
    // call into either of them.
    shortLived.reset();
    scenes.reset();
    engine::LogCapture log;
    text.gameObject()->Destroy();
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LocalizedTextTest, SubSceneRefreshWaitsUntilTheServiceHasChosenItsLanguage) {
    device.systemLanguage = L::German;
    LocalizedText* text = nullptr;
    MakeLocalized("Sub", [&](engine::GameObject& object) {
        object.AddComponent<engine::Text>();
        text = object.AddComponent<LocalizedText>();
        text->key = "PLAY";
        object.AddComponent<SubSceneLocalizedTextRefresh>();
    });
    text->SetEnabled(false);  // so only the refresh fills it
    // Injection has already filled the text, so it is reset here to make a later fill visible.
    text->GetComponent<engine::Text>()->SetText("template");
    // Gives the refresh time to act while the service is not initialized; it has to leave the text
    // alone.
    scene.Run(0.1f);
    EXPECT_EQ(Shown(*text), "template");

    localization.InitializeAsync().Result();  // chooses German, raises the change
    EXPECT_EQ(Shown(*text), "Spielen");
}

}  // namespace
}  // namespace game::testing
