/*
 * These tests build a small scene through the panel fixture, trigger objective, tool, inventory or
 * input events, and read the result back from the panel's widgets. The usual path is to place
 * objectives, a registry and the panel inside Construct, open the panel where the test needs it,
 * then step frames or seconds before checking. TimedRows adds jobs that run on the fixture's
 * clock, which the tests advance by hand apart from engine time. Loops over cases reuse one
 * fixture, so a case that builds its own scene must end with LeaveScene and undo the state it
 * leaves in shared fakes.
 */
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "objectives/hud/PanelFixture.h"
#include "objectives/kinds/AssembleObjective.h"
#include "objectives/kinds/ToolUpgradeObjective.h"
#include "objectives/kinds/UpgradeTruckObjective.h"

namespace objectives_test {
namespace {

constexpr const char* kFirst = "0b6f3a52-8d0e-4f4f-9a59-0d1e4a1b7c01";
constexpr const char* kSecond = "0b6f3a52-8d0e-4f4f-9a59-0d1e4a1b7c02";

// The amount is what is still missing, so 0 stands for a satisfied row: its chip shows the tick
// and hides the count.
ObjectiveResourcePack Missing(int amount) {
    ObjectiveResourcePack row;
    row.pack.amount = amount;
    return row;
}

// Holds pointers to the components of the current scene. The scene owns them, so after LeaveScene
// they dangle until the next Construct assigns new ones.
class ObjectivePanel : public PanelFixture {
protected:
    // Two objectives in order and the open panel.
    void TwoObjectives() {
        // The list handed to the registry sets the order: first is the current objective until it
        // completes, then second takes over.
        Construct([&] {
            first = &AddObjective("Repair the garage door", kFirst);
            second = &AddObjective("Upgrade the tool", kSecond);
            AddRegistry({first, second});
            panel = &AddPanel();
        });
        // Has to follow Construct, because OpenPanel works on the panel that AddPanel remembered.
        OpenPanel();
    }

    StubObjective* first = nullptr;
    StubObjective* second = nullptr;
    ObjectiveDialog* panel = nullptr;
};

TEST_F(ObjectivePanel, ShowsTheCurrentObjectiveWithItsFractionAndChips) {
    Construct([&] {
        first = &AddObjective("Repair the garage door", kFirst);
        // One point of two gives the text "1/2" and a bar at 1 / 2 = 0.5.
        first->required = 2;
        first->pointsCollected = 1;
        first->rows = {Missing(1), Missing(0)};
        AddRegistry({first});
        // Three chips for two rows leave one over, which lets the size check below show that the
        // spare chip stays unused.
        panel = &AddPanel(3);
    });

    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");
    EXPECT_EQ(Shown(panel->progressBarText), "1/2");
    EXPECT_FLOAT_EQ(panel->progressBar->Value(), 0.5F);
    // AddPanel creates the canvas group with alpha 0, so a value of 1 means the panel revealed
    // itself.
    EXPECT_EQ(Alpha(), 1.0F) << "shown once the movement tutorial is done";
    ASSERT_EQ(panel->RequirementPreviews().size(), 2u) << "one chip per row, the rest off";
    EXPECT_FALSE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    EXPECT_EQ(panel->RequirementPreviews()[0]->countText->GetText(), "1");
    EXPECT_TRUE(panel->RequirementPreviews()[1]->completeIcon->ActiveSelf());
    EXPECT_FALSE(panel->RequirementPreviews()[1]->countHolder->ActiveSelf());
    EXPECT_TRUE(panel->showObjectiveButton->gameObject()->ActiveSelf());

    // The last missing unit arrives: the chip ticks and pops once, on the next frame.
    first->rows = {Missing(0), Missing(0)};
    inventory.anyChanged.Raise();
    // Read before a frame has run: the inventory event must leave the chips as they are and put
    // the redraw off to the next frame.
    EXPECT_FALSE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    Frames(1);
    ASSERT_EQ(panel->RequirementPreviews().size(), 2u);
    EXPECT_TRUE(panel->RequirementPreviews()[0]->completeIcon->ActiveSelf());
    // A scale above 1 catches the pop in the middle of its animation.
    EXPECT_GT(panel->RequirementPreviews()[0]->transform()->LocalScale().x, 1.0F);
    // Half a second lets the pop settle. The next event then finds a row that was already
    // complete, and an exact scale of 1 shows that no new pop began.
    Seconds(0.5F);
    inventory.anyChanged.Raise();
    Frames(1);
    EXPECT_FLOAT_EQ(panel->RequirementPreviews()[0]->transform()->LocalScale().x, 1.0F)
        << "a tick already shown does not pop again";
}

TEST_F(ObjectivePanel, ToolBadgeIsRedBelowTheLevelAndGreenAtIt) {
    struct Case {
        int required;
        int held;
        bool reached;
    };
    // One level below, at and above the requirement: holding 3 when 2 is required still counts as
    // reached.
    for (const Case& c : {Case{2, 1, false}, Case{2, 2, true}, Case{2, 3, true}}) {
        SCOPED_TRACE("required " + std::to_string(c.required) + ", held " + std::to_string(c.held));
        // Set before Construct because this test raises no level event; the badge must come out
        // right from the first draw.
        tool.level = c.held;
        Construct([&] {
            first = &AddObjective("Upgrade the tool", kFirst);
            first->toolLevel = c.required;
            AddRegistry({first});
            panel = &AddPanel();
        });
        EXPECT_TRUE(panel->toolRequirement->ActiveSelf());
        // The expected text is the localization key itself, so this checks which text is chosen
        // and not the number inside it.
        EXPECT_EQ(Shown(panel->toolRequirementText), "LEVEL_INDEX");
        const engine::Color expected =
            c.reached ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1);
        EXPECT_EQ(panel->toolRequirementText->GetColor(), expected);
        EXPECT_EQ(panel->toolCheckmark->ActiveSelf(), c.reached);
        EXPECT_TRUE(panel->requirementTransform->gameObject()->ActiveSelf())
            << "a tool level alone shows the requirement container";
        // Without this the next case would add a second panel and another objective with the same
        // id beside the old ones.
        LeaveScene();
    }
}

TEST_F(ObjectivePanel, ToolBadgeTurnsGreenWhenTheToolLevelRises) {
    tool.level = 1;
    Construct([&] {
        first = &AddObjective("Break the scrap car", kFirst);
        first->toolLevel = 2;
        AddRegistry({first});
        panel = &AddPanel();
    });
    ASSERT_EQ(panel->toolRequirementText->GetColor(), engine::Color(1, 0, 0, 1));
    // The new level goes in before the event, so that a handler reading it during Raise already
    // sees 2.
    tool.level = 2;
    tool.toolLevelUpdated.Raise();
    EXPECT_EQ(panel->toolRequirementText->GetColor(), engine::Color(0, 1, 0, 1))
        << "the level change alone redraws the badge";
    EXPECT_TRUE(panel->toolCheckmark->ActiveSelf());
}

TEST_F(ObjectivePanel, ThePointsBarKeepsItsValueForARequirementOfZero) {
    Construct([&] {
        first = &AddObjective("Look around", kFirst);
        // With nothing required there is no fraction to compute. The text still reads "3/0", while
        // the bar must not be written.
        first->required = 0;
        first->pointsCollected = 3;
        AddRegistry({first});
        panel = &AddPanel();
        // 0.7 is not a value that 3 and 0 could lead to, so finding it again shows that the bar
        // was left alone.
        panel->progressBar->DirectValue(0.7F);
    });
    EXPECT_EQ(Shown(panel->progressBarText), "3/0");
    EXPECT_FLOAT_EQ(panel->progressBar->Value(), 0.7F);
}

TEST_F(ObjectivePanel, TheRefreshClipEventMovesToTheNextObjective) {
    TwoObjectives();
    // Completing the objective starts the refresh cycle at once. CanRefreshObjective stays false
    // until the cycle is over, which is why it is checked before any time passes.
    first->CompleteObjective();
    EXPECT_FALSE(panel->CanRefreshObjective());
    EXPECT_EQ(sounds.Plays("objectiveDone"), 1);
    // The fixture's clip fires its event at half its length. This stops 0.1 s short of it, and the
    // 0.2 s step below crosses it.
    Seconds(kClipLength / 2 - 0.1F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door")
        << "the next objective waits for the clip's event";
    Seconds(0.2F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Upgrade the tool");
    EXPECT_EQ(system().GetCurrentObjective(), second);
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY);
    EXPECT_TRUE(panel->CanRefreshObjective()) << "the cycle ends 2.2 s after it began";
    EXPECT_TRUE(panel->IsActive());
}

TEST_F(ObjectivePanel, ClosesTwoSecondsAfterTheLastObjective) {
    TwoObjectives();
    first->CompleteObjective();
    // Lets the first objective's refresh cycle run out, so the second completion begins its own
    // closing wait.
    Seconds(3.0F);
    second->CompleteObjective();
    EXPECT_FALSE(panel->showObjectiveButton->gameObject()->ActiveSelf() &&
                 system().GetFirstNotCompletedObjective() != nullptr);
    // Stops 0.2 s before the delay ends. The later step of 0.4 s lands 0.2 s after it, so the
    // closing is pinned to a window of 0.4 s.
    Seconds(ObjectiveDialog::OBJECTIVE_ANIMATION_DELAY - 0.2F);
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(panel->IsAllObjectivesCompleted());
    Seconds(0.4F);
    EXPECT_TRUE(panel->IsAllObjectivesCompleted());
    EXPECT_FALSE(panel->IsActive());
    EXPECT_FALSE(panel->showObjectiveButton->gameObject()->ActiveSelf());
}

TEST_F(ObjectivePanel, ARunningGuidanceBlocksTheRefreshOfABlockableObjective) {
    TwoObjectives();
    first->canBeBlockedByGuidance = true;
    // Must be set before the completion, since the panel decides there whether to start a cycle.
    guidance.inProgress = true;
    first->CompleteObjective();
    EXPECT_TRUE(panel->CanRefreshObjective()) << "no refresh cycle started";
    // The same 3 s carry an unblocked panel through its whole cycle in the closing test above, so
    // an unchanged title means nothing was merely late.
    Seconds(3.0F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");

    // Whatever runs UpdateObjective next moves the panel on.
    guidance.inProgress = false;
    // The returned task is dropped and no frame runs before the title is read, so the switch has
    // to happen before the update first suspends.
    panel->UpdateObjective().Forget();
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Upgrade the tool");
}

// One panel serves all the cases and the counters add up: the totals are 0 after the pan, 0 after
// the tap animation and 1 after the free press. A blocked press must neither show the objective
// nor pass the click on to subscribers.
TEST_F(ObjectivePanel, PressesDuringAPanOrATapAnimationDoNothing) {
    TwoObjectives();
    int clicks = 0;
    panel->OnObjectiveClick.Subscribe([&] { ++clicks; });
    struct Case {
        const char* name;
        bool panning;
        bool tapping;
        int shown;
    };
    int expectedShown = 0;
    for (const Case& c : {Case{"camera pan", true, false, 0}, Case{"tap animation", false, true, 0},
                          Case{"free", false, false, 1}}) {
        SCOPED_TRACE(c.name);
        // The two flags change on a panel that is already open, so they have to be read at the
        // moment of the press.
        cinematics.panning = c.panning;
        taps.enabled = c.tapping;
        panel->showObjectiveButton->OnClick.Raise();
        expectedShown += c.shown;
        EXPECT_EQ(first->shown, expectedShown);
        EXPECT_EQ(clicks, expectedShown);
    }
}

TEST_F(ObjectivePanel, TheFirstMovePansOnceAfterOneSecond) {
    // The pan is held back until this tutorial is done; the next test covers the case without it.
    Completed("BreakingResourceTutorial");
    TwoObjectives();
    input.changed.Raise({0.0F, 0.0F});
    EXPECT_FALSE(highlight().IsObjectiveHighlighted()) << "a zero direction is no move";
    input.changed.Raise({1.0F, 0.0F});
    EXPECT_TRUE(highlight().IsObjectiveHighlighted());
    // The highlight comes at once but the pan waits one second: 0.9 s is too early, and 0.9 + 0.2
    // = 1.1 s is past it.
    Seconds(0.9F);
    EXPECT_EQ(first->shown, 0);
    Seconds(0.2F);
    EXPECT_EQ(first->shown, 1);

    // Clears the highlight so that it cannot be what stops a second pan. The count staying at 1
    // then comes from the panel's own limit.
    highlight().SetObjectiveHighlighted(false);
    input.changed.Raise({0.0F, 1.0F});
    Seconds(2.0F);
    EXPECT_EQ(first->shown, 1) << "at most once per panel";
}

// A tutorial or map that rules the pan out also leaves the highlight unset. The remote switch acts
// later: the highlight is set, but no pan follows.
TEST_F(ObjectivePanel, TheFirstMoveDoesNotPanBeforeTheTutorialOrWhenSwitchedOff) {
    struct Case {
        const char* name;
        bool tutorialDone;
        MapType map;
        bool remoteOff;
        bool highlighted;
    };
    for (const Case& c :
         {Case{"tutorial zone before the tutorial", false, MapType::TutorialZone, false, false},
          Case{"expedition", true, MapType::Expedition, false, false},
          Case{"remote switch", true, MapType::CampHub, true, true}}) {
        SCOPED_TRACE(c.name);
        auto& tutorials = saves.LoadData<GameSaveDataV2>()->completedTutorials;
        // Replaces the whole list, which drops a tutorial added by an earlier case. The movement
        // tutorial stays in because the panel needs it to show itself.
        tutorials = {"MovementTutorial"};
        if (c.tutorialDone) {
            Completed("BreakingResourceTutorial");
        }
        mapType.SetMapType(c.map);
        configs.service.RemoteGameConfig().disableObjectiveCameraPan = c.remoteOff;
        // The highlight belongs to the container and outlives LeaveScene, so a value left by an
        // earlier case has to be cleared here.
        highlight().SetObjectiveHighlighted(false);
        TwoObjectives();
        input.changed.Raise({1.0F, 0.0F});
        // Longer than the one-second wait before a pan, so a pan that was merely delayed would be
        // noticed.
        Seconds(1.5F);
        EXPECT_EQ(first->shown, 0);
        EXPECT_EQ(highlight().IsObjectiveHighlighted(), c.highlighted)
            << "a forbidden pan still uses up the highlight";
        LeaveScene();
    }
}

TEST_F(ObjectivePanel, WithoutARegistryThePanelStaysHiddenAndWaits) {
    // The scene holds a panel but no objectives. It must keep the alpha of 0 it was created with
    // and an empty title.
    Construct([&] { panel = &AddPanel(); });
    Seconds(1.0F);
    EXPECT_EQ(Alpha(), 0.0F);
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "");

    // Adds just the objective and its registry. The panel from the first Construct has to notice
    // them by itself.
    Construct([&] {
        first = &AddObjective("Repair the garage door", kFirst);
        AddRegistry({first});
    });
    EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Repair the garage door");
    EXPECT_EQ(Alpha(), 1.0F);
}

// A timed kind that may also ask for a tool level.
template <typename Kind>
class NeedingTool : public Kind {
public:
    // Replaces the kind's own answer. The default of 0 asks for no tool level, so no level badge
    // appears unless a test sets kindToolLevel before Place.
    int GetToolLevelRequirement() override { return toolLevel; }
    int toolLevel = 0;
};

// The objective kinds that wait for a timed job, over the tests' clock.
class TimedRows : public ObjectivePanel {
protected:
    enum class Job { Building, Camp, Truck };

    TimedRows() {
        // These unit texts give durations such as "1m 59s" for 119 seconds, which the tests
        // compare literally.
        texts.texts = {{"DAY_SHORT", "d"},
                       {"HOUR_SHORT", "h"},
                       {"MINUTE_SHORT", "m"},
                       {"SECOND_SHORT", "s"},
                       {"CLAIM", "Claim"}};
        auto config = std::make_shared<WeaponConfig>();
        // Four entries make levels 2 and 3 valid indexes: level 2 is the upgrade under test and
        // level 3 is the one after it.
        config->levels.resize(4);
        config->levels[2].upgradeResources = {{{}, 15}};
        config->levels[2].toolUpgradeDuration = 120;
        config->levels[2].weaponSprite = "Sprites/ToolLevel2";
        // Gives the level after the target its own needs, so a panel that looked ahead once the
        // upgrade was claimed would show chips that the tests would catch. The second garage
        // objective does the same for the truck.
        config->levels[3].upgradeResources = {{{}, 18}};
        tool.config = config;
        garage.configs.resize(2);
        garage.configs[0].objectiveDurationInSeconds = 120;
        garage.configs[0].requiredResources = {Pack(5)};
        garage.configs[1].requiredResources = {Pack(18)};
    }
    static ResourcePack Pack(int amount) {
        ResourcePack pack;
        pack.amount = amount;
        return pack;
    }
    // The name serves both as the reference's key and as the sprite's own name, which is what
    // BadgeSprite returns for comparison.
    static engine::AssetRef<engine::Sprite> SpriteNamed(const std::string& name) {
        return engine::AssetRef<engine::Sprite>(
            name, std::make_shared<const engine::Sprite>(engine::Sprite{name, {}, 100.0F}));
    }

    // The kind waiting for the job, then a plain objective, and the open panel; a saved job
    // is held from the scene's start and not yet stepped.
    void Place(Job job, bool savedJob = false) {
        Construct([&] {
            Objective* timed = nullptr;
            switch (job) {
                case Job::Building: {
                    site = &Add<ClockRepairSite>("Workshop");
                    site->job.clock = &clock;
                    site->required = {Pack(10)};
                    // 10 of 10 are placed, so nothing is left to deliver, yet the chips are
                    // expected to show until the job starts.
                    site->placedAmount = 10;
                    site->sprite = SpriteNamed("Sprites/Workshop");
                    // Started while the scene is being built and without a Sync, so the building
                    // still reports 0 progress and 0 seconds when the panel first looks at it.
                    if (savedJob) {
                        site->job.Start(120);
                    }
                    auto& kind = Add<NeedingTool<AssembleObjective>>("Repair the workshop");
                    kind.toolLevel = kindToolLevel;
                    kind.repairableBuildingBehaviour = site;
                    timed = &kind;
                    break;
                }
                case Job::Camp: {
                    camp = &Add<ClockCamp>("Camp");
                    camp->job.clock = &clock;
                    if (savedJob) {
                        camp->job.Start(120);
                    }
                    auto& kind = Add<NeedingTool<ToolUpgradeObjective>>("Upgrade the tool");
                    kind.toolLevel = kindToolLevel;
                    kind.targetLevel = 2;
                    kind.weaponUpgradeBuilding = camp;
                    timed = &kind;
                    break;
                }
                case Job::Truck: {
                    auto& kind = Add<NeedingTool<UpgradeTruckObjective>>("Upgrade the truck");
                    kind.toolLevel = kindToolLevel;
                    kind.primarySprite = SpriteNamed("Sprites/Truck");
                    timed = &kind;
                    break;
                }
            }
            // All three kinds share this id, so the tests can ask about kFirst whichever job they
            // run.
            timed->id = kFirst;
            timed->showCompassArrows = false;
            second = &AddObjective("Look around", kSecond);
            AddRegistry({timed, second});
            panel = &AddPanel();
            // A colour that is neither the red nor the green of the level badge, so the tests can
            // tell when the panel goes back to the text's own colour.
            panel->toolRequirementText->SetColor(kTemplateTextColor);
        });
        OpenPanel();
    }
    // A building hands out stored values and needs a Sync before the panel can see the 120
    // seconds. The garage reads its job directly and needs no such step.
    void Start(Job job) {
        switch (job) {
            case Job::Building:
            case Job::Camp:
                Timer(job).job.Start(120);
                Timer(job).Sync();
                break;
            case Job::Truck:
                garage.job.Start(120);
                break;
        }
    }
    // The building of the job, whose timer the tests step.
    ClockBuilding& Timer(Job job) {
        if (job == Job::Camp) {
            return *camp;
        }
        return *site;
    }
    // The server's clock moves on, the buildings' timers step, then one frame runs.
    void Later(double seconds) {
        clock += seconds;
        // At least one of the two is null, as Place creates a single building or none. The casts
        // give both pointers the common type that the list needs.
        for (ClockBuilding* building :
             {static_cast<ClockBuilding*>(camp), static_cast<ClockBuilding*>(site)}) {
            if (building != nullptr) {
                building->Sync();
            }
        }
        Frames(1);
    }
    // Ends the finished job in the way its kind expects. The camp drops its job and steps its
    // timer first, and then the tool reaches the target level 2 and announces it. The garage
    // claims objective 0 of level 0.
    void Claim(Job job) {
        switch (job) {
            case Job::Building:
                site->Claim();
                break;
            case Job::Camp:
                camp->job.started = false;
                camp->Sync();
                tool.level = 2;
                tool.toolLevelUpdated.Raise();
                break;
            case Job::Truck:
                garage.Claim(0, 0);
                break;
        }
    }
    bool TimedRowShown() const { return panel->progressInfo->ActiveSelf(); }
    // Both conditions matter: a visible container may hold no chips, for example when it is shown
    // for a tool level alone.
    bool ChipsShown() const {
        return panel->requirementTransform->gameObject()->ActiveSelf() &&
               !panel->RequirementPreviews().empty();
    }
    // The same badge also serves the tool level, so its text decides whether a claim is being
    // asked for.
    bool ClaimShown() const {
        return panel->toolRequirement->ActiveSelf() && Shown(panel->toolRequirementText) == "Claim";
    }
    std::string BadgeSprite() const {
        const auto& sprite = panel->toolRequirementImage->GetSprite();
        return sprite != nullptr ? sprite->name : "";
    }

    static constexpr engine::Color kTemplateTextColor{0.2F, 0.3F, 0.4F, 1.0F};
    int kindToolLevel = 0;  // the timed kind's tool level requirement
    // These two must be set back to null after LeaveScene, because Later steps whichever building
    // is not null and would otherwise touch a destroyed one.
    ClockRepairSite* site = nullptr;
    ClockCamp* camp = nullptr;
};

TEST_F(TimedRows, CountTheSecondsThenAskForTheClaimAndLeaveNoStaleRowAfterIt) {
    struct Case {
        const char* name;
        Job job;
        float barAtStart;  // the building's and camp's bar fills; the truck's empties
        float barAtTheLastSecond;
        const char* claimSprite;
    };
    for (const Case& c :
         {Case{"building repair", Job::Building, 0.01F, 119.0F / 120, "Sprites/Workshop"},
          Case{"camp's tool upgrade", Job::Camp, 0.01F, 119.0F / 120, "Sprites/ToolLevel2"},
          Case{"truck's garage objective", Job::Truck, 1.0F, 1.0F / 120, "Sprites/Truck"}}) {
        SCOPED_TRACE(c.name);
        // The camp case ends with the tool at level 2, which would already meet the target of a
        // later run.
        tool.level = 1;
        // The cases share the id kFirst. A completion saved by one of them would make the next
        // objective count as done from the start.
        saves.Completed(MapType::CampHub).clear();
        Place(c.job);
        EXPECT_FALSE(TimedRowShown()) << "no job runs yet";
        EXPECT_TRUE(ChipsShown()) << "the needs show until the job starts";

        Start(c.job);
        Frames(1);
        EXPECT_TRUE(TimedRowShown());
        EXPECT_EQ(Shown(panel->objectiveProgressText), "2m");
        // The clock has not moved since the start, yet the buildings' bar is expected near 0.01
        // and not at 0.
        EXPECT_NEAR(panel->objectiveProgressBar->Value(), c.barAtStart, 0.005F);
        EXPECT_FALSE(ChipsShown()) << "the timer takes the requirement rows' place";
        EXPECT_FALSE(panel->toolRequirement->ActiveSelf());

        Later(1.0);
        EXPECT_EQ(Shown(panel->objectiveProgressText), "1m 59s");
        inventory.anyChanged.Raise();
        Frames(1);
        EXPECT_FALSE(ChipsShown()) << "an inventory change brings no chips back";
        // 1 + 118 = 119 seconds have passed and one is left: the buildings' bar stands at 119/120
        // and the truck's at 1/120.
        Later(118.0);
        EXPECT_EQ(Shown(panel->objectiveProgressText), "1s");
        EXPECT_NEAR(panel->objectiveProgressBar->Value(), c.barAtTheLastSecond, 0.005F);

        Later(1.0);
        EXPECT_FALSE(TimedRowShown());
        EXPECT_TRUE(panel->toolRequirement->ActiveSelf());
        EXPECT_EQ(Shown(panel->toolRequirementText), "Claim");
        EXPECT_EQ(BadgeSprite(), c.claimSprite);
        EXPECT_FALSE(ChipsShown());
        const std::shared_ptr<const engine::Sprite> claimSprite =
            panel->toolRequirementImage->GetSprite();
        // A mark written by hand: if the panel wrote the claim again in one of the next three
        // frames, the mark would be lost. It is undone afterwards.
        panel->toolRequirementText->SetText("marked");
        Frames(3);
        EXPECT_EQ(panel->toolRequirementImage->GetSprite(), claimSprite)
            << "the waiting claim is not drawn again every step";
        EXPECT_EQ(Shown(panel->toolRequirementText), "marked")
            << "the waiting claim is not written again every step";
        panel->toolRequirementText->SetText("Claim");

        Claim(c.job);
        EXPECT_TRUE(system().IsObjectiveCompleted(kFirst));
        Frames(1);
        EXPECT_FALSE(ChipsShown()) << "nothing of the next level or garage objective shows";
        EXPECT_FALSE(panel->toolRequirement->ActiveSelf());
        EXPECT_FALSE(TimedRowShown());
        Seconds(1.0F);
        EXPECT_EQ(Shown(panel->currentObjectiveTitle), "Look around");
        LeaveScene();
        site = nullptr;
        camp = nullptr;
    }
}

// A building's progress and seconds are those of its last timer step, and are 0 before the
// first: the panel steps before the buildings in a frame, a saved job waits for the scene and
// an offline building does not step. None of that is a finished job; nor is a finished tool
// upgrade while the camp itself needs a rebuild.
TEST_F(TimedRows, AJobNotYetSteppedOrACampToRebuildAsksForNoClaim) {
    struct Case {
        const char* name;
        Job job;
        bool saved;  // held from the scene's start
        bool offline;
        bool campNeedsRebuild;
        double later;           // seconds until the next timer step
        const char* timedText;  // the row once stepped; none when hidden
    };
    // The first step shows 120 minus the time passed: 1 s leaves "1m 59s" and 30 s leaves "1m
    // 30s". Offline, 200 s outlast the job but are not reported. The camp to rebuild is finished
    // at exactly 120 s and still must not offer a claim.
    for (const Case& c : {
             Case{"repair just started", Job::Building, false, false, false, 1.0, "1m 59s"},
             Case{"saved repair", Job::Building, true, false, false, 30.0, "1m 30s"},
             Case{"repair offline", Job::Building, false, true, false, 200.0, nullptr},
             Case{"tool upgrade just started", Job::Camp, false, false, false, 1.0, "1m 59s"},
             Case{"saved tool upgrade", Job::Camp, true, false, false, 30.0, "1m 30s"},
             Case{"tool upgrade offline", Job::Camp, false, true, false, 200.0, nullptr},
             Case{"camp to rebuild", Job::Camp, false, false, true, 120.0, nullptr},
         }) {
        SCOPED_TRACE(c.name);
        tool.level = 1;
        saves.Completed(MapType::CampHub).clear();
        clock = 0.0;
        Place(c.job, c.saved);
        Timer(c.job).online = !c.offline;
        if (camp != nullptr) {
            camp->needsUpgrade = c.campNeedsRebuild;
        }
        if (!c.saved) {
            // Starts the job directly and not through Start, which would step the timer and remove
            // the state under test.
            Timer(c.job).job.Start(120);
        }
        Frames(2);
        EXPECT_FALSE(ClaimShown()) << "before the building's first timer step";
        EXPECT_FALSE(TimedRowShown());

        Later(c.later);
        EXPECT_FALSE(ClaimShown());
        EXPECT_EQ(TimedRowShown(), c.timedText != nullptr);
        if (c.timedText != nullptr) {
            EXPECT_EQ(Shown(panel->objectiveProgressText), c.timedText);
        }
        if (c.offline) {
            Timer(c.job).online = true;
            // Steps the timer without moving the clock. The job ended while the building was
            // offline, so the first step online brings up the claim.
            Later(0.0);
            EXPECT_TRUE(ClaimShown()) << "back online, the finished job waits for its claim";
        }
        LeaveScene();
        site = nullptr;
        camp = nullptr;
    }
}

// The repair's row takes the badge's place while it runs; the truck's leaves a tool-level
// badge as it is. The claim shows in the badge text's own colour, not the level's red.
TEST_F(TimedRows, OnlyTheRepairHidesAToolLevelBadgeAndTheClaimDropsItsColour) {
    struct Case {
        const char* name;
        Job job;
        bool badgeWhileRunning;
        const char* claimSprite;
    };
    for (const Case& c : {Case{"building repair", Job::Building, false, "Sprites/Workshop"},
                          Case{"camp's tool upgrade", Job::Camp, true, "Sprites/ToolLevel2"},
                          Case{"truck's garage objective", Job::Truck, true, "Sprites/Truck"}}) {
        SCOPED_TRACE(c.name);
        tool.level = 1;
        // Above the held level 1, so a red level badge is on show before the job starts. The row
        // then has to replace it or leave it alone.
        kindToolLevel = 2;
        saves.Completed(MapType::CampHub).clear();
        Place(c.job);
        ASSERT_TRUE(panel->toolRequirement->ActiveSelf());
        ASSERT_EQ(panel->toolRequirementText->GetColor(), engine::Color(1, 0, 0, 1));

        Start(c.job);
        Frames(1);
        EXPECT_TRUE(TimedRowShown());
        EXPECT_EQ(panel->toolRequirement->ActiveSelf(), c.badgeWhileRunning);
        if (c.badgeWhileRunning) {
            EXPECT_EQ(Shown(panel->toolRequirementText), "LEVEL_INDEX");
        }

        // Goes from the full 120 seconds to the end in one step, so the claim may not depend on
        // having seen the last seconds count down.
        Later(120.0);
        EXPECT_TRUE(ClaimShown());
        EXPECT_EQ(panel->toolRequirementText->GetColor(), kTemplateTextColor);
        EXPECT_EQ(BadgeSprite(), c.claimSprite);
        EXPECT_FALSE(panel->toolCheckmark->ActiveSelf());
        LeaveScene();
        site = nullptr;
        camp = nullptr;
    }
}

}  // namespace
}  // namespace objectives_test
