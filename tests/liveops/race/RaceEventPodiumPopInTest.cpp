/*
 * Runs the podium preview on a stepped scene and samples it at chosen moments to check when its
 * bots appear. The fixture builds three hidden bot figures under the preview, wires it to a fake
 * race and records the types it announces. The tests start SetupNewBots, step frames until a given
 * real time and compare the visible figures, the sounds played, the announced types and the
 * completion callback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "liveops/race/ui/RaceEventBotVisuals.h"
#include "liveops/race/ui/RaceEventCharactersPreview.h"
#include "tests/debug/panel/FakeRace.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

constexpr const char* kConnect = "race_bot_connect";

// The preview's three bots pop in one by one on real time, each with the connect sound.
class RaceEventPodiumPopIn : public testing::UiFixture {
protected:
    RaceEventPodiumPopIn() {
        // Held until the constructor returns, so it is in force while the figures are created and
        // the preview is wired.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Characters");
        preview = rect.gameObject()->AddComponent<RaceEventCharactersPreview>();
        preview->botConnect = kConnect;
        const RaceEventParticipantTypeId types[] = {RaceEventParticipantTypeId::DefaultBot,
                                                    RaceEventParticipantTypeId::SlowBot,
                                                    RaceEventParticipantTypeId::FastBot};
        for (const auto type : types) {
            engine::GameObject* figure = scene.GetWorld().CreateGameObject("Bot");
            figure->transform()->SetParent(rect.transform(), false);
            // A scale far from 1 shows whether the pop returns a figure to its own size or to a
            // default one.
            figure->transform()->SetLocalScale({400.0F, 400.0F, 400.0F});
            auto* bot = figure->AddComponent<RaceEventBotVisuals>();
            bot->typeId = type;
            preview->bots.emplace_back(bot);
            // Figures start hidden, so Shown begins at 0 and a figure counts once the preview has
            // activated it.
            figure->SetActive(false);
        }
        // The preview's own Construct hides the one of its base class, so the base has to be named
        // to pass it the interface and the sounds. The second call then supplies the race.
        preview->Widget::Construct(ui, sounds);
        preview->Construct(race);
        preview->OnSingleBotFound.Subscribe(
            [this](RaceEventParticipantTypeId type) { found.push_back(type); });
    }

    // Times count from a fixed start, so successive calls carry on from where the last one stopped
    // instead of adding up. It may overshoot by up to one frame of 1/30 s. The cap of 2,000
    // frames, about 67 s, ends the loop if the clock does not advance.
    void RunUntil(double from, double seconds) {
        for (int frame = 0; frame < 2000 && engine::Time::UnscaledTime() < from + seconds;
             ++frame) {
            scene.Step(1.0F / 30.0F);
        }
    }
    int Shown() const {
        int shown = 0;
        for (const auto& bot : preview->bots) {
            shown += bot->gameObject()->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }

    test_support::FakeRaceFacade race;
    // Owned by its game object in the scene; this is a plain pointer to it.
    RaceEventCharactersPreview* preview = nullptr;
    // Types in the order in which the preview announced them.
    std::vector<RaceEventParticipantTypeId> found;
};

// Three seconds over three bots gives one second each, so they appear at 1, 2 and 3 s. The samples
// lie 0.1 s to either side of those moments, three frames, which leaves room for the overshoot of
// RunUntil. The callback comes with the third bot, not earlier.
TEST_F(RaceEventPodiumPopIn, ThreeBotsOverThreeSecondsComeASecondApartThenTheCallback) {
    bool completed = false;
    const double start = engine::Time::UnscaledTime();
    preview->SetupNewBots(3.0F, [&completed] { completed = true; }).Forget();
    const struct {
        double at;
        int shown;
        bool completed;
    } checks[] = {{0.9, 0, false}, {1.1, 1, false}, {1.9, 1, false},
                  {2.1, 2, false}, {2.9, 2, false}, {3.1, 3, true}};
    for (const auto& check : checks) {
        SCOPED_TRACE(check.at);
        RunUntil(start, check.at);
        EXPECT_EQ(Shown(), check.shown);
        EXPECT_EQ(sounds.Plays(kConnect), check.shown);
        EXPECT_EQ(static_cast<int>(found.size()), check.shown);
        EXPECT_EQ(completed, check.completed);
    }
    EXPECT_EQ(found,
              (std::vector<RaceEventParticipantTypeId>{RaceEventParticipantTypeId::DefaultBot,
                                                       RaceEventParticipantTypeId::SlowBot,
                                                       RaceEventParticipantTypeId::FastBot}));
    // Leaves the last bot half a second after its appearance to finish growing.
    RunUntil(start, 3.5);
    for (const auto& bot : preview->bots) {
        EXPECT_FLOAT_EQ(bot->transform()->LocalScale().x, 400.0F) << "back to its own scale";
    }
}

TEST_F(RaceEventPodiumPopIn, FewerFiguresThanBotsShowNoneAndNeverComplete) {
    // Two figures remain for three bots. A run of 1 s is more than three times the 0.3 s asked
    // for, so a late start would still be noticed.
    preview->bots.pop_back();
    bool completed = false;
    const double start = engine::Time::UnscaledTime();
    preview->SetupNewBots(0.3F, [&completed] { completed = true; }).Forget();
    RunUntil(start, 1.0);
    EXPECT_EQ(Shown(), 0);
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace game
