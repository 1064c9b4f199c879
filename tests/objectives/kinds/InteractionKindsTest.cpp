#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/ITapAnimationService.h"
#include "objectives/ObjectiveSceneFixture.h"
#include "objectives/kinds/ClickButtonObjective.h"
#include "objectives/kinds/InteractWithTapAnimationModularPopupObjective.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace objectives_test {
namespace {

constexpr const char* kTap = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c11";
constexpr const char* kOther = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c12";
constexpr const char* kClick = "5b0e7c1a-2f4d-4c8e-9a61-3d7f0b2e4c13";

// Only its completion event: the tap widgets drive the rest.
class TapAnimations : public ITapAnimationService {
public:
    bool IsEnabled() const override { return true; }
    bool IsDecreasingProgress() const override { return false; }
    void SetDecreasingProgress(bool) override {}
    float CurrentProgress() const override { return 1.0F; }
    engine::Event<>& OnTapAnimationCompleted() override { return completed; }
    void Start(const engine::AnimationCurve&, float, float, float) override {}
    void Stop() override {}
    void AddProgress() override {}
    engine::Event<> completed;
};

class InteractionKinds : public ObjectiveScene {
protected:
    InteractionKinds()
        : ObjectiveScene([this](engine::DiContainer& c) {
              c.Bind<ITapAnimationService>().To<TapAnimations>().FromInstance(taps);
              c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
          }) {
        completions_ = engine::ScopedSubscription(
            system().OnObjectiveCompleted(),
            [this](Objective& objective) { completed.push_back(objective.Id()); });
    }
    // Only inside Construct.
    template <typename Kind>
    Kind& AddKind(const std::string& name, const std::string& id) {
        engine::GameObject* object = world.CreateGameObject(name);
        Placing(*object);
        auto* kind = object->AddComponent<Kind>();
        kind->id = id;
        return *kind;
    }

    TapAnimations taps;
    game::testing::FakeSounds sounds;
    std::vector<std::string> completed;

private:
    engine::ScopedSubscription completions_;
};

struct TapCase {
    const char* name;
    bool tapObjectiveFirst;
    std::vector<std::string> completed;
};

const TapCase kTapCases[] = {
    {"WhileCurrentItCompletesOnce", true, {kTap}},
    {"WhileAnotherIsCurrentItStaysOpen", false, {}},
};

class TapAnimationKind : public InteractionKinds, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapAnimationKind, CompletesWhenTheTapAnimationFinishesWhileItIsCurrent) {
    Construct([&] {
        Objective& tap = AddKind<InteractWithTapAnimationModularPopupObjective>("ShedLock", kTap);
        Objective& other = AddObjective("Other", kOther);
        AddRegistry(GetParam().tapObjectiveFirst ? std::vector<Objective*>{&tap, &other}
                                                 : std::vector<Objective*>{&other, &tap});
    });
    Refresh();
    // Raised on every tick at full progress.
    taps.completed.Raise();
    taps.completed.Raise();
    EXPECT_EQ(completed, GetParam().completed);
}

INSTANTIATE_TEST_SUITE_P(Cases, TapAnimationKind, ::testing::ValuesIn(kTapCases),
                         [](const ::testing::TestParamInfo<TapCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(InteractionKinds, AButtonPressCompletesItsObjectiveEvenWhenAnotherIsCurrent) {
    Button* button = nullptr;
    ClickButtonObjective* click = nullptr;
    Construct([&] {
        Objective& other = AddObjective("Other", kOther);
        click = &AddKind<ClickButtonObjective>("ClickRadio", kClick);
        engine::GameObject* object = world.CreateGameObject("Radio");
        Placing(*object);
        button = object->AddComponent<Button>();
        click->button = button;
        AddRegistry({&other, click});
    });
    Refresh();
    click->SetEnabled(false);
    button->ForceClick();
    EXPECT_FALSE(click->Completed()) << "a disabled objective does not listen";
    click->SetEnabled(true);
    button->ForceClick();
    EXPECT_TRUE(click->Completed());
    EXPECT_EQ(click->PointsCollected(), 1);
    EXPECT_EQ(saves.Completed(MapType::CampHub), (std::vector<std::string>{kClick}));
}

TEST_F(InteractionKinds, AClickObjectiveWithoutAButtonIsLoggedAndStaysOpen) {
    Construct([&] { AddRegistry({&AddKind<ClickButtonObjective>("ClickNothing", kClick)}); });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has no button; it stays incomplete"));
    EXPECT_TRUE(completed.empty());
}

}  // namespace
}  // namespace objectives_test
