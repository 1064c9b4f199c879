/*
 * Tests the nest map from opening to closing: which area cards it takes, what each level shows,
 * and the sequences that play after a win. LayoutRig joins the real core, map dialog, layout and
 * enter panel to doubles for the card pool, curtain and particle bursts. A test first sets the
 * progress, then opens the map and steps time, and reads the widgets and the recorded calls.
 * Whether the last completion was already shown decides between the regular view and a played
 * sequence. The curtain double holds a sequence back until the test lifts it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/IParticleBurstRequests.h"
#include "foundation/contracts/nests/IMutagenBurstTarget.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsAreaParticleBurst.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsLevelWidget.h"
#include "nests/ui/ZombieNestsMapAnimation.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "support/FakeLocalization.h"
#include "support/FakeTimeService.h"
#include "support/WorldFrames.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/ui/NestMapDoubles.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::nests_test {
namespace area_layout {

// Also the distance between neighbouring cards, so the previous, current and next card stand at
// -1000, 0 and 1000.
constexpr float kCardWidth = 1000.0F;
constexpr float kFrame = 1.0F / 60.0F;

// Area cards of ten level widgets made in the test's scene per pool address; a card put back
// is handed out again for its address. Addresses in `failing` do not load; `levelCounts`
// shortens a variant.
class CardPool final : public IUiPool {
public:
    using Taken = engine::Task<engine::Component*>;

    explicit CardPool(engine::UiTestScene& scene) : scene_(scene) {}

    Taken TakeByAddress(std::string path, const ComponentKind&,
                        engine::CancellationToken) override {
        // Recorded before the outcome is known, so an address that fails to load counts as a take
        // too.
        takes.push_back(path);
        if (failing.contains(path)) {
            // A failed load is a finished task holding null, not a faulted one.
            return Taken::FromResult(nullptr);
        }
        // Takes the first parked card with this address and wakes it again. It comes back with
        // whatever state it was left in, so the layout has to set it up anew.
        for (auto it = parked_.begin(); it != parked_.end(); ++it) {
            if (it->first == path) {
                ZombieNestsAreaWidget* card = it->second;
                parked_.erase(it);
                card->gameObject()->SetActive(true);
                return Taken::FromResult(card);
            }
        }
        return Taken::FromResult(Make(path));
    }
    // Cards are taken by address alone in these tests, so the other ways of taking answer null.
    Taken TakeByReference(AssetReference, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByAddress(std::string, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByReference(AssetReference, engine::Transform&, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeSkinPreviewOf(SkinTypeId, const ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    void PutComponent(engine::Component* item) override {
        // The pool hands out nothing but area widgets, which makes the cast valid.
        auto* card = static_cast<ZombieNestsAreaWidget*>(item);
        // Throws for a card that this pool did not make, so a stray return fails loudly.
        const std::string address = addressOf_.at(card);
        puts.push_back(address);
        // A returned card is hidden and kept, not destroyed, so a test may still hold its pointer.
        card->gameObject()->SetActive(false);
        parked_.emplace_back(address, card);
    }
    int Parked() const { return static_cast<int>(parked_.size()); }

    std::vector<std::string> takes;
    std::vector<std::string> puts;
    std::set<std::string> failing;
    std::map<std::string, int> levelCounts;

private:
    ZombieNestsAreaWidget* Make(const std::string& address) {
        // Woken once filled in, as a template loads.
        auto dormant = scene_.GetWorld().Dormant();
        engine::RectTransform& rect = scene_.AddRect(address);
        rect.SetSizeDelta({kCardWidth, 2000.0F});
        auto* card = rect.gameObject()->AddComponent<ZombieNestsAreaWidget>();
        // Ten levels unless the test shortened this address.
        const int count = levelCounts.contains(address) ? levelCounts.at(address) : 10;
        for (int slot = 0; slot < count; ++slot) {
            engine::RectTransform& level = scene_.AddRect("Level" + std::to_string(slot), &rect);
            // Slots run upwards: slot 0 at -900, slot 1 at -700 and slot 9 at 900.
            level.SetAnchoredPosition({0.0F, -900.0F + 200.0F * static_cast<float>(slot)});
            engine::RectTransform& wayPoint = scene_.AddRect("WayPoint", &level);
            // Set 100 above its level and away from the level's centre, so a panel placed on the
            // level itself would fail the position checks.
            wayPoint.SetAnchoredPosition({0.0F, 100.0F});
            engine::RectTransform& goo = scene_.AddRect("Goo", &level);
            engine::RectTransform& lock = scene_.AddRect("Lock", &level);
            auto* widget = level.gameObject()->AddComponent<ZombieNestsLevelWidget>();
            widget->entryWidgetWayPoint = &wayPoint;
            widget->greenGooImage = goo.gameObject()->AddComponent<engine::Image>();
            widget->lockedHolder = lock.gameObject();
            // Appended in slot order, so the index in this list is the slot number.
            card->levelWidgets.emplace_back(widget);
        }
        // Remembered by pointer, because a returned card arrives without its address.
        addressOf_[card] = address;
        return card;
    }

    engine::UiTestScene& scene_;
    // A list and not a map, since two cards of the same address can be parked together.
    std::vector<std::pair<std::string, ZombieNestsAreaWidget*>> parked_;
    std::map<const ZombieNestsAreaWidget*, std::string> addressOf_;
};

std::shared_ptr<engine::AnimationClip> Clip(const char* name, float length, bool loop) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    return clip;
}

// A key with a value reads "KEY value".
class ValueTexts final : public test_support::FakeLocalization {
public:
    // Appends the first value only, so a test can read the area number from "NESTS_AREA 2" without
    // a real text table.
    std::string GetLocalizedString(const std::string& key, const TextValues& values) override {
        std::string text = FakeLocalization::GetLocalizedString(key, values);
        if (values[0]) {
            text += " " + *values[0];
        }
        return text;
    }
};

// Shows whatever the test sets in `visible`. The show and hide calls do nothing and drop their
// callbacks.
class Curtain final : public ILoadingCurtain {
public:
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    void Show(float, Callback, bool) override {}
    void Hide(float, Callback) override {}
    bool IsVisible() const override { return visible; }
    bool visible = false;
};

// Keeps the requests and flies nothing: icons land only when a test calls a request's onImpact.
class RecordingBursts final : public IParticleBurstRequests {
public:
    void Request(ParticleBurstRequest request) override { requests.push_back(request); }
    std::vector<ParticleBurstRequest> requests;
};

// A flight target's button, counting the icons that land on it.
class LandingCounter final : public engine::Component, public IMutagenBurstTarget {
public:
    // One call per landed icon, so the count tells which button was notified and how often.
    void OnCollectedMutagen() override { ++landings; }
    int landings = 0;
};

// The map dialog over the real nests core with its layout, burst, enter panel, buttons and
// title, the cards from the pool above.
struct LayoutRig : NestsCoreRig {
    LayoutRig() {
        // Set before the widgets are constructed, as the layout is given this provider.
        uiProvider.UIManager = &ui;
        // Put straight into the set, so the tutorial counts as seen and no completion is recorded
        // for it.
        checkpoints.done.insert(ZombieNestsMapDialog::kTutorialSeen);
        // Lasts to the end of the constructor, so the map, layout and reward dialog are complete
        // before anything wakes.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& mapRect = scene.AddRect("ZombieNestsMapDialog");
        map = mapRect.gameObject()->AddComponent<ZombieNestsMapDialog>();
        map->Construct(time, core, checkpoints);
        enter = scene.AddRect("Enter", &mapRect)
                    .gameObject()
                    ->AddComponent<ZombieNestsEnterLevelWidget>();
        enter->Construct(core, texts, getMore, paid);
        map->zombieNestsEnterLevelWidget = enter;
        enter->animationPlayer = enter->gameObject()->AddComponent<engine::AnimationPlayer>();
        enter->idleClip.clip = engine::AssetRef<engine::AnimationClip>("Idle", idle);
        // No cross-fade, so the player's current clip changes in one go and the clip checks need
        // no allowance.
        enter->idleClip.fadeDuration = 0.0F;
        enter->unlockClip.clip = engine::AssetRef<engine::AnimationClip>("Unlock", unlock);
        enter->unlockClip.fadeDuration = 0.0F;
        map->closeButton = scene.AddRect("Close", &mapRect).gameObject()->AddComponent<Button>();
        map->piggyBankButton = scene.AddRect("Bank", &mapRect).gameObject()->AddComponent<Button>();
        map->areaLevelText =
            scene.AddRect("Title", &mapRect).gameObject()->AddComponent<engine::Text>();
        engine::RectTransform& layoutRect = scene.AddRect("Layout", &mapRect);
        layout = layoutRect.gameObject()->AddComponent<ZombieNestsAreaLayoutWidget>();
        layout->areasContainer = &scene.AddRect("Areas", &layoutRect);
        layout->comingSoonHolder = scene.AddRect("ComingSoon", &layoutRect).gameObject();
        layout->comingSoonHolder.Get()->SetActive(false);
        layout->comingSoonText =
            scene.AddRect("ComingSoonText", &layoutRect).gameObject()->AddComponent<engine::Text>();
        layout->Construct(core, pool, uiProvider, curtain, texts);
        burst = layoutRect.gameObject()->AddComponent<ZombieNestsAreaParticleBurst>();
        burst->Construct(bursts);
        battlepassTarget = &scene.AddRect("BattlepassButton");
        // The two targets differ in x, -300 against 300, which is how the tests tell where a burst
        // is headed.
        battlepassTarget->SetAnchoredPosition({-300.0F, 400.0F});
        bankTarget = &scene.AddRect("BankButton");
        bankTarget->SetAnchoredPosition({300.0F, 400.0F});
        // Sits on the same object as the target's rect, where a landing on that button can be
        // reported to it.
        battlepassLandings = battlepassTarget->gameObject()->AddComponent<LandingCounter>();
        bankLandings = bankTarget->gameObject()->AddComponent<LandingCounter>();
        burst->skinsBattlepassOpenButton = battlepassTarget;
        burst->piggyBankButton = bankTarget;
        layout->particleBurst = burst;
        map->zombieNestsAreaLayoutWidget = layout;
        // Hidden before the dormant scope ends, so the map does its first work when a test opens
        // it.
        mapRect.gameObject()->SetActive(false);
        ui.Register(*map);
        engine::RectTransform& rewardRect = scene.AddRect("ZombieNestsCpBalanceRewardDialog");
        reward = rewardRect.gameObject()->AddComponent<ZombieNestsCpBalanceRewardDialog>();
        reward->Construct(core, texts);
        rewardRect.gameObject()->SetActive(false);
        ui.Register(*reward);
    }
    ~LayoutRig() {
        // The sequence works on the cards and panels, so it has to stop before they are destroyed.
        layout->CancelSequence();
        test_support::DestroyAllObjects(scene.GetWorld());
    }
    LayoutRig(const LayoutRig&) = delete;
    LayoutRig& operator=(const LayoutRig&) = delete;

    // Completes levels 1 to `last` without recording their areas, which is a step of its own. With
    // 0 it does nothing.
    void CompleteUpTo(int last) {
        for (int level = 1; level <= last; ++level) {
            levels.CompleteLevel(level);
        }
    }
    // The progress shown already: no completion waits for its dissolve.
    void ShownUpTo(int last) {
        CompleteUpTo(last);
        // Marks the last completion as shown, so the map opens on its regular view. CompleteUpTo
        // alone leaves it to be played.
        Nests().LastLevelCompletionProcessed = true;
    }
    void Seconds(float seconds) { scene.Run(seconds, kFrame); }
    // The rect's own height times its world scale, because burst speeds are given in world units.
    float CanvasHeight() {
        const auto* rect = scene.RootCanvas().gameObject()->GetComponent<engine::RectTransform>();
        return rect->Size().y * rect->LossyScale().y;
    }
    // Passes a missing card on as null, so callers can nest it around the layout's getters.
    ZombieNestsLevelWidget* Slot(const ZombieNestsAreaWidget* card, int slot) const {
        return card != nullptr ? card->LevelWidget(slot) : nullptr;
    }
    static bool LockShown(const ZombieNestsLevelWidget* level) {
        return level->LockedHolder()->ActiveSelf();
    }
    static bool GooShown(const ZombieNestsLevelWidget* level) {
        return level->GreenGooImage()->gameObject()->ActiveSelf();
    }
    float X(const ZombieNestsAreaWidget* card) const {
        // Measured inside the areas container, so it does not depend on where the layout itself
        // stands.
        return card->transform()->LocalPosition().x;
    }

    // The idle clip loops while the unlock clip lasts 0.5 s and ends, so one can follow the other.
    std::shared_ptr<engine::AnimationClip> idle = Clip("Idle", 1.0F, true);
    std::shared_ptr<engine::AnimationClip> unlock = Clip("Unlock", 0.5F, false);
    // The UI manager and the pool below are built from the scene, so it must come before them.
    engine::UiTestScene scene;
    testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeTimeService time;
    Checkpoints checkpoints;
    ValueTexts texts;
    NoGetMore getMore;
    NoPaid paid;
    CardPool pool{scene};
    Curtain curtain;
    RecordingBursts bursts;
    // Pointers to objects owned by the scene's world, valid until the destructor clears it.
    ZombieNestsMapDialog* map = nullptr;
    ZombieNestsEnterLevelWidget* enter = nullptr;
    ZombieNestsAreaLayoutWidget* layout = nullptr;
    ZombieNestsAreaParticleBurst* burst = nullptr;
    ZombieNestsCpBalanceRewardDialog* reward = nullptr;
    engine::RectTransform* battlepassTarget = nullptr;
    engine::RectTransform* bankTarget = nullptr;
    LandingCounter* battlepassLandings = nullptr;
    LandingCounter* bankLandings = nullptr;
};

// Each opening lays out the previous, current and next areas' cards side by side, area a on
// variant (a mod 3) + 1; area 1's left neighbour is area 0 on variant 1, shown all done.
TEST(ZombieNestsAreaLayout, TheCardsOfTheAreasAroundTheCurrentOneStandSideBySide) {
    // With 20 levels done the current area is 3: area 2 uses variant (2 mod 3) + 1 = 3, area 3
    // variant 1 and area 4 variant 2. The last case comes round to the first one's cards, and only
    // the title tells them apart.
    const struct {
        int shownUpTo;
        std::vector<std::string> takes;
        std::string title;
    } cases[] = {
        {0,
         {"ZombieNestsAreaWidget_1", "ZombieNestsAreaWidget_2", "ZombieNestsAreaWidget_3"},
         "NESTS_AREA 1"},
        {20,
         {"ZombieNestsAreaWidget_3", "ZombieNestsAreaWidget_1", "ZombieNestsAreaWidget_2"},
         "NESTS_AREA 3"},
        {30,
         {"ZombieNestsAreaWidget_1", "ZombieNestsAreaWidget_2", "ZombieNestsAreaWidget_3"},
         "NESTS_AREA 4"},
    };
    for (const auto& c : cases) {
        LayoutRig rig;
        rig.ShownUpTo(c.shownUpTo);
        // Areas are recorded apart from their levels. Without this the map would still be on a
        // finished area instead of the one after it.
        for (int area = 1; area <= c.shownUpTo / 10; ++area) {
            rig.levels.CompleteArea(area);
        }
        rig.map->Open();
        rig.Seconds(0.1F);
        SCOPED_TRACE(c.title);
        // The whole list is compared, so the order previous, current, next matters, and so does
        // taking no more than three.
        EXPECT_EQ(rig.pool.takes, c.takes);
        ZombieNestsAreaWidget* previous = rig.layout->PreviousAreaWidget();
        ZombieNestsAreaWidget* current = rig.layout->CurrentAreaWidget();
        ZombieNestsAreaWidget* next = rig.layout->NextAreaWidget();
        ASSERT_TRUE(previous && current && next);
        EXPECT_FLOAT_EQ(rig.X(previous), -kCardWidth);
        EXPECT_FLOAT_EQ(rig.X(current), 0.0F);
        EXPECT_FLOAT_EQ(rig.X(next), kCardWidth);
        EXPECT_EQ(rig.map->AreaLevelText()->GetText(), c.title);
        for (int slot = 0; slot < 10; ++slot) {
            EXPECT_FALSE(rig.GooShown(rig.Slot(previous, slot))) << "all done, slot " << slot;
            EXPECT_FALSE(rig.LockShown(rig.Slot(previous, slot)));
            // A next area still has its goo but no locks: those are put on when the map moves
            // there.
            EXPECT_TRUE(rig.GooShown(rig.Slot(next, slot))) << "fresh, slot " << slot;
            EXPECT_FALSE(rig.LockShown(rig.Slot(next, slot)));
        }
    }
}

// Levels before the current one are shown done, the current one open under the enter panel,
// the later ones locked.
TEST(ZombieNestsAreaLayout, TheRegularViewPutsTheEnterPanelOnTheCurrentLevelAndLocksTheRest) {
    LayoutRig rig;
    rig.ShownUpTo(3);
    rig.map->Open();
    rig.Seconds(0.1F);
    ZombieNestsAreaWidget* current = rig.layout->CurrentAreaWidget();
    ASSERT_NE(current, nullptr);
    for (int slot = 0; slot < 10; ++slot) {
        const ZombieNestsLevelWidget* level = rig.Slot(current, slot);
        // Slot n is level n + 1. With three levels done, slots 0 to 2 have no goo, slot 3 is the
        // open level 4, and slots 4 to 9 have both goo and lock.
        EXPECT_EQ(rig.GooShown(level), slot >= 3) << "slot " << slot;
        EXPECT_EQ(rig.LockShown(level), slot > 3) << "slot " << slot;
    }
    EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf());
    // Compared in world positions, since the panel and the way point hang under different parents.
    const engine::Vector3 wayPoint = rig.Slot(current, 3)->EntryWidgetWayPoint()->Position();
    EXPECT_NEAR(rig.enter->transform()->Position().x, wayPoint.x, 0.01F);
    EXPECT_NEAR(rig.enter->transform()->Position().y, wayPoint.y, 0.01F);
    EXPECT_TRUE(rig.bursts.requests.empty()) << "nothing new to show";
}

// With a delay d the locks appear one after another from the last slot down to slot 1, slot i
// waiting d / i: about 2.83 d over ten widgets. Without a delay all appear in one frame.
TEST(ZombieNestsAreaLayout, LocksAppearFromTheLastSlotDownOverTheHarmonicSpreadOfTheirDelay) {
    const struct {
        float delay;
        // The waits are d / 9, d / 8 and so on to d / 1, and 1/9 + ... + 1/1 is about 2.829. For
        // 0.6 s that makes about 1.70 s.
        float expectedSeconds;
    } cases[] = {{0.0F, 0.0F}, {0.6F, 0.6F * 2.829F}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        LayoutRig rig;
        rig.ShownUpTo(0);
        rig.map->Open();
        rig.Seconds(0.1F);
        // The next area's card, because its locks are still hidden after opening.
        ZombieNestsAreaWidget* card = rig.layout->NextAreaWidget();
        ASSERT_NE(card, nullptr);
        engine::Task<void> appearing =
            rig.layout->Animations()->PlayLockedHoldersAppearing(*card, c.delay);
        EXPECT_TRUE(rig.LockShown(rig.Slot(card, 9))) << "the last slot at once";
        // Slot 1 comes last, so right after the call its lock shows only when there is no delay.
        EXPECT_EQ(rig.LockShown(rig.Slot(card, 1)), c.delay == 0.0F);
        int frames = 0;
        // The limit of 600 frames, 10 s, turns a task that never ends into a failure instead of a
        // hang.
        while (!appearing.IsCompleted() && frames < 600) {
            rig.scene.Step(kFrame);
            ++frames;
        }
        EXPECT_TRUE(appearing.IsCompleted());
        // There are nine waits and each can end up to one frame late, so the total may be off by
        // about nine frames.
        EXPECT_NEAR(static_cast<float>(frames) * kFrame, c.expectedSeconds, 9.5F * kFrame);
        for (int slot = 1; slot < 10; ++slot) {
            EXPECT_TRUE(rig.LockShown(rig.Slot(card, slot))) << "slot " << slot;
        }
        EXPECT_FALSE(rig.LockShown(rig.Slot(card, 0))) << "slot 0 is the caller's";
    }
}

// A level won in a run: after the curtain the burst flies 10 icons to the battle-pass button
// and 30 to the bank, and that level's goo alone dissolves, once.
TEST(ZombieNestsAreaLayout, AfterTheCurtainTheCompletedLevelBurstsAndItsGooAloneDissolvesOnce) {
    LayoutRig rig;
    rig.CompleteUpTo(4);  // the fourth just won, its completion not shown
    rig.curtain.visible = true;
    // Half of this is 0.4 s, the moment the enter panel is expected further down.
    rig.layout->waterDissolveDuration = 0.8F;
    rig.map->Open();
    // Longer than the whole dissolve, so an untouched level shows that the sequence is really
    // waiting.
    rig.Seconds(1.0F);
    ZombieNestsAreaWidget* current = rig.layout->CurrentAreaWidget();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(rig.bursts.requests.empty()) << "waits for the curtain";
    // The fourth level is slot 3. A dissolve of 1 is goo in full, 0 is goo gone.
    EXPECT_FLOAT_EQ(rig.Slot(current, 3)->GooDissolve(), 1.0F);
    EXPECT_FALSE(rig.Nests().LastLevelCompletionProcessed);
    // The panel stays away as well, because its new place is only opened by the sequence.
    EXPECT_FALSE(rig.enter->gameObject()->ActiveSelf());

    rig.curtain.visible = false;
    rig.Seconds(0.05F);
    ASSERT_EQ(rig.bursts.requests.size(), 2U);
    // References into the recorded list, so they are used before time moves on and further
    // requests could be added.
    const ParticleBurstRequest& toBattlepass = rig.bursts.requests[0];
    const ParticleBurstRequest& toBank = rig.bursts.requests[1];
    EXPECT_EQ(toBattlepass.amount, 10);
    EXPECT_EQ(toBank.amount, 30);
    EXPECT_NEAR(toBattlepass.to.x, rig.battlepassTarget->Position().x, 0.01F);
    EXPECT_NEAR(toBank.to.x, rig.bankTarget->Position().x, 0.01F);
    for (const ParticleBurstRequest* request : {&toBattlepass, &toBank}) {
        EXPECT_EQ(request->resourceKey, "Mutagen");
        EXPECT_FLOAT_EQ(request->holdDuration, 0.3F);
        EXPECT_FLOAT_EQ(request->shapeScale.y, 0.1F);
        EXPECT_FLOAT_EQ(request->minStartSpeed, 1.0F);
        EXPECT_FLOAT_EQ(request->maxStartSpeed, 7.0F);
        // The canvas's world units are pixels: the icons cross it at two heights a second.
        EXPECT_FLOAT_EQ(request->speed, 2.0F * rig.CanvasHeight());
        // The icons start at the height of the level just won, not at the middle of the card.
        EXPECT_NEAR(request->from.y, rig.Slot(current, 3)->transform()->Position().y, 0.01F);
    }
    // Marked as shown as soon as the bursts are requested, while the dissolve is still running.
    EXPECT_TRUE(rig.Nests().LastLevelCompletionProcessed);
    toBank.onImpact();  // an icon lands: the bank's button is told, the other is not
    toBank.onImpact();
    toBattlepass.onImpact();
    EXPECT_EQ(rig.bankLandings->landings, 2);
    EXPECT_EQ(rig.battlepassLandings->landings, 1);
    // Now 0.55 s after the curtain went, past the half-way point of 0.4 s but before the end at
    // 0.8 s.
    rig.Seconds(0.5F);
    EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf()) << "shown half-way through the dissolve";
    EXPECT_FALSE(rig.LockShown(rig.Slot(current, 4)));
    // At 1.05 s the dissolve is over, so the goo has to be at its end value.
    rig.Seconds(0.5F);
    EXPECT_FLOAT_EQ(rig.Slot(current, 3)->GooDissolve(), 0.0F);
    EXPECT_FLOAT_EQ(rig.Slot(current, 3)->GooFlash(), 0.0F);
    for (int slot = 4; slot < 10; ++slot) {
        EXPECT_FLOAT_EQ(rig.Slot(current, slot)->GooDissolve(), 1.0F) << "slot " << slot;
    }
    for (int slot = 0; slot < 10; ++slot) {
        // Slots repeat from card to card, so this proves the dissolve went to one widget and not
        // to slot 3 of the neighbour too.
        EXPECT_FLOAT_EQ(rig.Slot(rig.layout->NextAreaWidget(), slot)->GooDissolve(), 1.0F)
            << "the next card's slot " << slot;
    }

    // The second opening finds the completion already marked, so it must choose the regular view
    // and request nothing.
    rig.map->Close();
    rig.map->Open();
    rig.Seconds(1.0F);
    EXPECT_EQ(rig.bursts.requests.size(), 2U) << "played once";
    EXPECT_EQ(rig.map->Sequence().kind, ZombieNestsMapSequence::Kind::Regular);
}

// The area's last level won: the map locks its close and bank buttons, dissolves that level,
// slides every card left by one card and lands on the next area's first level.
TEST(ZombieNestsAreaLayout, AnAreasLastLevelSlidesTheMapToTheNextAreaWithItsButtonsLocked) {
    LayoutRig rig;
    // All ten levels of area 1 are done but the area is not recorded, so the map still opens on
    // area 1 and has the slide to play.
    rig.CompleteUpTo(10);
    rig.layout->waterDissolveDuration = 0.4F;
    rig.layout->areaMoveDuration = 0.5F;
    // The locks then appear in one frame and add no time to the steps below.
    rig.layout->showLockedHolderDelay = 0.0F;
    rig.map->Open();
    rig.scene.Step(kFrame);
    // Taken before the slide, because afterwards the same getters return other cards.
    ZombieNestsAreaWidget* area1 = rig.layout->CurrentAreaWidget();
    ZombieNestsAreaWidget* area2 = rig.layout->NextAreaWidget();
    EXPECT_FALSE(rig.map->closeButton.Get()->Interactable());
    EXPECT_FALSE(rig.map->piggyBankButton.Get()->Interactable());
    // The 0.4 s dissolve leaves about 0.2 s of the 0.5 s slide, so area 2's card is between its
    // two places.
    rig.Seconds(0.6F);  // the dissolve, part of the slide
    EXPECT_LT(rig.X(area2), kCardWidth) << "sliding";
    rig.Seconds(1.0F);

    // Area 3 falls on variant (3 mod 3) + 1 = 1, the same as area 0, so one address shows up both
    // in the last take and in the only return.
    EXPECT_EQ(rig.pool.takes.back(), "ZombieNestsAreaWidget_1") << "area 3's card joins";
    EXPECT_EQ(rig.pool.puts, std::vector<std::string>{"ZombieNestsAreaWidget_1"})
        << "area 0's card goes back";
    // The cards change roles but stay the same objects: what was current becomes previous, and
    // what was next becomes current.
    EXPECT_EQ(rig.layout->PreviousAreaWidget(), area1);
    EXPECT_EQ(rig.layout->CurrentAreaWidget(), area2);
    EXPECT_NEAR(rig.X(area1), -kCardWidth, 0.01F);
    EXPECT_NEAR(rig.X(area2), 0.0F, 0.01F);
    EXPECT_NEAR(rig.X(rig.layout->NextAreaWidget()), kCardWidth, 0.01F);
    EXPECT_FLOAT_EQ(rig.Slot(area1, 9)->GooDissolve(), 0.0F);
    EXPECT_TRUE(rig.map->closeButton.Get()->Interactable());
    EXPECT_TRUE(rig.map->piggyBankButton.Get()->Interactable());
    EXPECT_EQ(rig.map->AreaLevelText()->GetText(), "NESTS_AREA 2");
    EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf());
    const engine::Vector3 wayPoint = rig.Slot(area2, 0)->EntryWidgetWayPoint()->Position();
    EXPECT_NEAR(rig.enter->transform()->Position().x, wayPoint.x, 0.01F);
    EXPECT_FALSE(rig.LockShown(rig.Slot(area2, 0)));
    // Area 2 had no locks while it was the next area. After the slide, the levels behind its first
    // one are locked.
    EXPECT_TRUE(rig.LockShown(rig.Slot(area2, 1)));
}

// The enter panel idles where nothing is new; on a newly opened level it plays its unlock clip,
// then idles.
TEST(ZombieNestsAreaLayout, TheEnterPanelUnlocksOnANewlyOpenedLevelAndIdlesOtherwise) {
    const struct {
        const char* name;
        bool justWon;
        std::vector<std::string> clips;  // at 0.1 s, 0.6 s and 1.4 s
    } cases[] = {{"regular", false, {"Idle", "Idle", "Idle"}},
                 {"level completed", true, {"", "Unlock", "Idle"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LayoutRig rig;
        rig.CompleteUpTo(2);
        // Both cases have the same two levels done. Only this flag makes the map treat the second
        // as new.
        rig.Nests().LastLevelCompletionProcessed = !c.justWon;
        rig.layout->waterDissolveDuration = 1.0F;
        rig.map->Open();
        std::vector<std::string> seen;
        // These are steps, not times: they add up to 0.1 s, 0.6 s and 1.4 s.
        for (const float step : {0.1F, 0.5F, 0.8F}) {
            rig.Seconds(step);
            const engine::AnimationClip* clip = rig.enter->animationPlayer.Get()->CurrentClip();
            // No current clip is written as an empty name, which is what the hidden panel gives.
            seen.push_back(clip != nullptr ? clip->name : "");
        }
        EXPECT_EQ(seen, c.clips);
    }
}

// A slide first jumps every running tween of the map (a dissolve, an earlier slide) to its end.
TEST(ZombieNestsAreaLayout, ASlideCompletesTheRunningDissolveFirst) {
    LayoutRig rig;
    rig.ShownUpTo(0);
    rig.map->Open();
    rig.Seconds(0.1F);
    ZombieNestsAreaWidget* card = rig.layout->CurrentAreaWidget();
    ZombieNestsMapAnimation& animation = *rig.layout->Animations();
    // A 30 s dissolve has barely begun after 0.1 s, so a value of 0 later can only come from a
    // jump to the end.
    animation.PlayWaterDissolve(*rig.Slot(card, 2), 30.0F, {}, {}, "").Forget();
    rig.Seconds(0.1F);
    EXPECT_GT(rig.Slot(card, 2)->GooDissolve(), 0.5F);
    // No frame is stepped before the checks, so the jump has to happen inside this call.
    animation.SwitchToNextArea({card}, 30.0F, {}).Forget();
    EXPECT_FLOAT_EQ(rig.Slot(card, 2)->GooDissolve(), 0.0F) << "jumped to its end";
    EXPECT_FLOAT_EQ(rig.Slot(card, 2)->GooFlash(), 0.0F);
    animation.SwitchToNextArea({card}, 30.0F, {}).Forget();
    // The first slide's end is 0 - 1000. The second has started from there but not moved yet,
    // which is why the card reads -1000.
    EXPECT_NEAR(rig.X(card), -kCardWidth, 0.01F) << "the earlier slide ended where it went";
}

// Closing the map, or a new setup, cancels the running sequence: nothing plays afterwards, the
// buttons come back and the completion waits for the next opening.
TEST(ZombieNestsAreaLayout, ClosingTheMapOrANewSetupCancelsTheRunningSequence) {
    for (const bool closeTheMap : {true, false}) {
        SCOPED_TRACE(closeTheMap ? "closed" : "set up again");
        LayoutRig rig;
        rig.CompleteUpTo(10);
        // Keeps the sequence waiting before its first burst, so the cancel comes while nothing has
        // been shown.
        rig.curtain.visible = true;
        rig.map->Open();
        rig.Seconds(0.2F);
        // Proves that the sequence had started and locked the buttons, otherwise their return
        // below would mean nothing.
        EXPECT_FALSE(rig.map->closeButton.Get()->Interactable());
        if (closeTheMap) {
            rig.map->Close();
            EXPECT_EQ(rig.pool.puts.size(), 3U) << "the three cards go back";
        } else {
            // A setup replaces the running sequence without closing the map, so it takes three
            // cards again.
            rig.layout->SetupRegular(1).Forget();
        }
        rig.curtain.visible = false;
        // With the curtain gone, a sequence still alive would have ample time to send its bursts.
        rig.Seconds(2.0F);
        EXPECT_TRUE(rig.bursts.requests.empty());
        EXPECT_FALSE(rig.Nests().LastLevelCompletionProcessed) << "still to be shown";
        EXPECT_TRUE(rig.map->closeButton.Get()->Interactable());
        EXPECT_TRUE(rig.map->piggyBankButton.Get()->Interactable());
        // Three takes for the opening, and three more for the new setup. A slide would have added
        // one further take.
        EXPECT_EQ(rig.pool.takes.size(), closeTheMap ? 3U : 6U) << "no slide";
    }
}

// Taking the area's mutagen at once on the open map dissolves only the levels not yet done, all
// together, slides on and only then records the area; a map closed meanwhile records it at once.
TEST(ZombieNestsAreaLayout,
     AnAutoCompleteDissolvesTheRemainingLevelsAndRecordsTheAreaAfterTheSlide) {
    for (const bool closedMidway : {false, true}) {
        SCOPED_TRACE(closedMidway ? "closed midway" : "played through");
        LayoutRig rig;
        // Levels 1 to 3 are done and shown, which leaves slots 3 to 9 for the auto-complete to
        // dissolve.
        rig.ShownUpTo(3);
        rig.layout->waterDissolveDuration = 0.5F;
        rig.layout->areaMoveDuration = 0.5F;
        rig.map->Open();
        rig.Seconds(0.1F);
        // Kept now, because after the slide this card is no longer the current one.
        ZombieNestsAreaWidget* area1 = rig.layout->CurrentAreaWidget();
        rig.reward->HandleAutoComplete();
        EXPECT_TRUE(rig.levels.IsLevelCompleted(10)) << "the levels at once";
        EXPECT_FALSE(rig.enter->gameObject()->ActiveSelf());
        EXPECT_FALSE(rig.map->closeButton.Get()->Interactable());
        // Inside the 0.5 s dissolve, before the slide can begin.
        rig.Seconds(0.3F);
        EXPECT_EQ(rig.levels.GetLastUncompletedAreaNumber(), 1) << "the area waits for the slide";
        for (int slot = 3; slot < 10; ++slot) {
            EXPECT_LT(rig.Slot(area1, slot)->GooDissolve(), 1.0F) << "dissolving, slot " << slot;
        }
        for (int slot = 0; slot < 3; ++slot) {
            // Levels finished earlier have their goo switched off rather than dissolved, so the
            // value stays at 1. Anything lower would mean they were animated again.
            EXPECT_FLOAT_EQ(rig.Slot(area1, slot)->GooDissolve(), 1.0F) << "done before, " << slot;
        }
        if (closedMidway) {
            rig.map->Close();
            // One frame is enough for the closed map to record the area, as there is no slide left
            // to wait for.
            rig.scene.Step(kFrame);
        } else {
            // Covers the 0.5 s dissolve, the 0.5 s slide and what follows with the default lock
            // delay.
            rig.Seconds(2.0F);
        }
        // Both ways have to end with area 1 recorded, so closing the map does not lose the
        // reward's progress.
        EXPECT_EQ(rig.levels.GetLastUncompletedAreaNumber(), 2);
        EXPECT_TRUE(rig.map->closeButton.Get()->Interactable());
    }
}

// A card that does not load is logged by its address and left out; a card short of levels is
// logged by name and the enter panel goes only on slots it has.
TEST(ZombieNestsAreaLayout, ABrokenOrShortCardIsLoggedAndTheMapOpensWithoutWhatItLacks) {
    {
        LayoutRig rig;
        // The current area is 1, so variant 3 is the card of area 2 on the right.
        rig.pool.failing = {"ZombieNestsAreaWidget_3"};
        rig.ShownUpTo(2);
        rig.map->Open();
        rig.Seconds(0.1F);
        EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "\"ZombieNestsAreaWidget_3\""));
        EXPECT_EQ(rig.layout->NextAreaWidget(), nullptr);
        ASSERT_NE(rig.layout->CurrentAreaWidget(), nullptr);
        // A missing neighbour does not stop the current card from being set up.
        EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf());
    }
    {
        LayoutRig rig;
        // Variant 2 is area 1's card, here with slots 0 to 4. After six levels the current one is
        // level 7, slot 6, which this card lacks.
        rig.pool.levelCounts = {{"ZombieNestsAreaWidget_2", 5}};
        rig.ShownUpTo(6);
        rig.map->Open();
        rig.Seconds(0.1F);
        EXPECT_TRUE(
            rig.log.Contains(engine::LogLevel::Error, "\"ZombieNestsAreaWidget_2\" holds 5"));
        EXPECT_FALSE(rig.enter->gameObject()->ActiveSelf()) << "level 7 has no slot";
    }
}

// A level widget or layout missing a reference logs its object and stays hidden.
TEST(ZombieNestsAreaLayout, AWidgetMissingAReferenceIsLoggedByItsObjectAndStaysHidden) {
    for (const char* missing : {"entryWidgetWayPoint", "lockedHolder", "greenGooImage"}) {
        SCOPED_TRACE(missing);
        // A new rig gives a new log, so a message from the previous case cannot satisfy this one.
        LayoutRig rig;
        ZombieNestsLevelWidget* level = nullptr;
        {
            // The widget wakes when this scope closes, by which time exactly one reference is
            // missing. The checks therefore stand after the scope.
            auto dormant = rig.scene.GetWorld().Dormant();
            engine::RectTransform& rect = rig.scene.AddRect("Level7");
            level = rect.gameObject()->AddComponent<ZombieNestsLevelWidget>();
            // All three references are filled in first and one is cleared below, so each round
            // fails for a single reason.
            level->entryWidgetWayPoint = &rig.scene.AddRect("WayPoint", &rect);
            level->lockedHolder = rig.scene.AddRect("Lock", &rect).gameObject();
            level->greenGooImage =
                rig.scene.AddRect("Goo", &rect).gameObject()->AddComponent<engine::Image>();
            const std::string field = missing;
            if (field == "entryWidgetWayPoint") {
                level->entryWidgetWayPoint = nullptr;
            } else if (field == "lockedHolder") {
                level->lockedHolder = nullptr;
            } else {
                level->greenGooImage = nullptr;
            }
        }
        EXPECT_FALSE(level->gameObject()->ActiveSelf());
        EXPECT_TRUE(
            rig.log.Contains(engine::LogLevel::Error, "\"Level7\" has no " + std::string(missing)));
    }
    LayoutRig rig;
    // Cleared after the rig is built but before the map first opens, when the layout is still
    // asleep in its hidden parent.
    rig.layout->areasContainer = nullptr;
    rig.map->Open();
    rig.Seconds(0.1F);
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error, "\"Layout\" has no areasContainer"));
    EXPECT_FALSE(rig.layout->gameObject()->ActiveSelf());
    // The layout gives up before asking the pool, so there are no cards to hand back.
    EXPECT_TRUE(rig.pool.takes.empty());
}

// A level completion left unshown while its area was recorded (a reboot before the map opened)
// dissolves nothing on the next area's card.
TEST(ZombieNestsAreaLayout, ACompletionOfAnEarlierAreaDissolvesNothingOnTheCurrentCard) {
    LayoutRig rig;
    rig.CompleteUpTo(10);
    // Recording the area moves the map on to area 2, while the completion of level 10 is still
    // marked as not shown.
    rig.levels.CompleteArea(1);
    ASSERT_FALSE(rig.Nests().LastLevelCompletionProcessed);
    rig.map->Open();
    rig.Seconds(1.0F);
    ZombieNestsAreaWidget* area2 = rig.layout->CurrentAreaWidget();
    ASSERT_NE(area2, nullptr);
    // Level 10 was slot 9 of area 1. On area 2's card that slot is level 20, which must keep its
    // goo and its lock.
    EXPECT_FLOAT_EQ(rig.Slot(area2, 9)->GooDissolve(), 1.0F);
    EXPECT_TRUE(rig.LockShown(rig.Slot(area2, 9)));
    // Marked as shown although nothing was played, so the old completion does not come up again at
    // the next opening.
    EXPECT_TRUE(rig.Nests().LastLevelCompletionProcessed);
    EXPECT_TRUE(rig.enter->gameObject()->ActiveSelf());
}

// Every level done: the coming-soon panel after the last area's slide, no enter panel.
TEST(ZombieNestsAreaLayout, TheLastAreasSlideEndsOnTheComingSoonPanel) {
    LayoutRig rig;
    rig.CompleteUpTo(rig.levels.GetTotalLevelsCount());
    // Stops one area short of the last. With 30 levels, areas 1 and 2 would be recorded and area 3
    // left for its final slide.
    for (int area = 1; area < rig.levels.GetTotalLevelsCount() / 10; ++area) {
        rig.levels.CompleteArea(area);
    }
    rig.map->Open();
    // The durations are left at their defaults here, and 3 s must cover the dissolve and the
    // slide.
    rig.Seconds(3.0F);
    EXPECT_TRUE(rig.layout->comingSoonHolder.Get()->ActiveSelf());
    // This text has no value, so ValueTexts leaves the key as it is.
    EXPECT_EQ(rig.layout->comingSoonText.Get()->GetText(), "MORE_CONTENT_COMING_SOON");
    EXPECT_FALSE(rig.enter->gameObject()->ActiveSelf());
}

}  // namespace area_layout
}  // namespace game::nests_test
