/*
 * Boots a game session on a prepared save and checks the boss features from the camp's dialog and
 * the map: preselected difficulty, requirements, rewards, tooltips, avatar strip, boss card and
 * token counter. BootWith turns a trinket rarity and a list of finished zones into save data,
 * applies it and runs to the hub; helpers then open a dialog and step frames so its set-up and
 * animations settle before the assertions read its widgets. The tests work by stages on one live
 * session, so later checks rely on what earlier taps, closes and frame runs left behind. Stop ends
 * a session before another is booted.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "combat/bosses/IBossFacade.h"
#include "combat/bosses/IBossFightCalculatorService.h"
#include "combat/bosses/IBossTokensService.h"
#include "config/records/ItemPacks.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/audio/SoundRecord.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "expeditions/bosses/BossAvatarWidget.h"
#include "expeditions/bosses/BossCardWidgets.h"
#include "expeditions/bosses/BossDifficultyButtonWidget.h"
#include "expeditions/bosses/BossDifficultySnapScrollView.h"
#include "expeditions/bosses/BossDifficultyWidget.h"
#include "expeditions/bosses/BossGuaranteedRewardsWidget.h"
#include "expeditions/bosses/BossInfoWidget.h"
#include "expeditions/bosses/BossLimitedRewardTiles.h"
#include "expeditions/bosses/BossLimitedRewardsWidget.h"
#include "expeditions/bosses/BossRequirementsWidget.h"
#include "expeditions/bosses/BossSelectorWidget.h"
#include "expeditions/bosses/DropInfoWidget.h"
#include "expeditions/bosses/ExpeditionBossDifficultyDialog.h"
#include "expeditions/bosses/ExpeditionBossTokensWidget.h"
#include "expeditions/bosses/RareLootInfoTooltip.h"
#include "expeditions/map/CombatPowerWidget.h"
#include "expeditions/map/ExpeditionMapDialog.h"
#include "expeditions/map/levels/ExpeditionZoneLevelWidget.h"
#include "expeditions/map/levels/ExpeditionZoneLevelsDialog.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/equipment/EquipmentPreview.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "shop/offers/dialogs/BossTokenOfferDialog.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/flow/composition/ScreenTaps.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/widgets/RewardPackTiles.h"
#include "ui/widgets/TooltipWidget.h"

namespace game {
namespace {

// The camp's boss difficulty dialog for the shipped hotel boss, whose difficulties need 828,
// 1036 and 1292 combat power. The player has 240 without trinkets; a blue attack trinket adds
// 400, a green one 100.
class BossDifficultyInGame : public session_test::RestartableSession {
protected:
    // The shipped zones' level counts.
    const std::vector<std::pair<ExpeditionZoneName, int>> configsOfZones = {
        {ExpeditionZoneName::VacationDistrict, 3}, {ExpeditionZoneName::ShoppingMall, 2}};

    BossDifficultyInGame() : RestartableSession("boss-difficulty") {}

    // The compass is blue in each boot and only the rope varies, so combat power is 240 + 400 plus
    // the rope's share: 640 for None, 740 for Green, 1040 for Blue. Zones passed in completedZones
    // must be listed in configsOfZones, because the lookup's result is dereferenced directly. A
    // failed assertion in here returns from this method alone, so the calling test still carries
    // on.
    void BootWith(TrinketsRarity rope, std::vector<ExpeditionZoneName> completedZones = {}) {
        // Time and application state outlive a session object, so they are reset before the next
        // session is constructed. Tests that boot twice would otherwise start the second run with
        // what the first one left.
        engine::Time::ResetForTests();
        engine::Application::ResetForTests();
        PlatformOptions options = ShippedSessionOptions(folder);
        if (!data.empty()) {
            options.dataFolder = data;
        }
        session = std::make_unique<GameSession>(options);
        InventorySaveData inventory;
        // Ten gas covers the fight's price of 5 but not more than two fights, which the
        // requirement text and the gas offer further down both depend on.
        inventory.collectedResources.emplace_back("Gas", 10, false);
        for (const TrinketType type :
             {TrinketType::Compass, TrinketType::Rope, TrinketType::Lighter, TrinketType::Bottle,
              TrinketType::Medkit, TrinketType::Snack}) {
            TrinketData trinket;
            trinket.type = type;
            // Types other than compass and rope are still written, with rarity None, so the save
            // holds a record for the six listed types and the power depends on two of them.
            trinket.rarity = type == TrinketType::Compass ? TrinketsRarity::Blue
                             : type == TrinketType::Rope  ? rope
                                                          : TrinketsRarity::None;
            inventory.trinkets.push_back(trinket);
        }
        engine::WriteBatch batch = CompleteHubSave({}, inventory);
        ExpeditionsSaveData expeditions;
        // Writes one completed record per level, indexed from 0. VacationDistrict gives levels 0,
        // 1 and 2, ShoppingMall levels 0 and 1; a zone counts as finished here only because its
        // full level count is written.
        for (const ExpeditionZoneName zone : completedZones) {
            const auto zoneConfig =
                std::find_if(configsOfZones.begin(), configsOfZones.end(),
                             [zone](const auto& entry) { return entry.first == zone; });
            for (int level = 0; level < zoneConfig->second; ++level) {
                ExpeditionLevelSaveData record;
                record.zoneName = zone;
                record.levelIndex = level;
                record.isCompleted = true;
                expeditions.expeditionsData.Add(ExpeditionsDictionary::Key(zone, level), record);
            }
        }
        // The expeditions go into the same batch as the hub save and are applied before RunToHub,
        // so the hub loads with the finished zones already in place.
        batch.SetString(ExpeditionsSaveData::Type().Key(),
                        ExpeditionsSaveData::Type().Write(expeditions));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        RunToHub();
    }
    // Returns a reference, so it throws where a test would assert: gtest's fatal assertions need a
    // function returning void. The dialog must exist in the hub, so call this after BootWith.
    ExpeditionBossDifficultyDialog& OpenDialog() {
        auto* dialog = session->Project()
                           ->Resolve<UIManagerProvider>()
                           .UIManager->GetDialog<ExpeditionBossDifficultyDialog>();
        if (dialog == nullptr) {
            throw std::runtime_error("the camp has no boss difficulty dialog");
        }
        dialog->Open(ExpeditionZoneName::VacationDistrict).Forget();
        // The condition is never true, which turns RunUntil into a plain wait: 30 frames of 1/60
        // s, half a second for the opening and the carousel's first move. The same idiom is used
        // throughout the tests.
        session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
        return *dialog;
    }
    // Resolved anew on each call, so it follows the current session after a reboot instead of
    // holding on to a manager of the stopped one.
    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }
    // Taps the dialog's item-find button and lets its panel place itself and arm (two frames).
    const BossInfoWidget& OpenItemFindPanel(ExpeditionBossDifficultyDialog& dialog) {
        auto* tooltip = dialog.gameObject()->GetComponentInChildren<BossTooltip>(true);
        if (tooltip == nullptr || tooltip->bossInfoWidget.Get() == nullptr) {
            throw std::runtime_error("the boss dialog has no item-find tooltip and panel");
        }
        // The click is forced on the tooltip itself instead of going through a screen tap, so this
        // helper does not depend on where the button lies. Its result is the panel already in the
        // dialog, so a reference kept from an earlier call sees later openings too.
        tooltip->ForceClick();
        session->RunUntil([] { return false; }, 3, 1.0F / 60.0F);
        return *tooltip->bossInfoWidget.Get();
    }
    // Waits a full second after opening, long enough for the map's widgets to be set up before a
    // test reads them.
    ExpeditionMapDialog& OpenMap() {
        Ui().OpenDialog<ExpeditionMapDialog>();
        session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
        return *Ui().GetDialog<ExpeditionMapDialog>();
    }
    // Finds a widget of the given type under the map's object. The result is dereferenced without
    // a check, so T must be a component the map's tree really holds.
    template <typename T>
    T& On(ExpeditionMapDialog& map) {
        return *map.gameObject()->GetComponentInChildren<T>(true);
    }
    // A data folder of the test's own; the shipped one when empty.
    std::filesystem::path data;
    IBossFacade& Bosses() { return session->Project()->Resolve<IBossFacade>(); }
    // Counts from the host's running record of sounds, which is not cleared between steps. Compare
    // it with an earlier count, as the difficulty test does with its expected number plus one,
    // instead of expecting 1 after a later move.
    std::size_t ScrollSounds() {
        const auto& records = session->Host().SoundLibrary().Records();
        return static_cast<std::size_t>(
            std::count_if(records.begin(), records.end(), [](const engine::SoundRecord& record) {
                // Other recorded actions for the same key are left out, so one played sound counts
                // once.
                return record.action == engine::SoundRecord::Action::Play &&
                       record.key == "Sound tabSwitch";
            }));
    }
    int CombatPower() {
        return session->Project()->Resolve<IPlayerCalculatorFacade>().GetTotalCombatPower();
    }
};

// Keeps the order of the buttons, so {false, false, true} reads as difficulties 1 and 2 open and 3
// locked.
std::vector<bool> Locks(const BossDifficultyWidget& widget) {
    std::vector<bool> locks;
    for (const auto& button : widget.Buttons()) {
        locks.push_back(button->IsLocked());
    }
    return locks;
}

// Walks the dialog through two saves. At 740 no requirement is met, so difficulty 1 is selected
// although it is locked. At 1040 the needs of 828 and 1036 are met and 1292 is not, so difficulty
// 2 is selected. After the opening checks both cases are moved to difficulty 3, and from there on
// they share most expectations.
TEST_F(BossDifficultyInGame, ThePreselectionIsTheHighestDifficultyBelowThePlayersPower) {
    const struct {
        TrinketsRarity rope;
        int power;
        int selected;
        std::vector<bool> locks;
        // A card number counted from 1, like the difficulty, whereas the carousel's index events
        // count from 0.
        int closest;
        // With nothing unlocked the content is built once and no sound plays. With difficulty 2
        // preselected the carousel's move to its card builds the content a second time and plays
        // one sound.
        int contentSetups;
        std::size_t scrollSounds;
        const char* powerText;
        std::size_t limitedTiles;
        int coins;
        const char* itemFind;
    } cases[] = {
        // Nothing unlocked: the carousel's start before the first card is ignored.
        {TrinketsRarity::Green,
         740,
         1,
         {true, true, true},
         1,
         1,
         0,
         "<color=red>740</color> / 828",
         1,
         3145,
         "129"},
        // At the opening and at the carousel's start.
        {TrinketsRarity::Blue,
         1040,
         2,
         {false, false, true},
         2,
         2,
         1,
         "<color=green>1040</color> / 1036",
         2,
         3160,
         "132"},
    };
    // Each case boots its own session, since the sound and set-up counts are totals that would
    // otherwise carry over from the case before.
    for (const auto& c : cases) {
        BootWith(c.rope);
        // Guards the premise of the row: if the trinkets' values change, the test stops here
        // instead of failing on locks and texts that merely follow from the power.
        ASSERT_EQ(CombatPower(), c.power);
        ExpeditionBossDifficultyDialog& dialog = OpenDialog();

        EXPECT_TRUE(dialog.IsActive());
        EXPECT_EQ(Bosses().CurrentBossType(), EnemyType::HotelBoss);
        EXPECT_EQ(Bosses().CurrentBossDifficulty(), c.selected);
        const BossDifficultyWidget& difficulties = *dialog.bossDifficultyWidget.Get();
        EXPECT_EQ(Locks(difficulties), c.locks);
        EXPECT_EQ(difficulties.SnapScrollView()->ClosestElementNumber(), c.closest);
        EXPECT_EQ(dialog.ContentSetups(), c.contentSetups);
        EXPECT_EQ(ScrollSounds(), c.scrollSounds) << "one sound per move of the carousel";
        const BossRequirementsWidget& requirements = *dialog.bossRequirementsWidget.Get();
        EXPECT_EQ(requirements.combatPowerAmountText->GetText(), c.powerText);
        EXPECT_EQ(requirements.gasAmountText->GetText(), "<color=green>10</color> / 5");
        EXPECT_EQ(requirements.bossTicketsAmountText->GetText(), "<color=red>0</color> / 1");
        const BossLimitedRewardsWidget& limited = *dialog.bossLimitedRewardsWidget.Get();
        EXPECT_EQ(limited.ResourceTiles().size(), c.limitedTiles)
            << "only the newer of the two set-ups leaves tiles";
        EXPECT_EQ(limited.ResourceTiles().front()->Progress().maxAmount, 1);

        const BossGuaranteedRewardsWidget& guaranteed = *dialog.bossGuaranteedRewardsWidget.Get();
        ASSERT_NE(guaranteed.CoinsTile(), nullptr);
        EXPECT_EQ(guaranteed.CoinsTile()->Amount(), c.coins);
        EXPECT_EQ(guaranteed.itemFindText->GetText(), c.itemFind);
        EXPECT_EQ(guaranteed.FixedTiles(), 2U) << "the shipped table's dog tag and equipment";
        // The equipment tile shows the three qualities in turn, one per loop of its clip and
        // pause (1.6 s without a clip), with their frames.
        ASSERT_EQ(guaranteed.EquipmentTiles().size(), 1U);
        // Samples the quality four times, 100 frames or about 1.67 s apart, against a loop of 1.6
        // s. The samples drift 0.2 s in total over the three steps between them, so even with the
        // half second already run since opening they land in loops one to four, and the fourth
        // shows Common again.
        const AnyEquipmentPackReward& equipment = *guaranteed.EquipmentTiles().front().Get();
        std::vector<ItemQuality> cycled;
        std::vector<std::string> frames;
        for (int loop = 0; loop < 4; ++loop) {
            cycled.push_back(equipment.ShownQuality());
            frames.push_back(equipment.ShownFrame());
            EXPECT_FALSE(equipment.ShownIcon().empty());
            session->RunUntil([] { return false; }, 100, 1.0F / 60.0F);
        }
        EXPECT_EQ(cycled, (std::vector<ItemQuality>{ItemQuality::Common, ItemQuality::Fine,
                                                    ItemQuality::Great, ItemQuality::Common}));
        EXPECT_NE(frames[0], frames[1]);
        EXPECT_NE(frames[1], frames[2]);

        // The item find's tooltip breaks the total down; the next move of the carousel hides it.
        const BossInfoWidget& info = OpenItemFindPanel(dialog);
        ASSERT_TRUE(info.IsActive());
        EXPECT_NE(info.transform()->LocalScale(), engine::Vector3::zero) << "it grows into view";
        EXPECT_EQ(info.itemFindText->GetText(), "+0");
        IBossFightCalculatorService& calculator = Bosses().Calculator();
        // The panel's two parts must add up to the total shown on the rewards widget: 129 at
        // difficulty 1 and 132 at difficulty 2. The values come from the calculator, so the test
        // checks the sum and the texts without fixing how the total is split.
        const int bonus =
            calculator.CalculateItemFindBonusForDifficulty(EnemyType::HotelBoss, c.selected);
        const int base = calculator.CalculateBaseItemFind(EnemyType::HotelBoss);
        EXPECT_EQ(std::to_string(bonus + base), c.itemFind);
        EXPECT_EQ(info.difficultyText->GetText(), "+" + std::to_string(bonus));
        EXPECT_EQ(info.baseText->GetText(), "+" + std::to_string(base));

        // Raises the carousel's event by hand instead of dragging. The index is counted from 0, so
        // 2 means the third card and the difficulty becomes 3.
        dialog.bossDifficultyWidget->SnapScrollView()->OnIndexChanged.Raise(2);
        session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);
        EXPECT_FALSE(info.IsActive());
        EXPECT_EQ(info.transform()->LocalScale(), engine::Vector3::zero);
        EXPECT_EQ(Bosses().CurrentBossDifficulty(), 3);
        EXPECT_EQ(ScrollSounds(), c.scrollSounds + 1);
        // Both 740 and 1040 lie below 1292, so the text is red in both cases.
        EXPECT_EQ(requirements.combatPowerAmountText->GetText(),
                  "<color=red>" + std::to_string(c.power) + "</color> / 1292");
        EXPECT_EQ(limited.ResourceTiles().size(), 2U);
        EXPECT_EQ(limited.EquipmentTiles().size(), 1U);
        // The equipment reward's inspect button previews the piece at its quality grade.
        const BossLimitedEquipmentRewardWidget& piece = *limited.EquipmentTiles().front().Get();
        // The event is raised on the button directly, so the check covers what the button opens,
        // not whether a touch reaches it.
        piece.inspectButton->OnClick.Raise();
        session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);
        auto* preview = Ui().GetDialog<EquipmentPreview>();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->IsActive());
        // Config and quality are compared with the tile's own pack, so the check holds whichever
        // piece the tile was given.
        EXPECT_EQ(preview->ShownConfigId(), piece.GetEquipmentPack()->config.Get()->Id);
        EXPECT_EQ(preview->ShownGrade().quality, piece.GetEquipmentPack()->qualityGrade.quality);
        EXPECT_TRUE(dialog.IsActive()) << "the preview opens over the boss dialog";
        // Closed before the test goes on, so the remaining steps work on the boss dialog without
        // the preview over it.
        preview->Close();
        session->RunUntil([] { return false; }, 10, 1.0F / 60.0F);
        EXPECT_EQ(guaranteed.FixedTiles(), 2U) << "only the coins follow the difficulty";
        ASSERT_NE(guaranteed.CoinsTile(), nullptr);
        // 3160 is the larger of the two opening amounts, so one comparison proves a rise for both
        // cases.
        EXPECT_GT(guaranteed.CoinsTile()->Amount(), 3160);
        // The coins tile is looked up again after the change of difficulty, and it must still
        // stand first in the row, ahead of the fixed tiles.
        EXPECT_EQ(guaranteed.CoinsTile()->transform()->SiblingIndex(), 0);
        // Has to exist before the Get-more calls, because the gas and combat power requests are
        // recognised by the log lines they write.
        engine::LogCapture log;
        BossRequirementsWidget& asking = *dialog.bossRequirementsWidget.Get();
        asking.GetMoreGas();
        EXPECT_TRUE(
            log.Contains("OpenGetMoreGasDialog(20, AD_ENTER_EXPEDITION_GET_MISSING_RESOURCE"))
            << "10 gas pays the fight: the tank is topped up";
        asking.GetMoreCombatPower();
        EXPECT_TRUE(log.Contains("OpenLowCombatPowerDialog(1292)")) << "difficulty 3 is too strong";
        asking.GetMoreBossTokens();
        auto* tokenOffer = Ui().GetDialog<BossTokenOfferDialog>();
        ASSERT_NE(tokenOffer, nullptr);
        // Waits for the offer with a limit of 60 frames and ignores the returned result; the
        // expectation after it reports a timeout with its own message.
        session->RunUntil([&] { return tokenOffer->IsActive(); }, 60, 1.0F / 60.0F);
        EXPECT_TRUE(tokenOffer->IsActive()) << "the boss-token offer is shown";
        EXPECT_FALSE(log.Contains("Showing offer BossToken failed"));
        tokenOffer->Close();
        session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
        auto* rareLoot = dialog.gameObject()->GetComponentInChildren<RareLootInfoTooltip>(true);
        ASSERT_NE(rareLoot, nullptr);
        EXPECT_EQ(rareLoot->GetLabelString(), "Rare loot");
        EXPECT_EQ(rareLoot->GetInfoString(), "20%");
        // An index of -1 would stand for difficulty 0. The handler must leave the selection at 3,
        // as it does when the carousel starts before the first card.
        dialog.HandleDifficultyIndexChange(-1);
        EXPECT_EQ(Bosses().CurrentBossDifficulty(), 3) << "a start before the first is ignored";
        // Opened once more so that the check after Close means something: the carousel's move had
        // already hidden the panel, and without this step it would be inactive anyway.
        OpenItemFindPanel(dialog);
        EXPECT_TRUE(info.IsActive());
        dialog.Close();
        session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
        EXPECT_FALSE(info.IsActive()) << "a closed dialog leaves no breakdown behind";
        // Ends this case's session before the loop boots the next one. The dialog and widget
        // references above belong to it and must not be used past this point.
        Stop();
    }
}

// A finger dragged a card and a bit to the left over the carousel and lifted: the carousel
// coasts, pulls itself onto the next card, selects its difficulty and hides the item find's
// breakdown. Nothing of it is saved.
TEST_F(BossDifficultyInGame, ATouchDragOfTheCarouselRestsOnTheNextCard) {
    BootWith(TrinketsRarity::Blue);
    ExpeditionBossDifficultyDialog& dialog = OpenDialog();
    BossDifficultySnapScrollView& carousel = *dialog.bossDifficultyWidget->SnapScrollView();
    // Starts on the second card, so there is a card to the left and one to the right, and the
    // content rests one pitch away from its origin.
    ASSERT_EQ(carousel.ClosestElementNumber(), 2);
    const float pitch = 200.0F;  // cards of 160, spacing 40
    ASSERT_FLOAT_EQ(carousel.content->AnchoredPosition().x, -pitch);
    const BossInfoWidget& info = OpenItemFindPanel(dialog);
    ASSERT_TRUE(info.IsActive());

    // Widgets are indexed from 0, so this is the card of difficulty 2, the one the carousel rests
    // on. Starting the finger at its position makes the touch land on the carousel.
    const engine::Vector3 card = carousel.Widgets()[1]->transform()->Position();
    engine::Vector2 finger{card.x, card.y};
    engine::Input::BeginTouch(0, finger);
    session->RunUntil([] { return false; }, 1, 1.0F / 60.0F);
    // One move per frame, so the drag is seen as a motion over time and not as a single jump. Ten
    // steps of 25 make 250 units, one pitch of 200 and a quarter.
    for (int step = 0; step < 10; ++step) {
        finger.x -= 25.0F;
        engine::Input::MoveTouch(0, finger);
        session->RunUntil([] { return false; }, 1, 1.0F / 60.0F);
    }
    // The content must have passed -300, halfway between the cards at -200 and -400, while the
    // finger is still down. This separates the drag's own effect from the pull that follows the
    // release.
    EXPECT_LT(carousel.content->AnchoredPosition().x, -pitch - 100.0F) << "the drag moved it";
    engine::Input::EndTouch(0);
    // Three seconds for coasting and snapping; reading the position sooner could catch the content
    // between two cards.
    session->RunUntil([] { return false; }, 180, 1.0F / 60.0F);

    const float rest = carousel.content->AnchoredPosition().x;
    // Rounds the position to the nearest multiple of the pitch and demands equality. At rest on
    // the third card x is -400, so the quotient is 2 and the product -400 again; a stop at -390
    // would also round to -400 and fail.
    EXPECT_FLOAT_EQ(rest, -pitch * std::round(-rest / pitch)) << "on a card";
    EXPECT_EQ(carousel.ClosestElementNumber(), 3);
    EXPECT_FLOAT_EQ(rest, -2.0F * pitch);
    EXPECT_EQ(Bosses().CurrentBossDifficulty(), 3);
    EXPECT_FALSE(info.IsActive());
    Stop();
}

// The same camp over a copy of the shipped data without the boss feature's unlock.
class BossesLockedInGame : public BossDifficultyInGame {
protected:
    // Copies the data beside the session's folder and edits the copy, leaving the source tree
    // unchanged. Setting the data member here is what makes BootWith use the copy, so it has to be
    // finished before the first boot.
    BossesLockedInGame() {
        data = folder.string() + "-data";
        // A folder left by an interrupted run must go first: without an overwrite option the copy
        // reports an error on files that already exist.
        std::filesystem::remove_all(data);
        std::filesystem::copy(ASHCAMP_SOURCE_DIR "/data", data,
                              std::filesystem::copy_options::recursive);
        // The unlock is taken out of both places that name it, the catalog's entry and the asset
        // collection's list. In the list the cut starts at the comma before the name, so the
        // remaining JSON stays well formed.
        Remove(data / "catalog.json", "  {\"address\": \"Unlock Bosses\"", "\n");
        Remove(data / "configs" / "AssetCollectionConfig.json", ",\n        \"Unlock Bosses\"", "");
    }
    // The session is stopped before the folder is deleted, since it was started on these files.
    ~BossesLockedInGame() override {
        Stop();
        std::filesystem::remove_all(data);
    }
    // Cuts the text from `start` through the next `end` out of the file.
    static void Remove(const std::filesystem::path& file, const std::string& start,
                       const std::string& end) {
        std::ifstream in(file);
        std::string content{std::istreambuf_iterator<char>(in), {}};
        // If the text to cut is not there, the assertion fails and the file stays as it was. That
        // tells a maintainer that the shipped data changed its layout, instead of letting the test
        // run with the feature still unlocked.
        const std::size_t from = content.find(start);
        ASSERT_NE(from, std::string::npos) << start << " in " << file;
        // The search for the end begins behind the start text, so a match inside the start itself
        // does not count. With a start of 5 characters at 10 and a one-character end at 30, 21
        // characters are erased, positions 10 to 30.
        const std::size_t to = content.find(end, from + start.size());
        content.erase(from, to - from + end.size());
        std::ofstream(file) << content;
    }
};

// Without the boss feature's unlock the map's counter hides and grants nothing.
// The selector stays transparent and untouchable until the second zone is complete, then
// shows the hotel and ShoppingMall bosses, scrolled to the hotel boss, the first not finished.
TEST_F(BossesLockedInGame, TheMapHidesTheLockedCounterAndShowsTheSelectorAfterTheSecondZone) {
    BootWith(TrinketsRarity::None, {ExpeditionZoneName::VacationDistrict});
    ExpeditionMapDialog& map = OpenMap();
    EXPECT_FALSE(On<ExpeditionBossTokensWidget>(map).gameObject()->ActiveSelf());
    // With the unlock present the same opening of the map grants 2 tokens, so 0 shows that hiding
    // the counter also holds back the grant.
    EXPECT_EQ(session->Project()->Resolve<IInventory>().GetResource("BossToken")->Amount(), 0);
    BossSelectorWidget& hidden = On<BossSelectorWidget>(map);
    const auto* group = hidden.GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0.0F);
    EXPECT_FALSE(group->Interactable());
    EXPECT_TRUE(hidden.Avatars().empty());
    Stop();

    BootWith(TrinketsRarity::None,
             {ExpeditionZoneName::VacationDistrict, ExpeditionZoneName::ShoppingMall});
    ExpeditionMapDialog& open = OpenMap();
    BossSelectorWidget& selector = On<BossSelectorWidget>(open);
    EXPECT_EQ(selector.GetComponent<engine::CanvasGroup>()->Alpha(), 1.0F);
    ASSERT_EQ(selector.Avatars().size(), 2U);
    // The strip's order matters as well as its size: the hotel boss comes first, and the scroll
    // position checked below is computed from that first avatar.
    EXPECT_EQ(selector.Avatars().front()->GetEnemyType(), EnemyType::HotelBoss);
    EXPECT_EQ(selector.Avatars().back()->GetEnemyType(), EnemyType::ShoppingMallBoss);
    // The hotel boss, the first not finished and not the last of the strip, at the offset.
    EXPECT_FLOAT_EQ(selector.content->AnchoredPosition().x,
                    selector.scrollOffset -
                        selector.Avatars().front()->GetRectTransform()->AnchoredPosition().x);
    // Kept as a plain pointer before the map closes, because the selector empties its list then.
    // The avatar object itself must survive and be inactive, which is how the test tells handing
    // back from destroying.
    BossAvatarWidget* avatar = selector.Avatars().front().Get();
    open.Close();
    session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
    EXPECT_TRUE(selector.Avatars().empty()) << "handed back when the map closes";
    EXPECT_FALSE(avatar->gameObject()->ActiveSelf());

    // Shown and hidden in one frame: the set-up still waiting hands its avatar back too.
    Ui().OpenDialog<ExpeditionMapDialog>();
    // No frame runs between opening and hiding, so the selector's set-up has not had its turn yet.
    // The second that follows gives it the chance to finish late and leave an avatar behind.
    selector.Hide();
    session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
    EXPECT_TRUE(selector.Avatars().empty());
    EXPECT_FALSE(avatar->gameObject()->ActiveSelf());
    // Looks at the strip's children themselves, not just at the remembered avatar, so a different
    // one left visible by the late set-up would be found too.
    for (int i = 0; i < selector.content->ChildCount(); ++i) {
        EXPECT_FALSE(selector.content->GetChild(i)->gameObject()->ActiveSelf());
    }
    Stop();
}

// The zone's cards show their drop information; the boss card's perk booster is certain. Its
// portrait counts the difficulties within reach and its sticker is new only the first time.
TEST_F(BossDifficultyInGame, TheBossCardShowsDropInformationAndIsNewOnce) {
    BootWith(TrinketsRarity::Blue, {ExpeditionZoneName::VacationDistrict});
    auto* levels = Ui().GetDialog<ExpeditionZoneLevelsDialog>();
    ASSERT_NE(levels, nullptr);
    levels->Open(ExpeditionZoneName::VacationDistrict, -1, false).Forget();
    session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
    ASSERT_EQ(levels->Cards().size(), 4U) << "three levels and the boss";
    auto& popup = *levels->gameObject()->GetComponentInChildren<DropInfoWidget>(true);

    ExpeditionZoneLevelWidget& first = *levels->Cards().front().Get();
    first.dropInfoButton->OnClick.Raise();
    EXPECT_EQ(popup.CachedWidget(), &first);
    // The expected value is ten times the card's game level, read from the card itself and not
    // fixed here.
    EXPECT_EQ(popup.mainValueText->GetText(), std::to_string(10 * first.ExpeditionGameLevel()));
    EXPECT_TRUE(popup.popup->ActiveSelf());
    // Read in the same frame as the click, before time moves on. Twenty frames later, a third of a
    // second, the popup must have reached full size.
    EXPECT_EQ(popup.popup->transform()->LocalScale().x, 0.0F) << "it grows in";
    session->RunUntil([] { return false; }, 20, 1.0F / 60.0F);
    EXPECT_FLOAT_EQ(popup.popup->transform()->LocalScale().x, 1.0F);
    ExpeditionZoneLevelWidget& boss = *levels->Cards().back().Get();
    // The popup is still open from the first card, so this also checks that it takes over the
    // contents of another card.
    boss.dropInfoButton->OnClick.Raise();
    EXPECT_EQ(popup.perkValueText->GetText(), "100%");

    auto& portrait = *boss.gameObject()->GetComponentInChildren<BossExpeditionAvatarWidget>(true);
    EXPECT_EQ(portrait.difficultyText->GetText(), "2") << "1040 reaches 828 and 1036";
    auto& stickers = *boss.gameObject()->GetComponentInChildren<BossStickersWidget>(true);
    EXPECT_TRUE(stickers.newSticker->ActiveSelf());
    EXPECT_FALSE(stickers.defaultSticker->ActiveSelf());
    // Closing and opening again within one session is what turns the sticker from new to default;
    // no reboot is involved.
    levels->Close();
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
    levels->Open(ExpeditionZoneName::VacationDistrict, -1, false).Forget();
    session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
    // The sticker is fetched again through Cards() because a reopened dialog need not show the
    // same card object as before.
    auto& again =
        *levels->Cards().back()->gameObject()->GetComponentInChildren<BossStickersWidget>(true);
    EXPECT_FALSE(again.newSticker->ActiveSelf());
    EXPECT_TRUE(again.defaultSticker->ActiveSelf());
    Stop();
}

// Each tile of what the boss always drops names its reward when tapped: the coins and the dog
// tag by their resource, the equipment as that many random pieces.
TEST_F(BossDifficultyInGame, TheGuaranteedRewardTilesExplainThemselvesWhenTapped) {
    BootWith(TrinketsRarity::Blue);
    ExpeditionBossDifficultyDialog& dialog = OpenDialog();
    // One tooltip, owned by the informational dialog, serves the three tiles, which is why the
    // loop has to hide it after each case.
    TooltipWidget& tooltip = *Ui().GetDialog<InformationalDialog>()->tooltip.Get();
    const BossGuaranteedRewardsWidget& guaranteed = *dialog.bossGuaranteedRewardsWidget.Get();
    ASSERT_NE(guaranteed.CoinsTile(), nullptr);
    ASSERT_EQ(guaranteed.EquipmentTiles().size(), 1U);
    const ResourcePackReward* dogTag = nullptr;
    // Picks the resource tile that is not the coins tile. Should there be several, the last one
    // wins, so the test relies on the dog tag being the only other resource among the guaranteed
    // rewards.
    for (const auto* tile :
         guaranteed.gameObject()->GetComponentsInChildren<ResourcePackReward>()) {
        dogTag = tile != guaranteed.CoinsTile() ? tile : dogTag;
    }
    ASSERT_NE(dogTag, nullptr);
    const struct {
        const engine::Component* tile;
        std::string label;
        std::string text;
    } cases[] = {
        {guaranteed.CoinsTile(), "Coins", "Coins pay for upgrades, trades and repairs."},
        {dogTag, "Dog Tag", std::to_string(dogTag->Amount()) + " Dog Tag"},
        {guaranteed.EquipmentTiles().front().Get(), "Random equipment",
         "Random pieces of equipment: 1."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A real tap at the tile's middle on the screen, so the check includes that the tile can
        // be reached by touch and is not covered.
        session_test::TapAt(*session, session_test::ScreenMiddle(*c.tile));
        session->RunUntil([] { return false; }, 3, 1.0F / 60.0F);
        EXPECT_TRUE(tooltip.IsActive());
        EXPECT_EQ(tooltip.tooltipLabelText->GetText(), c.label);
        EXPECT_EQ(tooltip.tooltipText->GetText(), c.text);
        // Without this the next tile would find the tooltip already active, and the check after
        // its tap would prove nothing.
        tooltip.Hide();
    }
    Stop();
}

// The boss feature is unlocked in the shipped data: the map's token counter runs.
class BossTokensInGame : public BossDifficultyInGame {};

// The map's counters lead to their offers: a tap on the tokens shows the boss-token offer, one
// on the combat power the shop's weekly offers.
TEST_F(BossTokensInGame, TheMapsTokenCounterAndCombatPowerOpenTheirOffers) {
    BootWith(TrinketsRarity::None, {ExpeditionZoneName::VacationDistrict});
    Ui().OpenDialog<ExpeditionMapDialog>();
    auto& checkpoints = session->Project()->Resolve<ICheckpointService>();
    // The introduction holds the touches until this checkpoint is completed, so a tap made earlier
    // would not reach the counters. Up to 600 frames, ten seconds, are allowed for it.
    ASSERT_TRUE(session->RunUntil(
        [&] { return checkpoints.IsCheckpointCompleted("FIRST_BOSS_OPEN"); }, 600, 1.0F / 60.0F));
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);
    ExpeditionMapDialog& map = *Ui().GetDialog<ExpeditionMapDialog>();
    auto* tokenOffer = Ui().GetDialog<BossTokenOfferDialog>();
    ASSERT_NE(tokenOffer, nullptr);

    session_test::TapAt(*session, session_test::ScreenMiddle(On<ExpeditionBossTokensWidget>(map)));
    EXPECT_TRUE(session->RunUntil([&] { return tokenOffer->IsActive(); }, 60, 1.0F / 60.0F));
    tokenOffer->Close();
    session->RunUntil([] { return false; }, 30, 1.0F / 60.0F);

    // Without a server the shop waits for its time and says where it will open.
    engine::LogCapture log;
    session_test::TapAt(*session, session_test::ScreenMiddle(On<CombatPowerWidget>(map)));
    EXPECT_TRUE(log.Contains("the shop opens at WeeklyOffers"));
    Stop();
}

// The first opening grants the limit and blocks touches until the first zone's node opens; the
// counter then follows the tokens: below the limit with the time to the next one.
TEST_F(BossTokensInGame, TheFirstOpeningGrantsTheLimitAndTheCounterFollowsTheTokens) {
    BootWith(TrinketsRarity::None, {ExpeditionZoneName::VacationDistrict});
    // Taken before the map opens and kept for the whole test: the grant, the spending and the
    // later addition are read and made through this one resource.
    Resource& tokens = *session->Project()->Resolve<IInventory>().GetResource("BossToken");
    Ui().OpenDialog<ExpeditionMapDialog>();
    // Two frames are enough for the grant and the counter but leave the introduction running, so
    // its hold on the touches can still be observed.
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    ExpeditionMapDialog& map = *Ui().GetDialog<ExpeditionMapDialog>();
    auto& counter = On<ExpeditionBossTokensWidget>(map);
    EXPECT_EQ(tokens.Amount(), 2);
    EXPECT_EQ(counter.amountText->GetText(), "2 / 2");
    EXPECT_FALSE(counter.timerHolder->ActiveSelf());
    EXPECT_FALSE(Ui().IsUiInteractable()) << "the introduction holds the touches";
    auto& checkpoints = session->Project()->Resolve<ICheckpointService>();
    ASSERT_TRUE(session->RunUntil(
        [&] { return checkpoints.IsCheckpointCompleted("FIRST_BOSS_OPEN"); }, 600, 1.0F / 60.0F));
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    EXPECT_TRUE(Ui().IsUiInteractable());

    // One token below the limit of 2 is the state in which the counter shows the time to the next
    // token.
    ASSERT_TRUE(tokens.TrySpend(1, "test"));
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    EXPECT_EQ(counter.amountText->GetText(), "1 / 2");
    EXPECT_TRUE(counter.timerHolder->ActiveSelf());
    // Two minutes and a half before the next token, the timer counts down with the frames.
    auto& clock = session->Project()->Resolve<ITimeService>();
    // Moves the clock ahead by the remaining wait less 150.5 s, so 150.5 s are left whatever the
    // wait was; with an hour to go it would jump by 3449.5 s. After one second 149.5 s remain,
    // shown as 2m 29s. The half second keeps the three readings away from the change of a full
    // second, where a small rounding error could alter the text.
    clock.SetDebugTime(clock.DebugTime() + Bosses().Tokens().GetTimeToNextTicket() -
                       engine::TimeSpan::FromSeconds(150.5));
    std::vector<std::string> shown;
    for (int second = 0; second < 3; ++second) {
        session->RunUntil([] { return false; }, 60, 1.0F / 60.0F);
        shown.push_back(counter.timerText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"2m 29s", "2m 28s", "2m 27s"}));
    // One token plus four makes 5, so an addition may go past the limit of 2. The counter shows
    // the real amount, and the timer disappears as it does at the limit.
    tokens.Add(4, "test");
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    EXPECT_EQ(counter.amountText->GetText(), "5 / 2");
    EXPECT_FALSE(counter.timerHolder->ActiveSelf());
    Stop();
}

}  // namespace
}  // namespace game
