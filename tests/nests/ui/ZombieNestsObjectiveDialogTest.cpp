#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "nests/run/IZombieNestBarrel.h"
#include "tests/nests/ui/NestUiRig.h"
#include "ui/controls/ProgressBar.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game::nests_test {
namespace {

class CountingFlash final : public engine::Component, public IObjectiveFlash {
public:
    void ObjectiveFlash() override { ++flashes; }
    int flashes = 0;
};

// A barrel standing where its object is, named by it.
class StandingBarrel final : public IZombieNestBarrel {
public:
    explicit StandingBarrel(engine::GameObject& object) : object_(object), guid_(object.Name()) {}
    const std::string& Guid() const override { return guid_; }
    std::string Name() const override { return object_.Name(); }
    void SetActive(bool) override {}
    bool InPlay() const override { return true; }
    std::vector<ResourceDropStage>& ResourceDropStages() override { return stages_; }
    const std::vector<ResourceDropStage>& ResourceDropStages() const override { return stages_; }
    engine::Transform& BarrelTransform() const override { return *object_.transform(); }

private:
    engine::GameObject& object_;
    std::string guid_;
    std::vector<ResourceDropStage> stages_;
};

class ObjectivePanel : public NestUiRig {
public:
    ObjectivePanel() {
        auto dormant = uiScene.GetWorld().Dormant();
        bar = Child("Bar", *objective)->AddComponent<ProgressBar>();
        objective->progressBar = bar;
        objective->progressText = TextUnder<engine::Text>("Progress", *objective);
        objective->button = TextUnder<Button>("Panel", *objective);
    }
    void OpenPanel() {
        objective->Open();
        Frames(2);
    }
    ProgressBar* bar = nullptr;
};

// A resumed run shows where it stands at once; each collection moves it on, never past the
// level's total.
TEST(ZombieNestsObjective, TheGaugeOpensWhereTheRunStandsAndStopsAtTheTotal) {
    ObjectivePanel panel;
    panel.Collect(50);
    panel.OpenPanel();
    EXPECT_FLOAT_EQ(panel.bar->Value(), 0.25F);
    EXPECT_EQ(panel.objective->progressText->GetText(), "50/200");

    panel.progress.AccumulateMutagen(180);
    EXPECT_EQ(panel.objective->progressText->GetText(), "200/200");
    panel.Frames(120);
    EXPECT_FLOAT_EQ(panel.bar->Value(), 1.0F);
}

// A tap pans the camera to the barrel nearest the player, input kept, and flashes it on
// arrival; with no barrel, or while a pan runs, a tap does nothing.
TEST(ZombieNestsObjective, ATapPansToTheNearestBarrelAndFlashesItOnArrival) {
    ObjectivePanel panel;
    panel.OpenPanel();
    panel.objective->button->ForceClick();
    panel.Frames(5);
    EXPECT_TRUE(panel.pans.pans.empty());

    engine::GameObject* far = panel.uiScene.GetWorld().CreateGameObject("Far");
    far->transform()->SetPosition({0.0F, 0.0F, 30.0F});
    engine::GameObject* near = panel.uiScene.GetWorld().CreateGameObject("Near");
    near->transform()->SetPosition({0.0F, 0.0F, 8.0F});
    auto* flash = near->AddComponent<CountingFlash>();
    StandingBarrel farBarrel(*far);
    StandingBarrel nearBarrel(*near);
    panel.barrels.RegisterBarrel(farBarrel);
    panel.barrels.RegisterFinalBarrel(nearBarrel);

    panel.objective->button->ForceClick();
    panel.Frames(5);
    ASSERT_EQ(panel.pans.pans.size(), 1U);
    EXPECT_FLOAT_EQ(panel.pans.pans[0].z, 8.0F);
    EXPECT_TRUE(panel.pans.inputActive);
    EXPECT_EQ(flash->flashes, 0);
    panel.pans.arrivals[0]();
    EXPECT_EQ(flash->flashes, 1);

    panel.pans.panning = true;
    panel.objective->button->ForceClick();
    panel.Frames(5);
    EXPECT_EQ(panel.pans.pans.size(), 1U);
    panel.barrels.UnregisterBarrel(farBarrel);
    panel.barrels.UnregisterFinalBarrel(nearBarrel);
}

// The leave button of a won run opens the result with its header at full size at once.
TEST(ZombieNestsObjective, ItsLeaveButtonOpensTheResultWithoutTheHeadersScaleIn) {
    ObjectivePanel panel;
    panel.Collect(200);
    panel.OpenPanel();
    panel.objective->ShowLeaveButton();
    panel.objective->leaveButton->ForceClick();
    panel.Frames(1);
    EXPECT_TRUE(panel.result->IsActive());
    EXPECT_FLOAT_EQ(panel.header->transform()->LocalScale().x, 1.0F);
    EXPECT_FALSE(panel.objective->leaveButton->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game::nests_test
