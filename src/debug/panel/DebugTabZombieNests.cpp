/*
 * Drives the debug page for zombie nests: button clicks and the level field lead to calls on the
 * nests facade, the damage facade and the map dialog. Injection fills the raw pointers first,
 * enabling then picks the controls to show, and Update keeps one button's caption in step with the
 * barrel registry. Level and area completion may wait for the map dialog, so that work runs in
 * coroutines which check that the tab still lives before they go on.
 */
#include "debug/panel/DebugTabZombieNests.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>
#include <charconv>
#include <sstream>

#include "debug/panel/DebugDialog.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsLevels.h"
#include "nests/gameplay/ZombieNestBarrelBase.h"
#include "nests/run/IZombieNestBarrel.h"
#include "nests/run/IZombieNestBarrelsRegistry.h"
#include "nests/run/IZombieNestsGameplayServices.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game::debugpanel {

namespace {

// Accepts a text only if the whole of it is one int. "12" gives 12, while "12a" stops at the a,
// short of the end, and gives nullopt, as do an empty text and a number too large for int. A minus
// sign is read, so range checks are left to the caller.
std::optional<int> ReadLevel(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data(), end, value);
    if (text.empty() || read.ec != std::errc() || read.ptr != end) {
        return std::nullopt;
    }
    return value;
}

// A stream drops trailing zeros where std::to_string would keep six decimals: 12.5 stays "12.5"
// and not "12.500000".
std::string Shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Switches the control's whole game object on or off and leaves other controls alone. A reference
// left empty in the template is skipped.
void ShowOnly(engine::Component* control, bool shown) {
    if (control != nullptr) {
        control->gameObject()->SetActive(shown);
    }
}

}  // namespace

void DebugTabZombieNests::Describe(engine::Schema<DebugTabZombieNests>& s) {
    using T = DebugTabZombieNests;
    s.Base<DebugTab>();
    s.Field("loadRandomZombieNestButton", &T::loadRandomZombieNestButton);
    s.Field("finishCurrentZombieNest", &T::finishCurrentZombieNest);
    s.Field("completeCurrentLevelButton", &T::completeCurrentLevelButton);
    s.Field("destroyAllBarrelsButton", &T::destroyAllBarrelsButton);
    s.Field("completeAreaButton", &T::completeAreaButton);
    s.Field("completeAllLevelsButton", &T::completeAllLevelsButton);
    s.Field("loadSpecificLevelButton", &T::loadSpecificLevelButton);
    s.Field("loadSpecificLevelField", &T::loadSpecificLevelField);
    s.Field("currentLevelSeedText", &T::currentLevelSeedText);
    s.Field("enemyHealthText", &T::enemyHealthText);
    s.Field("enemyDamageText", &T::enemyDamageText);
}

// The base is injected first, then ConstructNests gets its arguments from the same instantiator.
void DebugTabZombieNests::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabZombieNests::ConstructNests);
}

// Keeps plain pointers to the services, so they must outlive the tab. An empty nestRun leaves
// barrels_ null, which the barrel methods take as nothing to do.
void DebugTabZombieNests::ConstructNests(IZombieNestsCoreFacade& nestsCoreFacade,
                                         IDamageFacade& damageFacade,
                                         std::vector<IZombieNestsGameplayServices*> nestRun) {
    nests_ = &nestsCoreFacade;
    damage_ = &damageFacade;
    // The registry lives in the run's own container: only a nest scene binds the run.
    barrels_ = nestRun.empty() ? nullptr : &nestRun.front()->BarrelsRegistry();
}

void DebugTabZombieNests::OnEnable() {
    DebugTab::OnEnable();
    // Without injection there is no progress to ask, so the controls keep the state they have.
    if (nests_ == nullptr) {
        return;
    }
    auto& progress = nests_->GlobalProgress();
    const bool active = progress.IsNestsActive();
    ShowOnly(finishCurrentZombieNest.Get(), active);
    ShowOnly(destroyAllBarrelsButton.Get(), active);
    ShowOnly(currentLevelSeedText.Get(), active);
    ShowOnly(enemyHealthText.Get(), active);
    ShowOnly(enemyDamageText.Get(), active);
    ShowOnly(loadSpecificLevelButton.Get(), !active);
    // The level and seed below come from the unfinished nest's data; without it the three texts
    // are left as they are.
    if (!active || !progress.HasUnfinishedNestData()) {
        return;
    }
    const int level = progress.GetCurrentLevel();
    if (engine::Text* text = currentLevelSeedText.Get()) {
        text->SetText("seed: " + std::to_string(progress.GetCurrentSeed()) +
                      ", level: " + std::to_string(level));
    }
    if (engine::Text* text = enemyHealthText.Get()) {
        text->SetText("enemy health: " + Shown(nests_->Calculator().CalculateHp(level)));
    }
    if (engine::Text* text = enemyDamageText.Get()) {
        text->SetText("enemy damage: " + Shown(nests_->Calculator().CalculateDamage(level)));
    }
}

void DebugTabZombieNests::Subscribe() {
    DebugTab::Subscribe();
    // Dropping earlier subscriptions first keeps a repeated Subscribe from running a handler twice
    // per click.
    whileEnabled_.clear();
    const auto on = [this](const engine::Ref<Button>& button, std::function<void()> handler) {
        WhenClicked(whileEnabled_, button, std::move(handler));
    };
    on(loadRandomZombieNestButton, [this] { LoadRandomZombieNest(); });
    on(finishCurrentZombieNest, [this] { FinishZombieNest(); });
    on(completeCurrentLevelButton, [this] { CompleteCurrentLevel(); });
    on(completeAreaButton, [this] { CompleteArea(); });
    on(destroyAllBarrelsButton, [this] { DestroyBarrels(); });
    on(completeAllLevelsButton, [this] { CompleteAllLevels(); });
    on(loadSpecificLevelButton, [this] { LoadSpecificZombieNest(); });
    if (engine::InputField* field = loadSpecificLevelField.Get()) {
        // Typing only corrects the number in the field; the nest starts from the button's own
        // handler.
        whileEnabled_.emplace_back(field->OnValueChanged, [this](const std::string& text) {
            HandleLoadSpecificLevelFieldValueChange(text);
        });
    }
}

void DebugTabZombieNests::Unsubscribe() {
    whileEnabled_.clear();
    DebugTab::Unsubscribe();
}

// Polled each frame because barrels leave the registry during play, without any event this tab
// listens to.
void DebugTabZombieNests::Update() {
    RefreshDestroyBarrelsButton();
}

void DebugTabZombieNests::CloseDebugDialog() {
    UIManager()->CloseDialog<DebugDialog>();
}

void DebugTabZombieNests::LoadRandomZombieNest() {
    // Starts at level 1 with a seed from 1 to 999, as the upper bound is exclusive.
    nests_->StartZombieNest(1, false, engine::Random::Range(kRandomSeedFrom, kRandomSeedUntil));
}

// Pulls a typed number into the range of existing levels. With 30 levels, "45" becomes "30" and
// "0" becomes "1". Text that is not a number is left alone, so the field can be emptied while
// typing.
void DebugTabZombieNests::HandleLoadSpecificLevelFieldValueChange(const std::string& levelNumber) {
    const std::optional<int> level = ReadLevel(levelNumber);
    engine::InputField* field = loadSpecificLevelField.Get();
    if (!level || field == nullptr) {
        return;
    }
    // std::clamp needs its upper bound to be no less than the lower one, so a total of 0 is raised
    // to 1.
    const int total = std::max(1, nests_->Levels().GetTotalLevelsCount());
    const int clamped = std::clamp(*level, 1, total);
    if (clamped != *level) {
        // Written without notifying, or the change would call this handler again.
        field->SetTextWithoutNotify(std::to_string(clamped));
    }
}

void DebugTabZombieNests::LoadSpecificZombieNest() {
    engine::InputField* field = loadSpecificLevelField.Get();
    if (field == nullptr) {
        return;
    }
    if (const std::optional<int> level = ReadLevel(field->GetText())) {
        // The range is not checked here: the field's change handler has clamped typed numbers
        // already. -1 goes where the random start passes its seed.
        nests_->StartZombieNest(*level, true, -1);
        return;
    }
    field->SetTextWithoutNotify("");
}

void DebugTabZombieNests::FinishZombieNest() {
    nests_->FinishZombieNest();
}

// The caption names the group the next click will hit, so the order of these tests must match the
// one in DestroyBarrels. The text is set only when it differs, since this runs every frame.
void DebugTabZombieNests::RefreshDestroyBarrelsButton() {
    Button* button = destroyAllBarrelsButton.Get();
    if (barrels_ == nullptr || button == nullptr) {
        return;
    }
    const char* caption = !barrels_->Barrels().empty()        ? kRegularBarrels
                          : !barrels_->FinalBarrels().empty() ? kFinalBarrels
                                                              : kNoBarrels;
    if (button->GetText() != caption) {
        button->SetText(caption);
    }
}

// Copied first: a barrel leaves the registry only once its death has run.
void DebugTabZombieNests::DestroyBarrels() {
    if (barrels_ == nullptr) {
        return;
    }
    // Final barrels are hit only when no regular one is left. With three regular and one final,
    // the first click hits the three and a later click the final one.
    const std::vector<IZombieNestBarrel*> targets =
        !barrels_->Barrels().empty() ? barrels_->Barrels() : barrels_->FinalBarrels();
    for (IZombieNestBarrel* barrel : targets) {
        if (barrel != nullptr) {
            Hit(*barrel);
        }
    }
}

// Damage goes to the barrel's resource part, so a barrel of another base class, or one without
// that part, is passed over.
void DebugTabZombieNests::Hit(IZombieNestBarrel& barrel) {
    auto* base = dynamic_cast<ZombieNestBarrelBase*>(&barrel);
    ResourceBehaviour* resource = base != nullptr ? base->resourceBehaviour.Get() : nullptr;
    if (resource == nullptr) {
        return;
    }
    damage_->ApplyDamage(DamageArgs(kBarrelHit, resource, resource, 0.0F, 0.0F, {}, nullptr,
                                    DamageType::Bullet, false, DamageSoundType::Default));
}

void DebugTabZombieNests::CompleteCurrentLevel() {
    // A click handler cannot await, so the task is let go and has to guard its own lifetime.
    HandleCompleteCurrentLevel().Forget();
}

void DebugTabZombieNests::CompleteArea() {
    HandleCompleteArea().Forget();
}

engine::Task<void> DebugTabZombieNests::HandleCompleteCurrentLevel() {
    const engine::LifetimeWatch alive = Watch();
    IZombieNestsLevels& levels = nests_->Levels();
    // Both numbers are read before CompleteLevel, because completing a level changes which one is
    // the last uncompleted.
    const int area = levels.GetLastUncompletedAreaNumber();
    const int level = levels.GetLastUncompletedLevelNumber();
    const engine::Task<ZombieNestsMapDialog*> mapDialog =
        UIManager()->GetDialogAsync<ZombieNestsMapDialog>();
    ZombieNestsMapDialog* map = co_await mapDialog;
    // The tab may have been destroyed during the wait. No member may be touched before this check.
    if (alive.Expired()) {
        co_return;
    }
    CloseDebugDialog();
    levels.CompleteLevel(level);
    // Without a map dialog the progress is still recorded; only the map's visuals are skipped.
    if (map == nullptr) {
        if (levels.CanCompleteArea(area)) {
            levels.CompleteArea(area);
        }
        co_return;
    }
    ShowOnly(map->EnterLevelWidget(), false);
    ZombieNestsAreaLayoutWidget* layout = map->AreaLayoutWidget();
    if (layout != nullptr) {
        layout->PoolAreaWidgets();
    }
    // Asked after CompleteLevel, since the level just completed may be the one the area was
    // waiting for.
    if (levels.CanCompleteArea(area)) {
        if (layout != nullptr) {
            layout->SetupAreaCompleted(area, false).Forget();
        }
        levels.CompleteArea(area);
    } else if (layout != nullptr) {
        layout->SetupLevelCompleted(area, false).Forget();
    }
}

// Unlike the single level, this needs the map: its layout widget carries out the completion.
// Without it the method returns early and the debug dialog stays open.
engine::Task<void> DebugTabZombieNests::HandleCompleteArea() {
    const engine::LifetimeWatch alive = Watch();
    const engine::Task<ZombieNestsMapDialog*> mapDialog =
        UIManager()->GetDialogAsync<ZombieNestsMapDialog>();
    ZombieNestsMapDialog* map = co_await mapDialog;
    if (alive.Expired() || map == nullptr || map->AreaLayoutWidget() == nullptr) {
        co_return;
    }
    CloseDebugDialog();
    const engine::Task<void> completed = map->AreaLayoutWidget()->SetupAutoCompleteArea(
        nests_->Levels().GetLastUncompletedAreaNumber());
    co_await completed;
}

// Up to the next-to-last level; the last stays open.
void DebugTabZombieNests::CompleteAllLevels() {
    CloseDebugDialog();
    IZombieNestsLevels& levels = nests_->Levels();
    // Both numbers are read anew each round, as each completion moves them on. With 5 levels and 1
    // and 2 done, rounds 1 and 2 are skipped, round 3 completes level 3, round 4 completes level
    // 4, and level 5 stays open.
    for (int i = 1; i < levels.GetTotalLevelsCount(); ++i) {
        const int area = levels.GetLastUncompletedAreaNumber();
        const int level = levels.GetLastUncompletedLevelNumber();
        if (i >= level) {
            levels.CompleteLevel(level);
            if (levels.CanCompleteArea(area)) {
                levels.CompleteArea(area);
            }
        }
    }
}

}  // namespace game::debugpanel

#endif
