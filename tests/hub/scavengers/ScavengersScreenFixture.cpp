/*
 * Assembles the scavengers dialog by hand, without a prefab, and connects it to the rig's services
 * and to doubles for pools, rewards, shop and sound. The constructor binds the container, builds
 * the widget tree, injects it and leaves the dialog registered but hidden. Upgrade rows come
 * later, when the pool double is asked for one and builds it through the fixture. Tests then open
 * the dialog and advance frames and tweens by hand, while game time moves separately through the
 * rig. Teardown destroys the widgets while the services they use still exist.
 */
#include "tests/hub/scavengers/ScavengersScreenFixture.h"

#include "economy/ui/ItemRequirementWidget.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/TimeHelper.h"
#include "hub/HubTypes.h"
#include "hub/scavengers/ui/FocusResourceWidget.h"
#include "hub/scavengers/ui/ScavengeClaimWidget.h"
#include "hub/scavengers/ui/ScavengeInProgressWidget.h"
#include "hub/scavengers/ui/ScavengersItemFindWidget.h"
#include "hub/scavengers/ui/ScavengersStartUpgradeWidget.h"
#include "hub/scavengers/ui/ScavengersUnlockExpeditionWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeInProgressWidget.h"
#include "hub/scavengers/ui/StartScavengeWidget.h"
#include "support/WorldFrames.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/widgets/ItemWidget.h"

namespace scavengers_test {

Pools::~Pools() = default;

// Chooses by the path: an address naming the objective widget builds a complete row, and any other
// gets a bare requirement widget. There is nothing to await, and the cancellation token is
// ignored.
engine::Task<engine::Component*> Pools::TakeByAddress(std::string path, const ComponentKind&,
                                                      engine::CancellationToken) {
    if (path.find("ScavengersObjectiveWidget") != std::string::npos) {
        co_return &screen_.MakeRow();
    }
    engine::RectTransform& root = screen_.scene.AddRect("Requirement");
    co_return root.gameObject()->AddComponent<ItemRequirementWidget>();
}

// This and the next three ways of taking a widget yield null, so a test that needs one of them has
// to extend the double first.
engine::Task<engine::Component*> Pools::TakeByReference(AssetReference, const ComponentKind&) {
    co_return nullptr;
}

engine::Task<engine::Component*> Pools::TakeWidgetByAddress(std::string, engine::Transform&,
                                                            const ComponentKind&) {
    co_return nullptr;
}

engine::Task<engine::Component*> Pools::TakeWidgetByReference(AssetReference, engine::Transform&,
                                                              const ComponentKind&) {
    co_return nullptr;
}

engine::Task<engine::Component*> Pools::TakeSkinPreviewOf(SkinTypeId, const ComponentKind&) {
    co_return nullptr;
}

// Returned components are hidden and remembered but not reused or destroyed; they stay in the
// scene until the fixture goes. Null is ignored.
void Pools::PutComponent(engine::Component* item) {
    if (item != nullptr) {
        put.push_back(item);
        item->gameObject()->SetActive(false);
    }
}

// Builds a new cell on each call and counts it as out. Taking three and putting back two leaves
// the counter at 1, which reveals cells that were not returned.
engine::Task<ItemWidget*> Pools::Take() {
    engine::RectTransform& root = screen_.scene.AddRect("Cell");
    auto* cell = root.gameObject()->AddComponent<ItemWidget>();
    cell->infoText = &screen_.Add<engine::Text>(root, "Info");
    ++itemCellsOut;
    co_return cell;
}

void Pools::Put(ItemWidget* item) {
    if (item != nullptr) {
        // The cell is not checked against earlier returns, so putting the same one twice lowers
        // the counter twice.
        --itemCellsOut;
        item->gameObject()->SetActive(false);
    }
}

ScavengersScreen::ScavengersScreen() : ui(scene.RootCanvas()) {
    // The types are registered once for the whole process, although a new fixture is built for
    // each test; the static's initialiser runs on first use only.
    static const bool registered = [] {
        RegisterHubTypes();
        return true;
    }();
    (void)registered;
    // The time helper is shared global state. It points at this fixture's clock from here on, so
    // the destructor has to detach it before the rig is gone.
    Helper::Time().AttachTimeService(rig.clock);
    auto& c = container;
    // The container hands out the very objects the tests hold, so a change to the rig or a double
    // is seen by the widgets, and what the widgets do can be checked there.
    c.Bind<IScavengersFacade>().To<ScavengersFacade>().FromInstance(rig.facade);
    c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(rig.configs.service);
    c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(rig.saves);
    c.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(rig.scenes);
    c.Bind<IInventory>().To<Stock>().FromInstance(rig.stock);
    // Injected widgets get the pausing clock, whereas the rig's services and the time helper were
    // given the rig's clock directly.
    c.Bind<ITimeService>().To<PausingClock>().FromInstance(pausingClock);
    c.Bind<IStoreFacade>().To<test_support::FakeStore>().FromInstance(store);
    c.Bind<IOfferFacade>().To<Offers>().FromInstance(offers);
    c.Bind<IItemWidgetUiPool>().To<Pools>().FromInstance(pools);
    c.Bind<IUiPool>().To<Pools>().FromInstance(pools);
    c.Bind<IPaidSkipDialogs>().To<garage_test::PaidDialogs>().FromInstance(paid);
    c.Bind<IPremiumFacade>().To<garage_test::Premium>().FromInstance(premium);
    c.Bind<ISpriteFlight>().To<garage_test::Flights>().FromInstance(flights);
    c.Bind<IZonesFacade>().To<ReachableZones>().FromInstance(zones);
    c.Bind<IRewardService>().To<test_support::RecordingRewards>().FromInstance(rewards);
    c.Bind<IGarageProgressService>().To<GarageProgressService>().FromInstance(garage);
    c.Bind<ILocalizationService>().To<ValueTexts>().FromInstance(texts);
    c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
    c.Bind<ISounds>().To<game::testing::FakeSounds>().FromInstance(sounds);
    // Comes after the last binding and before the first use of the instantiator below.
    c.Build();
    sounds.events.tabSwitch = "tabSwitch";
    zones.reached = true;

    // The guard lasts until the constructor ends, so the tree is wired, injected, registered and
    // hidden inside its scope. Components added here have empty fields at first and must not start
    // work on them.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& root = scene.AddRect("ScavengersDialog");
    dialog = root.gameObject()->AddComponent<ScavengersDialog>();
    dialog->itemFindValueText = &Add<engine::Text>(root, "ItemFind");
    dialog->currentGasValueText = &Add<engine::Text>(root, "Gas");
    dialog->scavengersBoostOfferButton = &Add<Button>(root, "Boost");
    dialog->lootTabButton = &Add<Button>(root, "LootTab");
    dialog->upgradeTabButton = &Add<Button>(root, "UpgradeTab");
    dialog->lootTabImage = &Add<engine::Image>(root, "LootTabImage");
    dialog->upgradeTabImage = &Add<engine::Image>(root, "UpgradeTabImage");
    dialog->lootTabText = &Add<engine::Text>(root, "LootTabText");
    dialog->upgradeTabText = &Add<engine::Text>(root, "UpgradeTabText");

    engine::RectTransform& lootRect = scene.AddRect("LootPage", &root);
    loot = lootRect.gameObject()->AddComponent<ScavengersLootPage>();
    // The badge hangs from the dialog root and not from the page, so its state is separate from
    // the page being shown or hidden.
    loot->lootNotification = Child(root, "LootBadge");
    auto& start = Add<StartScavengeWidget>(lootRect, "Start");
    // The holder is an empty sibling of the face's buttons and texts, not their parent. Tests
    // judge a face by the holder's own active flag, and hiding it leaves the buttons usable
    // through Click.
    start.holder = Child(lootRect, "StartHolder");
    start.gasRequirementText = &Add<engine::Text>(lootRect, "GasRequirement");
    start.startScavengeButton = &Add<Button>(lootRect, "StartButton");
    start.selectFocusResourceButton = &Add<Button>(lootRect, "SelectFocus");
    start.focusResourceIcon = &Add<engine::Image>(lootRect, "FocusIcon");
    start.focusResourceNotSelectedObject = Child(lootRect, "NoFocus");
    auto& focusRect = scene.AddRect("Focus", &lootRect);
    auto* focus = focusRect.gameObject()->AddComponent<FocusResourceWidget>();
    focus->grid = &scene.AddRect("FocusGrid", &focusRect);
    focus->closeButton = &Add<Button>(focusRect, "Close");
    // The start face and the page have to share one picker, so that the picker opened from the
    // button is the one the tests inspect through the page.
    start.focusResourceWidget = focus;
    loot->focusResourceWidget = focus;
    loot->startScavengeWidget = &start;
    auto& running = Add<ScavengeInProgressWidget>(lootRect, "Running");
    running.holder = Child(lootRect, "RunningHolder");
    running.progressBar = &Add<ProgressBar>(lootRect, "RunBar");
    running.progressBarText = &Add<engine::Text>(lootRect, "RunText");
    loot->scavengeInProgressWidget = &running;
    auto& claim = Add<ScavengeClaimWidget>(lootRect, "Claim");
    claim.holder = Child(lootRect, "ClaimHolder");
    claim.grid = &scene.AddRect("ClaimGrid", &lootRect);
    claim.claimButton = &Add<Button>(lootRect, "ClaimButton");
    loot->scavengeClaimWidget = &claim;
    dialog->lootPage = loot;
    auto& idleRect = scene.AddRect("IdleButton", &lootRect);
    idleButton = idleRect.gameObject()->AddComponent<ScavengersIdleLootButton>();
    idleButton->fillImage = &Add<engine::Image>(idleRect, "Ring");
    idleButton->lootNotification = Child(idleRect, "IdleBadge");
    auto& panelRect = scene.AddRect("IdlePanel", &root);
    idlePanel = panelRect.gameObject()->AddComponent<ScavengersIdleLootWidget>();
    idlePanel->progressText = &Add<engine::Text>(panelRect, "IdleProgress");
    idlePanel->timeLeftToClaimText = &Add<engine::Text>(panelRect, "IdleHint");
    idlePanel->maxExplorationTimeText = &Add<engine::Text>(panelRect, "IdleCap");
    idlePanel->incomePerHourText = &Add<engine::Text>(panelRect, "IdleIncome");
    idlePanel->claimButton = &Add<Button>(panelRect, "IdleClaim");
    idlePanel->grid = &scene.AddRect("IdleGrid", &panelRect);
    // This link lets a click on the idle button open the panel. The panel sits under the dialog
    // root, beside the loot page that contains the button.
    idleButton->idleLootWidget = idlePanel;
    // Starts hidden, so a test that finds it active knows that something opened it.
    panelRect.gameObject()->SetActive(false);

    engine::RectTransform& upgradeRect = scene.AddRect("UpgradePage", &root);
    upgrades = upgradeRect.gameObject()->AddComponent<ScavengersUpgradePage>();
    upgrades->upgradeNotification = Child(root, "UpgradeBadge");
    // The holder begins empty; rows are requested from the pool and not built with the page.
    upgrades->objectivesHolder = &scene.AddRect("Rows", &upgradeRect);
    upgrades->noAvailableUpgrades = Child(upgradeRect, "NoUpgrades");
    auto& zoneRect = scene.AddRect("Zone", &upgradeRect);
    auto* zone = zoneRect.gameObject()->AddComponent<ScavengersUnlockExpeditionWidget>();
    zone->expeditionToReachText = &Add<engine::Text>(zoneRect, "ZoneName");
    upgrades->unlockExpeditionWidget = zone;
    engine::RectTransform& levelRect = scene.AddRect("Level", &upgradeRect);
    level = levelRect.gameObject()->AddComponent<ScavengersLevelWidget>();
    level->levelProgressBar = &Add<ProgressBar>(levelRect, "LevelBar");
    // The level bar is given a fill rectangle, unlike the run and upgrade bars, which are left
    // without one.
    level->levelProgressBar->fill = &scene.AddRect("LevelBarFill", &levelRect);
    level->levelProgressBarText = &Add<engine::Text>(levelRect, "LevelBarText");
    level->levelText = &Add<engine::Text>(levelRect, "LevelText");
    level->nextItemFindIcon = &Add<engine::Image>(levelRect, "NextIcon");
    level->nextLevelItemFindRewardText = &Add<engine::Text>(levelRect, "NextText");
    level->progressBarFillImage = &Add<engine::Image>(levelRect, "Fill");
    level->scavIcon = &Add<engine::Image>(levelRect, "ScavIcon");
    engine::RectTransform& findRect = scene.AddRect("ItemFindFlight", &levelRect);
    auto* find = findRect.gameObject()->AddComponent<ScavengersItemFindWidget>();
    find->itemFindIcon = &Add<engine::Image>(findRect, "FindIcon");
    find->countText = &Add<engine::Text>(findRect, "FindCount");
    level->scavengersItemFindWidget = find;
    // The item find flight begins hidden, like the idle panel.
    findRect.gameObject()->SetActive(false);
    upgrades->scavengersLevelWidget = level;
    dialog->upgradePage = upgrades;

    // Runs once the tree is complete, because an object added afterwards would miss this pass.
    // Rows are made later under a root of their own, so MakeRow injects them itself.
    container.Instantiator().InjectGameObject(*root.gameObject());
    // The dialog is made known to the UI manager and then hidden, so a test begins with it closed
    // and has to call Open.
    ui.Register(*dialog);
    root.gameObject()->SetActive(false);
}

// The order matters: the scene start is announced while the widgets still live, then the widgets
// are destroyed, and the clock is detached last. Since members outlive a destructor's body, the
// services and the container are still there while the widgets go.
ScavengersScreen::~ScavengersScreen() {
    rig.scenes.started.Raise();
    test_support::DestroyAllObjects(scene.GetWorld());
    Helper::Time().DetachTimeService(rig.clock);
}

// Makes a bare object for fields that are merely switched on and off, such as badges, holders and
// lock marks.
engine::GameObject* ScavengersScreen::Child(engine::RectTransform& parent,
                                            const std::string& name) {
    return scene.AddRect(name, &parent).gameObject();
}

// Builds a row with its start, running and claim faces, then injects and initialises it before
// handing it out. The inner block ends the dormant guard first, so the caller receives a row that
// is no longer held back.
ScavengersObjectiveWidget& ScavengersScreen::MakeRow() {
    ScavengersObjectiveWidget* row = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("ScavengersObjectiveWidget");
        root.SetSizeDelta({300.0F, 120.0F});
        row = root.gameObject()->AddComponent<ScavengersObjectiveWidget>();
        row->canvasGroup = root.gameObject()->AddComponent<engine::CanvasGroup>();
        engine::RectTransform& startRect = scene.AddRect("StartFace", &root);
        auto* start = startRect.gameObject()->AddComponent<ScavengersStartUpgradeWidget>();
        start->requirementsHolder = &scene.AddRect("Costs", &startRect);
        start->canvasGroup = startRect.gameObject()->AddComponent<engine::CanvasGroup>();
        start->experienceAmountText = &Add<engine::Text>(startRect, "Experience");
        start->upgradeDurationText = &Add<engine::Text>(startRect, "Duration");
        start->upgradeButton = &Add<Button>(startRect, "Upgrade");
        start->getMissingResourceButton = &Add<Button>(startRect, "GetMissing");
        start->goToExpeditionButton = &Add<Button>(startRect, "GoToExpedition");
        start->expeditionAvailableImage = Child(startRect, "Available");
        start->expeditionUnavailableImage = Child(startRect, "Unavailable");
        // One lock mark is enough for the tests, which read index 0; without this entry that read
        // would run past the end.
        start->lockedVisuals.emplace_back(Child(startRect, "Lock"));
        row->scavengersStartUpgradeWidget = start;
        engine::RectTransform& runRect = scene.AddRect("RunningFace", &root);
        auto* running = runRect.gameObject()->AddComponent<ScavengersUpgradeInProgressWidget>();
        running->progressBar = &Add<ProgressBar>(runRect, "Bar");
        running->progressBarText = &Add<engine::Text>(runRect, "Left");
        running->skipButton = &Add<Button>(runRect, "Skip");
        row->scavengersUpgradeInProgressWidget = running;
        engine::RectTransform& claimRect = scene.AddRect("ClaimFace", &root);
        auto* claim = claimRect.gameObject()->AddComponent<ScavengersUpgradeClaimWidget>();
        claim->claimButton = &Add<Button>(claimRect, "Claim");
        row->scavengersUpgradeClaimWidget = claim;
        container.Instantiator().InjectGameObject(*root.gameObject());
        // Init follows the injection, so the row has its services by the time it is initialised.
        row->Init(nullptr, ui);
    }
    return *row;
}

void ScavengersScreen::Frames(int count, float dt) {
    test_support::RunWorldFrames(scene.GetWorld(), count, dt);
}

// Advances the tween manager in fixed steps of 0.02 s and rounds up to a whole step: 0.05 s takes
// three steps and plays 0.06 s. Zero or a negative length plays nothing.
void ScavengersScreen::Tweens(float seconds) {
    for (float left = seconds; left > 0.0F; left -= 0.02F) {
        engine::TweenManager::Current().Update(0.02F, 0.02F);
    }
}

// One frame lets the opening begin, a second of tween time plays its animation, and the last frame
// lets the widgets react to the end. The rig's Pass is not called, so timers in the services do
// not advance.
void ScavengersScreen::Open() {
    dialog->Open();
    Frames(1);
    Tweens(1.0F);
    Frames(1);
}

// Mirrors Open, so the closing animation has had its time before the test opens the dialog again.
void ScavengersScreen::Close() {
    dialog->Close();
    Frames(1);
    Tweens(1.0F);
    Frames(1);
}

// Raises the click event directly and does not look at whether the button is visible or
// interactable. A test that cares about either has to check it separately.
void ScavengersScreen::Click(const engine::Ref<Button>& button) {
    button->OnClick.Raise();
}

// Returns a snapshot of non-owning pointers in the page's order, so position 0 is the first row
// shown. Take it again after the page may have rebuilt its rows.
std::vector<ScavengersObjectiveWidget*> ScavengersScreen::Rows() const {
    std::vector<ScavengersObjectiveWidget*> rows;
    for (const auto& row : upgrades->ObjectiveWidgets()) {
        rows.push_back(row.Get());
    }
    return rows;
}

}  // namespace scavengers_test
