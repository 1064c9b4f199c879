/*
 * Shows short messages through an InformationalDialog and follows the pooled texts through their
 * whole life: popping in, rising, fading, shrinking and returning to the pool. The fixture builds
 * a dialog with a pool of two texts, injects it from a child container and registers it. Tests
 * then call Show and advance the scene by set times, reading the state from the texts themselves,
 * because the dialog stays inactive while messages are visible.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/dialogs/KeyLocalization.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::testing {
namespace {

// An informational dialog whose pool holds two texts, both left showing in the template.
class InformationalDialogTest : public UiFixture {
protected:
    InformationalDialogTest() : scope(container.CreateSubContainer()) {
        scope->Bind<ILocalizationService>().To<KeyLocalization>().FromInstance(localization);
        scope->BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        // The container has to be built before Build() runs, since that injects the dialog from
        // it.
        scope->Build();
        Build();
        ui.Register(*dialog);
    }

    void Build() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& poolRect = scene.AddRect("InfoTextPool", &rect);
        auto* pool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        for (const char* name : {"InfoTextA", "InfoTextB"}) {
            engine::GameObject& item = *scene.AddRect(name, &poolRect).gameObject();
            auto* info = item.AddComponent<InfoText>();
            info->text = item.AddComponent<engine::Text>();
            // The texts are kept in pool order, and the tests rely on it: the first message lands
            // in texts[0] and a second one shown meanwhile in texts[1].
            texts.push_back(info);
        }
        dialog->infoTextPool = pool;
        dialog->infoTextSE = "infoText";
        scope->Instantiator().InjectGameObject(*rect.gameObject());
    }

    static bool Showing(const InfoText& text) { return text.gameObject()->ActiveSelf(); }
    static float AlphaOf(const InfoText& text) { return text.text->GetColor().a; }
    static const std::string& TextOf(const InfoText& text) { return text.text->GetText(); }

    KeyLocalization localization;
    std::unique_ptr<engine::DiContainer> scope;
    InformationalDialog* dialog = nullptr;
    std::vector<InfoText*> texts;
};

TEST_F(InformationalDialogTest, InitHidesWhatTheTemplateLeftShowingAndShowingOpensNothing) {
    EXPECT_FALSE(Showing(*texts[0]));
    EXPECT_FALSE(Showing(*texts[1]));

    // Showing a message wakes a pooled text but does not open the dialog.
    dialog->Show({100.0f, 200.0f, 0.0f}, "Saved", 1.0f);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(InformationalDialogTest, EachMessageHasItsOwnTextAndEndsAfterItsOwnLifetime) {
    dialog->Show({100.0f, 200.0f, 0.0f}, "First", 1.0f);
    dialog->ShowLocalized({300.0f, 400.0f, 0.0f}, "INTERNET_IS_OFFLINE", 2.0f);
    EXPECT_EQ(TextOf(*texts[0]), "First");
    EXPECT_EQ(TextOf(*texts[1]), KeyLocalization::TextOf("INTERNET_IS_OFFLINE"));
    EXPECT_EQ(sounds.Plays("infoText"), 2);

    // Each ends a quarter of its lifetime after it, when its shrink is over.
    scene.Run(1.3f);
    // The first text ends at 1 + 0.25 = 1.25 s and the second at 2 + 0.5 = 2.5 s, so only the
    // first is gone at 1.3 s and both are at 2.6 s.
    EXPECT_FALSE(Showing(*texts[0]));
    EXPECT_TRUE(Showing(*texts[1]));
    scene.Run(1.3f);
    EXPECT_FALSE(Showing(*texts[1]));

    // A returned text serves the next message.
    dialog->Show({0.0f, 0.0f, 0.0f}, "Again", 1.0f);
    EXPECT_TRUE(Showing(*texts[0]));
    EXPECT_EQ(TextOf(*texts[0]), "Again");
}

// Lifetime 2: it grows for 1 s, rises for 2 s, then fades over 0.25 s and shrinks over 0.5 s.
TEST_F(InformationalDialogTest, AMessagePopsInRisesAndFadesOutWhileTheGameIsPaused) {
    // With game time stopped, the message can only advance on unscaled time.
    engine::Time::SetTimeScale(0.0f);
    const engine::Vector3 start{0.0f, 0.0f, 0.0f};
    dialog->Show(start, "Paused", 2.0f);
    const InfoText& text = *texts[0];
    EXPECT_TRUE(Showing(text));
    EXPECT_EQ(AlphaOf(text), 0.0f);
    EXPECT_EQ(text.transform()->Position(), start);

    scene.Run(0.5f);
    EXPECT_FLOAT_EQ(AlphaOf(text), 1.0f);
    // The absolute difference accepts a scale on either side of one, so the check does not depend
    // on how the growth curve approaches its end.
    EXPECT_GT(std::abs(text.transform()->LocalScale().x - 1.0f), 1e-3f) << "still growing";
    // This reaches 1.05 s, just past the growth that ends at 1 s and about halfway through the
    // rise.
    scene.Run(0.55f);
    EXPECT_NEAR(text.transform()->LocalScale().x, 1.0f, 1e-4f);
    const float halfwayY = text.transform()->Position().y;
    EXPECT_GT(halfwayY, start.y);

    scene.Run(1.0f);  // at 2.05 s: risen, fading and shrinking
    EXPECT_NEAR(text.transform()->Position().y, start.y + text.raiseHeight, 1e-3f);
    EXPECT_GT(AlphaOf(text), 0.0f);
    EXPECT_LT(AlphaOf(text), 1.0f);
    scene.Run(0.25f);  // at 2.3 s: faded, still shrinking
    EXPECT_FLOAT_EQ(AlphaOf(text), 0.0f);
    EXPECT_TRUE(Showing(text));
    // This reaches 2.55 s, past the end of the shrink at 2 + 0.5 = 2.5 s.
    scene.Run(0.25f);
    EXPECT_FALSE(Showing(text));
}

// Texts near an edge are moved in so they keep 50 pixels from it.
TEST_F(InformationalDialogTest, ATextIsKeptInsideTheScreenMargins) {
    struct Case {
        float x, halfWidth;
        int screenWidth;
        float kept;
    };
    // A width of 1080 puts the edges at -540 and 540 and the margins at -490 and 490. At -480 with
    // half width 50 the left side is at -530, so the centre moves to -490 + 50 = -440; at 470 with
    // half width 60 the right side is at 530, so it moves to 490 - 60 = 430.
    const Case cases[] = {
        {0.0f, 100.0f, 1080, 0.0f},       // well inside
        {-480.0f, 50.0f, 1080, -440.0f},  // past the left margin at -490
        {470.0f, 60.0f, 1080, 430.0f},    // past the right margin at 490
        {-400.0f, 90.0f, 1080, -400.0f},  // exactly on the left margin
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(InfoText::KeepInsideBorders(c.x, c.halfWidth, c.screenWidth), c.kept)
            << c.x;
    }
}

TEST_F(InformationalDialogTest, AMessageShownAgainStartsOverInsteadOfEndingEarly) {
    dialog->Show({0.0f, 0.0f, 0.0f}, "One", 1.0f);
    dialog->Show({0.0f, 0.0f, 0.0f}, "Two", 1.0f);
    scene.Run(0.8f);
    // Setup is called on the text itself at 0.8 s, while its first run is still going. That run
    // would have ended at 1.25 s, but the restarted one lasts until 0.8 + 1.25 = 2.05 s, so at 1.4
    // s the text must still show.
    texts[1]->Setup({0.0f, 0.0f, 0.0f}, "Two again", 1.0f);
    scene.Run(0.6f);
    EXPECT_FALSE(Showing(*texts[0]));
    EXPECT_TRUE(Showing(*texts[1]));
    EXPECT_EQ(TextOf(*texts[1]), "Two again");
}

TEST_F(InformationalDialogTest, WithoutAPoolTheMessageIsLoggedAndDropped) {
    engine::LogCapture log;
    // The pool is removed only after the normal setup, so Show itself has to cope with the null:
    // it logs the message text and plays no sound.
    dialog->infoTextPool = nullptr;
    dialog->Show({0.0f, 0.0f, 0.0f}, "Lost", 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"Lost\""));
    EXPECT_EQ(sounds.Plays("infoText"), 0);
}

}  // namespace
}  // namespace game::testing
