/*
 * Builds the nest HUD, objective panel and result screen in a UI test scene, on top of the real
 * nests core, progress service and gameplay facade. The recording doubles note offers, camera pans
 * and pauses instead of acting on them. The constructor starts a run first, then creates the
 * dialogs, and Build fills in and constructs their widgets while the scene is held dormant. Tests
 * then set the mutagen, open the result and advance frames by hand.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/objectives/ICameraPans.h"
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

// Seconds per step at 60 frames a second, used by Frames below.
constexpr float kUiFrame = 1.0F / 60.0F;

class RecordingOffers final : public IOfferFacade {
public:
    void ShowOffer(OfferTypeId type) override { shown.push_back(type); }
    std::vector<OfferTypeId> shown;
};

// Fills "{1}" and "{2}" as the game's table does.
class FillingTexts final : public test_support::FakeLocalization {
public:
    // The base class looks up the text, then the values go into the marks. With values 1 and 3,
    // "Area {1} · Level {2}" becomes "Area 1 · Level 3".
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Marks count from 1 and values from 0, hence the shift.
            const std::string mark = "{" + std::to_string(i + 1) + "}";
            // An absent value leaves its mark in the text, and a text without the mark is left
            // alone. Only the first occurrence of a mark is filled.
            if (const auto at = text.find(mark); values[i] && at != std::string::npos) {
                text.replace(at, mark.size(), *values[i]);
            }
        }
        return text;
    }
};

// Notes the pans asked for and their arrival callbacks; a pan is under way while the test says.
class RecordingPans final : public ICameraPans {
public:
    bool IsCameraPanning() const override { return panning; }
    void PlayCameraPan(ICameraBehaviour*, const engine::Vector3& position,
                       const CameraFollowTargetConfig&, std::function<void()> onReach,
                       bool isInputActive) override {
        // A request during a pan is dropped whole, so the positions and arrival callbacks keep
        // matching indexes.
        if (panning) {
            return;
        }
        pans.push_back(position);
        // Kept rather than called: the pan arrives when the test runs the stored callback.
        arrivals.push_back(std::move(onReach));
        inputActive = isInputActive;
    }
    bool panning = false;
    bool inputActive = false;
    std::vector<engine::Vector3> pans;
    std::vector<std::function<void()>> arrivals;
};

// Counts the calls only. The callbacks passed in are dropped, so code waiting for one does not go
// on.
class CountingPauses final : public test_support::FakeTimeService {
public:
    void PauseGame(float, std::function<void()>) override { ++pauses; }
    void ResumeGame(float, std::function<void()>) override { ++resumes; }
    int pauses = 0;
    int resumes = 0;
};

// A level-1 run over the real nests core and progress with its HUD, objective panel and result
// screen built as the scene holds them: the header, the mutagen widget, the opening's blocks,
// stay and leave.
class NestUiRig : public NestsCoreRig {
public:
    NestUiRig() {
        // The core is initialised and the run started before any dialog exists, so the widgets are
        // constructed over a run in progress.
        core.InitializeAsync().Forget();
        core.StartZombieNest(1, true, -1);
        uiProvider.UIManager = &ui;
        uiTexts.texts = {{"COMPLETED", "Completed"},
                         {"INCOMPLETE", "Incomplete"},
                         {"NESTS_AREA_LEVEL", "Area {1} · Level {2}"}};
        hud = AddDialog<GameplayDialog>("GameplayDialog");
        objective = AddDialog<ZombieNestsObjectiveDialog>("ZombieNestsObjectiveDialog");
        // Belongs to the objective panel but is set here, ahead of Build, which constructs that
        // panel at its end.
        objective->leaveButton = Child("ObjectiveLeave", *objective)->AddComponent<Button>();
        result = AddDialog<ZombieNestsResultDialog>("ZombieNestsResultDialog");
        // Needs the dialogs created above, because it hangs the widgets under the result and
        // constructs the objective.
        Build();
        Frames(1);
    }
    // Destroys the scene's objects while the services they were constructed with are still alive,
    // as members go only after this body.
    ~NestUiRig() { test_support::DestroyAllObjects(uiScene.GetWorld()); }
    // Members and widgets hold references into this object, which a copy would leave pointing at
    // the original.
    NestUiRig(const NestUiRig&) = delete;
    NestUiRig& operator=(const NestUiRig&) = delete;

    template <typename T>
    T* AddDialog(const std::string& name) {
        // Holds back waking until the end of the scope. The dialog is switched off before that, so
        // it is not woken while its fields are still empty.
        auto dormant = uiScene.GetWorld().Dormant();
        engine::RectTransform& rect = uiScene.AddRect(name);
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        T* dialog = rect.gameObject()->AddComponent<T>();
        ui.Register(*dialog);
        // A dialog starts hidden, and Build can still fill it in afterwards.
        rect.gameObject()->SetActive(false);
        return dialog;
    }
    engine::GameObject* Child(const std::string& name, engine::Component& parent) {
        return Child(name, *parent.gameObject());
    }
    engine::GameObject* Child(const std::string& name, engine::GameObject& parent) {
        engine::RectTransform& rect = uiScene.AddRect(name);
        // Parented without keeping the world position, so the child takes its place relative to
        // the parent.
        rect.SetParent(parent.transform(), false);
        return rect.gameObject();
    }
    template <typename T>
    T* TextUnder(const std::string& name, engine::Component& parent) {
        return Child(name, parent)->AddComponent<T>();
    }

    void Build() {
        // Lasts for the whole method: the widgets' fields and services are set before anything
        // wakes and looks at them.
        auto dormant = uiScene.GetWorld().Dormant();
        result->dialogType = DialogType::Popup;
        header = Child("Header", *result)->AddComponent<ZombieNestsResultHeaderWidget>();
        header->mainText = TextUnder<engine::Text>("Main", *header);
        header->levelText = TextUnder<engine::Text>("Level", *header);
        // Uses the filling texts, so the header shows real area and level numbers in its line.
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
        // Comes after the header, incomplete panel, mutagen widget and buttons, whose rects it
        // animates.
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
        // The dialog receives its services after its header, mutagen widget, stay button and
        // animations are assigned.
        result->Construct(time, core, facade);
        objective->Construct(core, facade, gameplay, pans, configs.service);
    }

    void Frames(int count) { test_support::RunWorldFrames(uiScene.GetWorld(), count, kUiFrame); }
    // Writes straight into the saved state of the unfinished nest, so it needs the run that the
    // constructor started.
    void Collect(int mutagen) { Nests().UnfinishedNest->collectedMutagen = mutagen; }
    void OpenResult(bool animatingHeader = true) {
        // Chosen before Setup, which starts the opening. The task is not awaited, so a test must
        // step frames to see the opening play on.
        result->SetAnimatingHeader(animatingHeader);
        result->Setup().Forget();
    }

    // Declared first of the scene members: the UI manager below is built on its root canvas, and
    // the scene must outlive it.
    engine::UiTestScene uiScene;
    testing::FakeUiManager ui{uiScene.RootCanvas()};
    FillingTexts uiTexts;
    CountingPauses time;
    RecordingOffers offers;
    RecordingPans pans;
    test_support::FakeStore store;
    test_support::RespawningGameplay gameplay;
    // The services from here to the completables come before the facade because it takes them by
    // reference. The core they share is the base rig's.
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
    // These pointers do not own anything: the objects belong to the scene's world and are gone
    // once the destructor has run.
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

}  // namespace game::nests_test
