#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "nests/ui/LeaveZombieNestsButton.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "nests/ui/ZombieNestsResultDialogAnimations.h"
#include "nests/ui/ZombieNestsResultHeaderWidget.h"
#include "nests/ui/ZombieNestsResultMutagenWidget.h"
#include "support/FakeStore.h"
#include "support/FakeTimeService.h"
#include "support/RespawningGameplay.h"
#include "support/WorldFrames.h"
#include "tests/nests/gameplay/NestRunRig.h"
#include "tests/ui/UiFixture.h"
#include "ui/hud/GameplayDialog.h"

namespace game::nests_test {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

class RecordingOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

// Fills "{1}" and "{2}" as the game's table does.
class FillingTexts final : public test_support::FakeLocalization {
public:
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        for (std::size_t i = 0; i < values.size(); ++i) {
            const std::string mark = "{" + std::to_string(i + 1) + "}";
            if (const auto at = text.find(mark); values[i] && at != std::string::npos) {
                text.replace(at, mark.size(), *values[i]);
            }
        }
        return text;
    }
};

class CountingPauses final : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// A level-1 run over the real nests core and progress, its result screen built as the scene
// holds it: the header, the mutagen widget, the opening's blocks, stay and leave.
class ResultRig : public NestsCoreRig {
public:
    ResultRig() {
        core.InitializeAsync().Forget();
        core.StartZombieNest(1, true, -1);
        uiProvider.UIManager = &ui;
        uiTexts.texts = {{"COMPLETED", "Completed"},
                         {"INCOMPLETE", "Incomplete"},
                         {"NESTS_AREA_LEVEL", "Area {1} · Level {2}"}};
        hud = AddDialog<GameplayDialog>("GameplayDialog");
        objective = AddDialog<ZombieNestsObjectiveDialog>("ZombieNestsObjectiveDialog");
        objective->leaveButton = Child("ObjectiveLeave", *objective)->AddComponent<Button>();
        result = AddDialog<ZombieNestsResultDialog>("ZombieNestsResultDialog");
        Build();
        Frames(1);
    }
    ~ResultRig() { test_support::DestroyAllObjects(uiScene.GetWorld()); }
    ResultRig(const ResultRig&) = delete;
    ResultRig& operator=(const ResultRig&) = delete;

    template <typename T>
    T* AddDialog(const std::string& name) {
        auto dormant = uiScene.GetWorld().Dormant();
        engine::RectTransform& rect = uiScene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        T* dialog = rect.gameObject()->AddComponent<T>();
        ui.Register(*dialog);
        rect.gameObject()->SetActive(false);
        return dialog;
    }
    engine::GameObject* Child(const std::string& name, engine::Component& parent) {
        return Child(name, *parent.gameObject());
    }
    engine::GameObject* Child(const std::string& name, engine::GameObject& parent) {
        engine::RectTransform& rect = uiScene.AddRect(name);
        rect.SetParent(parent.transform(), false);
        return rect.gameObject();
    }
    template <typename T>
    T* TextUnder(const std::string& name, engine::Component& parent) {
        return Child(name, parent)->AddComponent<T>();
    }

    void Build() {
        auto dormant = uiScene.GetWorld().Dormant();
        result->dialogType = DialogType::Popup;
        header = Child("Header", *result)->AddComponent<ZombieNestsResultHeaderWidget>();
        header->mainText = TextUnder<engine::Text>("Main", *header);
        header->levelText = TextUnder<engine::Text>("Level", *header);
        header->Construct(core, facade, uiTexts);
        incomplete = Child("IncompletePanel", *result);
        mutagen = Child("Mutagen", *result)->AddComponent<ZombieNestsResultMutagenWidget>();
        mutagen->defaultState = Child("Default", *mutagen);
        mutagen->defaultStateItemsParent = Child("DefaultItems", *mutagen);
        mutagen->boostedStateItemsParent = Child("BoostedItems", *mutagen);
        mutagen->boostedStateItemsParent->SetActive(false);  // as the scene holds it
        mutagen->incompleteState = Child("IncompleteState", *mutagen);
        mutagen->multiplierSticker = Child("Sticker", *mutagen);
        mutagen->boostMutagenButtonParent = Child("BoostHolder", *mutagen);
        mutagen->collectedMutagenText = TextUnder<engine::Text>("Collected", *mutagen);
        mutagen->multipliedMutagenText = TextUnder<engine::Text>("Multiplied", *mutagen);
        mutagen->boostedMutagenText = TextUnder<engine::Text>("Boosted", *mutagen);
        mutagen->incompleteStateMutagenText = TextUnder<engine::Text>("OfTotal", *mutagen);
        mutagen->boostMutagenButton = TextUnder<Button>("Boost", *mutagen);
        mutagen->Construct(core, facade, offers, stock, store);
        buttons = Child("Buttons", *result);
        stay = Child("Stay", *buttons)->AddComponent<Button>();
        leave = Child("Leave", *buttons)->AddComponent<LeaveZombieNestsButton>();
        leave->Construct(core, facade);
        animations = result->gameObject()->AddComponent<ZombieNestsResultDialogAnimations>();
        animations->headerRectTransform = header->GetComponent<engine::RectTransform>();
        animations->incompleteStateRectTransform =
            incomplete->GetComponent<engine::RectTransform>();
        animations->mutagenWidgetRectTransform = mutagen->GetComponent<engine::RectTransform>();
        animations->buttonsHolderRecTransform = buttons->GetComponent<engine::RectTransform>();
        result->headerWidget = header;
        result->mutagenWidget = mutagen;
        result->stayButton = stay;
        result->animations = animations;
        result->Construct(time, core, facade);
    }

    void Frames(int count) { test_support::RunWorldFrames(uiScene.GetWorld(), count, kFrame); }
    void Collect(int mutagen) { Nests().UnfinishedNest->collectedMutagen = mutagen; }
    void OpenResult(bool animatingHeader = true) {
        result->SetAnimatingHeader(animatingHeader);
        result->Setup().Forget();
    }

    engine::UiTestScene uiScene;
    testing::FakeUiManager ui{uiScene.RootCanvas()};
    FillingTexts uiTexts;
    CountingPauses time;
    RecordingOffers offers;
    test_support::FakeStore store;
    test_support::RespawningGameplay gameplay;
    ParentOnlyFactory factory;
    ZombieNestBarrelsRegistryService barrels;
    ZombieNestGameplayProgressService progress{core, gameplay};
    ZombieNestGooPuddleRegistryService puddles;
    NoGenerator generator;
    ZombieNestEnemySpawnPointsRegistry spawnPoints;
    NoEnemyCap enemyCap;
    ZombieNestRevivePointsRegistryService revivePoints;
    ZombieNestsCompletableHandlersRegistry completables{core};
    ZombieNestsGameplayFacade facade{factory, core,         barrels,   progress,    revivePoints,
                                     puddles, completables, generator, spawnPoints, enemyCap};
    GameplayDialog* hud = nullptr;
    ZombieNestsObjectiveDialog* objective = nullptr;
    ZombieNestsResultDialog* result = nullptr;
    ZombieNestsResultHeaderWidget* header = nullptr;
    engine::GameObject* incomplete = nullptr;
    ZombieNestsResultMutagenWidget* mutagen = nullptr;
    engine::GameObject* buttons = nullptr;
    Button* stay = nullptr;
    LeaveZombieNestsButton* leave = nullptr;
    ZombieNestsResultDialogAnimations* animations = nullptr;
};

bool Shown(const engine::GameObject* object) {
    return object->ActiveSelf();
}

// Each way a run ends reads as such: the header, the incomplete panel, the mutagen widget's
// state and texts, and stay offered only to a living player.
TEST(ZombieNestsResult, EachEndShowsItsHeaderMutagenAndButtons) {
    struct Case {
        const char* name;
        int collected;
        int boosters;
        bool dead;
        const char* header;
        bool incompletePanel;
        bool incompleteState;
        bool boostedItems;
        const char* shownAmount;  // the text the state shows
        bool stay;
    };
    const Case cases[] = {
        {"defeat", 70, 0, true, "Incomplete", true, true, false, "<color=yellow>70</color>/200",
         false},
        {"left unfinished", 30, 0, false, "Incomplete", true, true, false,
         "<color=yellow>30</color>/200", true},
        {"victory", 200, 0, false, "Completed", false, false, false, "<color=yellow>600</color>",
         true},
        {"victory with a booster", 200, 1, false, "Completed", false, false, true, "600", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResultRig rig;
        rig.Collect(c.collected);
        rig.stock.Set("MutagenBooster", c.boosters);
        rig.Nests().UnfinishedNest->isDead = c.dead;
        rig.OpenResult();
        rig.Frames(1);
        EXPECT_EQ(rig.header->mainText->GetText(), c.header);
        EXPECT_EQ(rig.header->levelText->GetText(), "Area 1 · Level 1");
        EXPECT_EQ(Shown(rig.incomplete), c.incompletePanel);
        EXPECT_EQ(Shown(rig.mutagen->incompleteState.Get()), c.incompleteState);
        EXPECT_EQ(Shown(rig.mutagen->defaultState.Get()), !c.incompleteState);
        EXPECT_EQ(Shown(rig.mutagen->boostedStateItemsParent.Get()), c.boostedItems);
        const std::string shown = c.incompleteState
                                      ? rig.mutagen->incompleteStateMutagenText->GetText()
                                  : c.boostedItems ? rig.mutagen->boostedMutagenText->GetText()
                                                   : rig.mutagen->multipliedMutagenText->GetText();
        EXPECT_EQ(shown, c.shownAmount);
        if (!c.incompleteState && !c.boostedItems) {
            EXPECT_EQ(rig.mutagen->collectedMutagenText->GetText(), "200");
        }
        rig.Frames(70);
        EXPECT_TRUE(Shown(rig.buttons));
        EXPECT_EQ(Shown(rig.stay->gameObject()), c.stay);
    }
}

// The buttons come after the delay in real seconds though the game is paused and its time
// stopped; the opening pauses the game and closes the HUD; after the banner the header shows at
// full size at once, the next opening scales it in again.
TEST(ZombieNestsResult, ButtonsComeOnRealTimeWhilePausedAndTheHeaderShowsAtOnceAfterTheBanner) {
    ResultRig rig;
    rig.Collect(200);
    rig.hud->Open();
    rig.Frames(1);
    engine::Time::SetTimeScale(0.0F);
    rig.OpenResult(false);
    EXPECT_EQ(rig.time.pauses, 1);
    EXPECT_FALSE(rig.hud->IsActive());
    EXPECT_FLOAT_EQ(rig.header->transform()->LocalScale().x, 1.0F);
    EXPECT_TRUE(rig.result->IsAnimatingHeader());
    rig.Frames(55);
    EXPECT_FALSE(Shown(rig.buttons));
    rig.Frames(10);
    EXPECT_TRUE(Shown(rig.buttons));

    rig.stay->ForceClick();
    rig.Frames(30);
    rig.OpenResult();
    EXPECT_LT(rig.header->transform()->LocalScale().x, 1.0F);
}

// Stay in a won run brings the HUD back with the objective's leave button; in a run not won the
// button stays hidden. Buying the boosters from the screen shows the boosted amount at once.
TEST(ZombieNestsResult, StayingBringsTheHudBackAndABoughtBoosterShowsTheBoostedAmount) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "not won");
        ResultRig rig;
        rig.Collect(won ? 200 : 10);
        rig.objective->ShowLeaveButton();
        rig.OpenResult();
        EXPECT_FALSE(Shown(rig.objective->leaveButton->gameObject()));
        if (won) {
            rig.mutagen->boostMutagenButton->ForceClick();
            EXPECT_EQ(rig.offers.shown,
                      (std::vector<OfferTypeId>{ZombieNestsResultMutagenWidget::kBoostersOffer}));
            rig.store.purchased.Raise(ZombieNestsResultMutagenWidget::kBoostersProduct);
            EXPECT_TRUE(Shown(rig.mutagen->boostedStateItemsParent.Get()));
            EXPECT_EQ(rig.mutagen->boostedMutagenText->GetText(), "600");
        }
        rig.Frames(70);
        rig.stay->ForceClick();
        rig.Frames(30);
        EXPECT_FALSE(rig.result->IsActive());
        EXPECT_EQ(rig.time.resumes, 1);
        EXPECT_TRUE(rig.hud->IsActive());
        EXPECT_EQ(Shown(rig.objective->leaveButton->gameObject()), won);
    }
}

// Leave finishes a run whose mutagen is all collected and fails any other, once per opening.
TEST(ZombieNestsResult, LeaveFinishesAWonRunFailsAnyOtherAndActsOncePerOpening) {
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "won" : "not won");
        ResultRig rig;
        rig.Collect(won ? 200 : 50);
        rig.OpenResult();
        rig.Frames(70);
        rig.leave->ForceClick();
        rig.leave->ForceClick();
        EXPECT_FALSE(rig.Nests().UnfinishedNest.has_value());
        EXPECT_EQ(rig.stock.Amount("Mutagen"), won ? 200 : 0);
        EXPECT_EQ(rig.Nests().CompletedZombieNestsLevels,
                  won ? std::vector<int>{1} : std::vector<int>{});
        EXPECT_EQ(rig.analytics.completed.size(), won ? 1U : 0U);
        EXPECT_EQ(rig.analytics.failed.size(), won ? 0U : 1U);
        EXPECT_EQ(rig.log.Count("Can't finish nest while it's not active"), 0);
        EXPECT_EQ(rig.log.Count("Can't fail nest while it's not active"), 0);
    }
}

}  // namespace
}  // namespace game::nests_test
