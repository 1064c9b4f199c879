/*
 * Checks the objectives widget against real run progress, with lines made by a fake factory and
 * the level, items and encounters supplied by a progress rig. A test fills in the level, starts
 * the run, and then triggers the widget either by a progress event or by calling Setup directly.
 * It then reads the line texts, ticks and visibility, or the number of lines made. Starting the
 * run before or after the widget's Setup matters, because without a level configuration the widget
 * keeps a refresh waiting.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/ExpeditionUiElements.h"
#include "expeditions/progress/RegularExpeditionStrategy.h"
#include "expeditions/ui/ExpeditionObjectivesWidget.h"
#include "persistence/records/GameSaveDataV2.h"
#include "tests/expeditions/progress/ProgressRig.h"
#include "tests/expeditions/zones/UniqueItemTemplate.h"
#include "tests/support/WorldFrames.h"
#include "tests/ui/manager/UIManagerFixture.h"

namespace game {
namespace {

using progress_test::FakeEncounter;
using progress_test::ProgressRig;

// Makes objective lines as the pool does: under the holder, at once.
class LineFactory final : public testing::FakeUiFactory {
public:
    explicit LineFactory(engine::UiTestScene& scene) : scene_(scene) {}
    // The task is already finished when it is returned, so lines can be checked right after an
    // event without running frames.
    engine::Task<ExpeditionSingleObjectiveWidget*> CreateExpeditionSingleObjectiveWidget(
        Parent parent, engine::Vector3) override {
        // Counts every line ever made, including later replacements, so an unchanged number proves
        // that a refresh reused the old ones.
        ++made;
        engine::RectTransform& root =
            scene_.AddRect("Line", dynamic_cast<engine::RectTransform*>(parent));
        auto* line = root.gameObject()->AddComponent<ExpeditionSingleObjectiveWidget>();
        engine::RectTransform& bar = scene_.AddRect("Bar", &root);
        line->progressBar = bar.gameObject()->AddComponent<ProgressBar>();
        line->progressBar.Get()->fill = &scene_.AddRect("Fill", &bar);
        engine::RectTransform& check = scene_.AddRect("Check", &root);
        line->checkmarkImage = check.gameObject()->AddComponent<engine::Image>();
        // Starts without the tick, so a ticked line has been ticked by the widget.
        check.gameObject()->SetActive(false);
        line->progressBarText =
            scene_.AddRect("Text", &root).gameObject()->AddComponent<engine::Text>();
        return engine::Task<ExpeditionSingleObjectiveWidget*>::FromResult(line);
    }
    int made = 0;

private:
    // Held by reference, so the scene must outlive the factory. The fixture below declares the
    // scene first for that reason.
    engine::UiTestScene& scene_;
};

// The HUD's widget over the real run progress and world-object records of the progress rig.
class ObjectivesWidget : public ::testing::Test {
protected:
    ObjectivesWidget() {
        engine::RectTransform& root = scene.AddRect("Objectives");
        holder = &scene.AddRect("Holder", &root);
        holder->SetSizeDelta({400.0F, 80.0F});
        holder->SetAnchoredPosition({0.0F, 30.0F});
        widget = root.gameObject()->AddComponent<ExpeditionObjectivesWidget>();
        widget->objectivesHolder = holder;
        // The dependencies are passed by hand instead of through a container. They belong to the
        // rig and the factory, which therefore have to live as long as the widget is in use.
        widget->Construct(*run.progress, factory, run.rig.configs->service, run.worldObjects,
                          run.npcs, run.zones, run.rig.assets);
    }
    // The widget's objects are destroyed here, while the rig, scene and factory members still
    // exist. Those go afterwards, in reverse order of declaration.
    ~ObjectivesWidget() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // The level's items by resource: 0 and 1 name two kinds, ids "i0", "i1", ...
    void SetItems(const std::vector<int>& kinds) {
        // Clearing first lets a test call this again during a run to change the items. Ids restart
        // at i0, and items of one kind share one configuration object, which is what puts them on
        // the same line.
        run.level.itemsToCollect.clear();
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const std::string id = "i" + std::to_string(i);
            run.level.itemsToCollect.emplace_back(
                id, zones_test::UniqueItemTemplate(id, kinds[i] == 0 ? compass : map));
        }
    }
    // Goals and strategy are in place before Setup hands over the level. The level is passed by
    // address, so items changed on it later are seen at the next refresh; the test for an item
    // without a line depends on that.
    void StartRun(int kills, int chests) {
        run.level.enemyKillsCount = kills;
        run.level.equipmentChestsCount = chests;
        run.progress->SetStrategy<RegularExpeditionStrategy>();
        run.progress->Setup(&run.level);
    }
    void Frames(int count) { test_support::RunWorldFrames(scene.GetWorld(), count, 1.0F / 60.0F); }
    // The placeholder turns a missing line into a readable text mismatch instead of a null access.
    static std::string TextOf(const ExpeditionSingleObjectiveWidget* line) {
        return line != nullptr ? line->progressBarText.Get()->GetText() : "<no line>";
    }
    // A missing line counts as not shown, so expecting false here passes for a hidden line and for
    // one that was never made.
    static bool Shown(const ExpeditionSingleObjectiveWidget* line) {
        return line != nullptr && line->gameObject()->ActiveSelf();
    }
    static bool Ticked(const ExpeditionSingleObjectiveWidget* line) {
        return line != nullptr && line->checkmarkImage.Get()->gameObject()->ActiveSelf();
    }

    ProgressRig run;
    engine::UiTestScene scene;
    LineFactory factory{scene};
    engine::RectTransform* holder = nullptr;
    ExpeditionObjectivesWidget* widget = nullptr;
    const std::shared_ptr<const ResourceConfig> compass = zones_test::UniqueResource("compass");
    const std::shared_ptr<const ResourceConfig> map = zones_test::UniqueResource("map");
};

// The HUD builds on the first progress event; a goal of 0 hides its line, ticks stay.
TEST_F(ObjectivesWidget, TheFirstProgressEventBuildsTheLinesWhichThenFollowTheCounts) {
    SetItems({0});
    StartRun(2, 0);
    EXPECT_EQ(factory.made, 0) << "no Setup for the HUD: nothing before an event";

    run.progress->Refresh();
    ASSERT_EQ(factory.made, 3);  // kills, chests, the compass
    EXPECT_TRUE(Shown(widget->EnemyLine()));
    EXPECT_EQ(TextOf(widget->EnemyLine()), "0/2");
    // The chests line was made, as the count of three shows, but its goal of 0 keeps it hidden.
    EXPECT_FALSE(Shown(widget->ChestsLine()));
    EXPECT_EQ(TextOf(widget->UniqueItemWidget("i0")), "0/1");

    progress_test::FakeEnemy walker(false, EnemyType::Walker);
    // The same enemy is killed twice and both kills count, taking the line from 0/2 to 2/2. No
    // refresh is called here, so the kills themselves must bring the widget up to date.
    run.enemies.Kill(walker);
    run.enemies.Kill(walker);
    EXPECT_EQ(TextOf(widget->EnemyLine()), "2/2");
    EXPECT_TRUE(Ticked(widget->EnemyLine()));
    EXPECT_EQ(factory.made, 3) << "lines are made once";
}

// Texts and ticks have one entry per item id, so items sharing a line repeat the same values. The
// line count is the number of distinct kinds.
struct ItemCase {
    const char* name;
    std::vector<int> kinds;
    std::vector<std::string> collected;
    std::vector<std::string> texts;  // per item id, in order
    std::vector<bool> ticked;
    int lines;
};

class ObjectivesWidgetItems : public ObjectivesWidget,
                              public ::testing::WithParamInterface<ItemCase> {};

TEST_P(ObjectivesWidgetItems, ItemsOfOneKindShareALineThatCountsOnlyItsOwn) {
    SetItems(GetParam().kinds);
    // The items are recorded as collected before the run and the widget start, so the counts must
    // come from the stored record and not from pick-up events.
    for (const std::string& id : GetParam().collected) {
        run.worldObjects.AddUniqueItemToCollected(id);
    }
    StartRun(1, 0);
    widget->Setup();
    // The 2 stands for the kills and chests lines, which are made even when the chests goal is 0.
    // Three items of one kind therefore give 3 lines in total, not 5.
    EXPECT_EQ(factory.made, 2 + GetParam().lines);
    for (std::size_t i = 0; i < GetParam().kinds.size(); ++i) {
        const ExpeditionSingleObjectiveWidget* line =
            widget->UniqueItemWidget("i" + std::to_string(i));
        EXPECT_EQ(TextOf(line), GetParam().texts[i]) << i;
        EXPECT_EQ(Ticked(line), GetParam().ticked[i]) << i;
    }
}

// In the last case i0 and i1 share a line with nothing picked, 0/2, while i2 has its own at 1/1.
// Picking an item of one kind must not raise the count of the other.
INSTANTIATE_TEST_SUITE_P(Levels, ObjectivesWidgetItems,
                         ::testing::Values(ItemCase{"threeOfOneKindOnePicked",
                                                    {0, 0, 0},
                                                    {"i1"},
                                                    {"1/3", "1/3", "1/3"},
                                                    {false, false, false},
                                                    1},
                                           ItemCase{"threeOfOneKindAllPicked",
                                                    {0, 0, 0},
                                                    {"i0", "i1", "i2"},
                                                    {"3/3", "3/3", "3/3"},
                                                    {true, true, true},
                                                    1},
                                           ItemCase{"twoKindsTheSecondPicked",
                                                    {0, 0, 1},
                                                    {"i2"},
                                                    {"0/2", "0/2", "1/1"},
                                                    {false, false, true},
                                                    2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hidden fixed lines count; past five entries the holder moves by half its width.
TEST_F(ObjectivesWidget, SetupCentresTheHolderByTheFixedLinesAndTheItemIds) {
    struct Case {
        std::vector<int> kinds;
        float x;
    };
    // Two ids and the two fixed lines make 4, so x stays at 0. Four ids make 6, so the holder
    // moves by half of its 400 width, to 200. The second case has only two kinds and so two item
    // lines, which shows that the ids are counted and not the lines.
    for (const Case& c : {Case{{0, 1}, 0.0F}, Case{{0, 0, 1, 1}, 200.0F}}) {
        // Each case gets its own rig, scene and holder, so a position moved by one case cannot
        // carry over into the next.
        ProgressRig fresh;
        engine::UiTestScene ui;
        LineFactory lines(ui);
        engine::RectTransform& root = ui.AddRect("Objectives");
        engine::RectTransform& box = ui.AddRect("Holder", &root);
        box.SetSizeDelta({400.0F, 80.0F});
        box.SetAnchoredPosition({0.0F, 30.0F});
        auto* objectives = root.gameObject()->AddComponent<ExpeditionObjectivesWidget>();
        objectives->objectivesHolder = &box;
        objectives->Construct(*fresh.progress, lines, fresh.rig.configs->service,
                              fresh.worldObjects, fresh.npcs, fresh.zones, fresh.rig.assets);
        for (std::size_t i = 0; i < c.kinds.size(); ++i) {
            const std::string id = "i" + std::to_string(i);
            fresh.level.itemsToCollect.emplace_back(
                id, zones_test::UniqueItemTemplate(id, c.kinds[i] == 0 ? compass : map));
        }
        fresh.level.equipmentChestsCount = 0;
        fresh.progress->SetStrategy<RegularExpeditionStrategy>();
        fresh.progress->Setup(&fresh.level);

        objectives->Setup();

        EXPECT_FLOAT_EQ(box.AnchoredPosition().x, c.x) << c.kinds.size() << " ids";
        // Only x may change; the authored height of 30 has to survive the centring.
        EXPECT_FLOAT_EQ(box.AnchoredPosition().y, 30.0F);
        // These objects live in the local scene, which the fixture's destructor does not cover.
        // They are destroyed before the factory and rig they refer to go out of scope.
        test_support::DestroyAllObjects(ui.GetWorld());
    }
}

// A run completed before the result opens shows no objectives block content.
TEST_F(ObjectivesWidget, SetupHidesTheWidgetOnceTheRunIsComplete) {
    // With both goals at zero and no items, nothing is left to do, so the first refresh completes
    // the run. The assertion below confirms this before the widget is tested.
    StartRun(0, 0);
    run.progress->Refresh();
    ASSERT_TRUE(run.progress->IsExpeditionCompleted());
    widget->Setup();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
}

// Until the level's configuration arrives nothing shows; a new Setup meanwhile cancels the
// waiting refresh and must not leave its flag behind.
TEST_F(ObjectivesWidget, ACancelledRefreshLetsTheNextOneRun) {
    SetItems({0});
    // No run has been started, so this refresh has no level to read and is still waiting after two
    // frames.
    widget->Setup();
    Frames(2);
    EXPECT_TRUE(widget->IsRefreshProcessing());
    EXPECT_FALSE(Shown(widget->EnemyLine())) << "no values yet, no empty lines";

    widget->Setup();  // cancels the waiting refresh, starts another
    // The level arrives only after the second Setup, so the refresh that finishes is the second
    // one. A flag left over from the cancelled refresh would have blocked it, and the texts below
    // would be missing.
    StartRun(3, 0);
    Frames(2);

    EXPECT_FALSE(widget->IsRefreshProcessing());
    EXPECT_EQ(TextOf(widget->EnemyLine()), "0/3");
    EXPECT_EQ(TextOf(widget->UniqueItemWidget("i0")), "0/1");
}

// An item the lines were not built for is named and skipped; the rest still refresh.
TEST_F(ObjectivesWidget, AnItemWithoutALineIsLoggedAndSkipped) {
    SetItems({0});
    StartRun(1, 0);
    run.progress->Refresh();
    // The lines were built for i0 alone. Adding i1 to the level now gives the next refresh an item
    // with no line to update.
    SetItems({0, 1});
    // Capturing starts after the first refresh, so the message found must come from the second
    // one.
    engine::LogCapture log;

    run.progress->Refresh();

    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Objective widget for item with ID i1 not found"));
    EXPECT_EQ(TextOf(widget->UniqueItemWidget("i0")), "0/1");
}

// One line per encounter, 0/1 until saved.
TEST_F(ObjectivesWidget, EachEncounterGetsALineThatTicksWhenItsNpcIsSaved) {
    FakeEncounter survivor("npc-1");
    run.npcs.encounters = {&survivor};
    StartRun(1, 0);
    run.progress->Refresh();
    // The encounter's line exists after the first refresh and is looked up by the NPC's id, like
    // the item lines by theirs.
    EXPECT_EQ(TextOf(widget->NpcWidget("npc-1")), "0/1");

    // The record says saved; the service's event brings the refresh.
    run.rig.saves.LoadData<GameSaveDataV2>()->savedNpcs.push_back("npc-1");
    // Raised only after the save record has the id. The line takes its count from that record, so
    // the opposite order would refresh it with the old state.
    run.npcs.Save("npc-1");
    EXPECT_EQ(TextOf(widget->NpcWidget("npc-1")), "1/1");
    EXPECT_TRUE(Ticked(widget->NpcWidget("npc-1")));
}

// A new encounter announced by the service replaces the NPC lines; rebuilds in a row, as each
// encounter asks for one when made, leave one line per encounter.
TEST_F(ObjectivesWidget, AnEncounterRefreshRebuildsTheNpcLines) {
    FakeEncounter first("npc-1");
    run.npcs.encounters = {&first};
    StartRun(1, 0);
    run.progress->Refresh();
    // Kept only to compare addresses after the rebuild. The line it points to is replaced, so it
    // must not be read through again.
    ExpeditionSingleObjectiveWidget* old = widget->NpcWidget("npc-1");
    ASSERT_NE(old, nullptr);

    FakeEncounter second("npc-2");
    run.npcs.encounters = {&first, &second};
    // The requests follow each other with no frame in between, so a rebuild can begin before an
    // earlier one has settled.
    for (int i = 0; i < 3; ++i) {
        run.npcs.RefreshEncounters();
    }
    // Gives the rebuilds and the removal of the old lines time to finish before the children are
    // counted.
    Frames(2);

    EXPECT_EQ(TextOf(widget->NpcWidget("npc-2")), "0/1");
    EXPECT_EQ(TextOf(widget->NpcWidget("npc-1")), "0/1");
    EXPECT_NE(widget->NpcWidget("npc-1"), old);
    // Two fixed lines and two encounters give 4 children. Lines left behind by one of the three
    // rebuilds would push the number higher, even if the lookups by id above still succeeded.
    EXPECT_EQ(widget->objectivesHolder->transform()->ChildCount(), 2 + 2)
        << "kills, chests and one line per encounter";
}

}  // namespace
}  // namespace game
