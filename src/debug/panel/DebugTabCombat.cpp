/*
 * Gives testers combat controls: enemy level and mass kill, god mode, chosen or best gear, and
 * loot dropped in front of the player. Injection stores the services and puts off Setup until the
 * scene is ready; Setup runs once, links controls to handlers and brings the item sliders to a
 * matching start. The quality slider drives the range of the grade slider, and both drive the
 * range of the level slider, so their update methods call each other in that order. Item, coin and
 * scrap drops run as tasks that are started and let go, so those spread over time watch the tab's
 * lifetime.
 */
#include "debug/panel/DebugTabCombat.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>
#include <exception>
#include <string>

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "config/IConfigsService.h"
#include "config/IRemoteGameConfigSource.h"
#include "config/balance/UpgradeBalance.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/QualityNames.h"
#include "config/records/ResourceConfigs.h"
#include "debug/panel/DebugGate.h"
#include "debug/panel/DebugShootingManager.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/combat/DamageArgs.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/Async.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/Helper.h"
#include "foundation/utils/NumberText.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"

namespace game::debugpanel {

namespace {

constexpr engine::Color kCombatOn{0.0F, 1.0F, 0.0F, 1.0F};
constexpr engine::Color kCombatOff{1.0F, 0.0F, 0.0F, 1.0F};
constexpr const char* kCoinsKey = "currency_coins";
constexpr float kCoinLift = 0.5F;
constexpr float kDropLift = 1.0F;
constexpr float kObjectAhead = 3.0F;
constexpr float kUpForce = 10.0F;
constexpr float kCoinFly = 0.5F;
constexpr float kCoinPickupAfter = 4.0F;

std::string Replace(std::string text, char from, char to) {
    for (char& c : text) {
        if (c == from) {
            c = to;
        }
    }
    return text;
}

// Ignores case. The cast to unsigned char is needed because std::tolower is undefined for negative
// values other than EOF, which a plain char can hold.
bool ContainsEpic(std::string_view name) {
    std::string lower(name);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower.find("epic") != std::string::npos;
}

// The slider's label: the first text of the slider's row.
engine::Text* RowLabel(engine::Slider* slider) {
    engine::Transform* row = slider != nullptr ? slider->transform()->Parent() : nullptr;
    return row != nullptr ? row->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The slider's parent, which holds its label as well, so hiding it hides both. Null for a missing
// slider or one without a parent.
engine::GameObject* Row(engine::Slider* slider) {
    engine::Transform* row = slider != nullptr ? slider->transform()->Parent() : nullptr;
    return row != nullptr ? row->gameObject() : nullptr;
}

// Between 0.5 and 1.5 along forward, a fixed 10 up, and up to `sideways` either way along the
// world's x axis, whichever way the player faces. Facing (0, 0, 1) with ahead 1 and side 2 the
// force is (-2, 10, 1).
engine::Vector3 ThrowForce(const engine::Vector3& forward, float sideways) {
    const float ahead = engine::Random::Range(0.5F, 1.5F);
    const float side = engine::Random::Range(-sideways, sideways);
    return forward * ahead + engine::Vector3(0.0F, kUpForce, 0.0F) +
           engine::Vector3(-1.0F, 0.0F, 0.0F) * side;
}

}  // namespace

void DebugTabCombat::Describe(engine::Schema<DebugTabCombat>& s) {
    s.Base<DebugTab>();
    s.Field("equipBestGearButton", &DebugTabCombat::equipBestGearButton);
    s.Field("addRandomItemsButton", &DebugTabCombat::addRandomItemsButton);
    s.Field("teleportToCombatZoneButton", &DebugTabCombat::teleportToCombatZoneButton);
    s.Field("enemyLevelSlider", &DebugTabCombat::enemyLevelSlider);
    s.Field("enemyLevelText", &DebugTabCombat::enemyLevelText);
    s.Field("killAllEnemies", &DebugTabCombat::killAllEnemies);
    s.Field("playerGodMode", &DebugTabCombat::playerGodMode);
    s.Field("itemQualitySlider", &DebugTabCombat::itemQualitySlider);
    s.Field("itemGradeSlider", &DebugTabCombat::itemGradeSlider);
    s.Field("itemLevelSlider", &DebugTabCombat::itemLevelSlider);
    s.Field("cleanInventoryButton", &DebugTabCombat::cleanInventoryButton);
    s.Field("spawnCoinsButton", &DebugTabCombat::spawnCoinsButton);
    s.Field("spawnEquipmentButton", &DebugTabCombat::spawnEquipmentButton);
    s.Field("spawnScrapButton", &DebugTabCombat::spawnScrapButton);
    s.Field("cpSlider", &DebugTabCombat::cpSlider);
    s.Field("addCpButton", &DebugTabCombat::addCpButton);
    s.Field("cpAmountText", &DebugTabCombat::cpAmountText);
}

// Full piles first, then one for the remainder, so the piles add up to the amount. Were a pile 10
// coins, 25 would give 10, 10, 5 and 20 would give 10, 10 with no empty pile at the end.
std::vector<int> DebugTabCombat::CoinPiles(int amount) {
    // The lower bound of 0 matters because a negative count cast to size_t would ask for an
    // enormous vector.
    std::vector<int> piles(static_cast<std::size_t>(std::max(amount, 0) / kCoinPile), kCoinPile);
    if (amount > 0 && amount % kCoinPile > 0) {
        piles.push_back(amount % kCoinPile);
    }
    return piles;
}

int DebugTabCombat::CpTarget(float value) {
    // nearbyint rounds halves to even under the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<double>(value) * 100.0));
}

// The cpPerHp share comes off before the split, and integer division drops the fraction. Were
// there 8 items, a target of 1000 with cpPerHp 100 would give 900 / 8 = 112 each. A target below
// cpPerHp gives zero or a negative number.
int DebugTabCombat::PerItemTarget(int cpTarget, int cpPerHp) {
    return (cpTarget - cpPerHp) / kItemsPerTarget;
}

// The highest position of the grade slider, or nothing for a quality without grades. The test
// compares enum positions, so reordering ItemQuality changes which qualities have grades.
std::optional<int> DebugTabCombat::GradeRangeMax(ItemQuality quality) {
    const int q = static_cast<int>(quality);
    if (q < static_cast<int>(ItemQuality::Powerful) ||
        q > static_cast<int>(ItemQuality::R_Grade_Epic)) {
        return std::nullopt;
    }
    // Positions start at 0, so 3 means four grades and 2 means three. The choice rests on the
    // enumerator's name: R_Grade_Epic gives 3, and renaming it would change the range.
    return ContainsEpic(EnumName(quality).value_or("")) ? 3 : 2;
}

// R_Grade_Epic reads as "Item quality: R Grade Epic"; a value without a name leaves the part after
// the colon blank.
std::string DebugTabCombat::QualityLabel(ItemQuality quality) {
    return "Item quality: " + Replace(std::string(EnumName(quality).value_or("")), '_', ' ');
}

// The prefix is cut and put back with a space: GradeI becomes "I" and then "Grade I". A name that
// doesn't begin with "Grade" is kept whole.
std::string DebugTabCombat::GradeLabel(Grade grade) {
    std::string name(EnumName(grade).value_or(""));
    if (name.rfind("Grade", 0) == 0) {
        name.erase(0, 5);
    }
    return "Grade " + name;
}

void DebugTabCombat::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabCombat::ConstructDebugTabCombat);
}

void DebugTabCombat::ConstructDebugTabCombat(IInventory& inventoryService,
                                             IEquipmentFactory& equipmentFactory,
                                             IConfigsService& configsService,
                                             IRemoteGameConfigSource& remoteConfig,
                                             IEnemyFacade& enemyFacade, IItemsFactory& itemsFactory,
                                             IPlayerCoreFacade& playerCore) {
    inventory_ = &inventoryService;
    equipmentFactory_ = &equipmentFactory;
    configs_ = &configsService;
    remoteConfig_ = &remoteConfig;
    enemies_ = &enemyFacade;
    itemsFactory_ = &itemsFactory;
    playerCore_ = &playerCore;
    // The callback may run after the tab is gone, so it holds a Ref and looks the tab up again
    // instead of capturing this.
    const engine::Ref<DebugTabCombat> self(this);
    Scene::Ready([self] {
        if (DebugTabCombat* tab = self.Get()) {
            tab->Setup();
        }
    });
}

bool DebugTabCombat::Enabled() const {
    return remoteConfig_ != nullptr && DebugEnabled(*remoteConfig_);
}

// An unset button is passed over, so a template may leave controls out. The subscription is kept
// in subscriptions_, which ties the handler to this tab.
void DebugTabCombat::On(const engine::Ref<Button>& button, std::function<void()> handler) {
    if (Button* control = button.Get()) {
        subscriptions_.emplace_back(control->OnClick, std::move(handler));
    }
}

void DebugTabCombat::OnSlider(const engine::Ref<engine::Slider>& slider,
                              std::function<void(float)> handler) {
    if (engine::Slider* control = slider.Get()) {
        subscriptions_.emplace_back(control->OnValueChanged, std::move(handler));
    }
}

void DebugTabCombat::Setup() {
    if (setUp_) {
        return;
    }
    // Set before the player check, so a tab that found no player stays off and a later call won't
    // try again.
    setUp_ = true;
    if (PlayerBehaviour::Instance() == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    SetupSaveableButtons();
    // A composed panel cannot link a scene object: the range is the scene's own.
    shootingManager_ =
        engine::Ref<DebugShootingManager>(GetWorld().FindObjectOfType<DebugShootingManager>());
    if (Button* teleport = teleportToCombatZoneButton.Get()) {
        // With no range in the scene the button is hidden. The handler still looks the range up at
        // each click, as it may be gone by then.
        teleport->gameObject()->SetActive(static_cast<bool>(shootingManager_));
        On(teleportToCombatZoneButton, [this] {
            if (DebugShootingManager* range = shootingManager_.Get()) {
                range->SpawnPlayer();
            }
        });
    }
    if (engine::Slider* slider = enemyLevelSlider.Get()) {
        // Without notice, since showing the current level must not set it again.
        slider->SetValueWithoutNotify(static_cast<float>(enemies_->GlobalLevel()));
    }
    if (engine::Text* text = enemyLevelText.Get()) {
        text->SetText("Enemy level: " + std::to_string(enemies_->GlobalLevel()));
    }
    OnSlider(enemyLevelSlider, [this](float value) { SetEnemyLevel(value); });
    OnSlider(cpSlider, [this](float value) { CpSliderValueChanged(value); });
    On(addCpButton, [this] { OnAddCpButtonClicked(); });
    On(killAllEnemies, [this] { KillAllEnemies(); });
    // Must come before UpdateItemQualitySlider below: while this pointer is null MaxLevel answers
    // 1, and the level slider would get the range 1 to 1.
    upgradeBalance_ = &configs_->RemoteGameConfig().upgradeBalance;
    if (engine::Slider* quality = itemQualitySlider.Get()) {
        // The slider's position is cast straight to ItemQuality, so this range holds as long as
        // the enum's values run from 0 without gaps; ten values would give 0 to 9.
        quality->SetRange(0.0F, static_cast<float>(EnumValues<ItemQuality>().size() - 1));
    }
    OnSlider(itemQualitySlider, [this](float value) { UpdateItemQualitySlider(value); });
    OnSlider(itemGradeSlider, [this](float value) { UpdateItemGradeSlider(value); });
    OnSlider(itemLevelSlider, [this](float value) { UpdateItemLevelSlider(value); });
    // Brings the three item sliders and their labels to quality 0 and level 1, with matching
    // ranges, before a tester touches them.
    UpdateItemQualitySlider(0.0F);
    On(cleanInventoryButton, [this] { CleanInventory(); });
    On(spawnCoinsButton, [this] {
        // The tab may be gone when the delay ends, hence the Ref. The drop point is worked out
        // then too, from where the player stands at that moment.
        Async::Delay(kCoinDelaySeconds, [self = engine::Ref<DebugTabCombat>(this)] {
            if (DebugTabCombat* tab = self.Get()) {
                tab->DropCurrencyLoot();
            }
        });
    });
    On(spawnEquipmentButton, [this] { DropItemLoot(); });
    On(spawnScrapButton, [this] { DropMaterialLoot(); });
    On(addRandomItemsButton, [this] { AddItems(); });
    On(equipBestGearButton, [this] { EquipBestGear(); });
    gameObject()->SetActive(true);
}

void DebugTabCombat::SetupSaveableButtons() {
    On(playerGodMode, [this] {
        // The click asks for the opposite of the player's present state, not of the stored one.
        // Being the tester's choice, it is also saved.
        const PlayerBehaviour* player = PlayerBehaviour::Instance();
        TogglePlayerGodMode(player != nullptr && !player->Invincible(), true);
    });
    // Colours the button from the player's present state, because the stored switch may be applied
    // much later.
    ColourGodMode();
    // The routine's wait reads this tab's members, so it is started with the tab's own watch.
    engine::RoutineRunner::Current().Start(ApplyStoredGodMode(), Watch());
}

// The stored switch applies only where debugging is on, once the maker's values say so: an
// edited save alone gives nothing.
engine::Routine DebugTabCombat::ApplyStoredGodMode() {
    co_yield engine::WaitUntil([this] { return Enabled(); });
    // Loaded after the wait, not before: a click made meanwhile has already saved its value, and
    // an earlier copy would undo it.
    const auto record = SaveDataService()->LoadData<DebugSaveData>();
    // The value comes from the save, so it isn't written back.
    TogglePlayerGodMode(record->playerGodMode, false);
    godModeApplied_ = true;
}

void DebugTabCombat::TogglePlayerGodMode(bool value, bool saveData) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // Without a player nothing is saved either, so the record can't say on when no switch took
    // place.
    if (player == nullptr) {
        return;
    }
    player->ToggleIndestructible(value);
    ColourGodMode();
    if (saveData) {
        // The record is loaded and one field changed, so the other debug settings in it survive
        // the save.
        auto record = SaveDataService()->LoadData<DebugSaveData>();
        record->playerGodMode = value;
        SaveDataService()->SaveData(record);
    }
}

// Asks the player instead of taking the requested value, so the colour shows the state that really
// holds.
void DebugTabCombat::ColourGodMode() {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    Button* button = playerGodMode.Get();
    auto* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
    if (player != nullptr && image != nullptr) {
        image->SetColor(player->Invincible() ? kCombatOn : kCombatOff);
    }
}

void DebugTabCombat::SetEnemyLevel(float value) {
    enemies_->SetEnemyLevel(static_cast<int>(value));
    if (engine::Text* text = enemyLevelText.Get()) {
        // The level is read back from the facade, so the label shows what was accepted. The cast
        // above drops fractions: 7.9 asks for level 7.
        text->SetText("Enemy level: " + std::to_string(enemies_->GlobalLevel()));
    }
}

// Backwards, reading the list again at each step: dying enemies leave it.
void DebugTabCombat::KillAllEnemies() {
    const auto& enemies = enemies_->Registry().Enemies();
    for (int i = static_cast<int>(enemies.size()) - 1; i >= 0; --i) {
        // One death may take several enemies off the list. With five enemies, if the hit at index
        // 4 leaves two, indices 3 and 2 are skipped and the loop goes on at 1.
        if (i >= static_cast<int>(enemies.size())) {
            continue;
        }
        ActorEnemy* enemy = enemies[static_cast<std::size_t>(i)].Get();
        if (enemy == nullptr || enemy->Health() == nullptr) {
            continue;
        }
        // The damage equals the health the enemy has left, and it goes through the ordinary damage
        // call instead of removing the enemy directly.
        enemy->Health()->TakeDamage(DamageArgs(
            enemy->CurrentHealth(), nullptr, enemy->Damageable(), 0.0F, 0.0F, engine::Vector3::zero,
            nullptr, DamageType::Bullet, false, DamageSoundType::Default));
    }
}

void DebugTabCombat::CpSliderValueChanged(float value) {
    // Kept for OnAddCpButtonClicked, so the button adds for the same number its label shows.
    cpTarget_ = CpTarget(value);
    if (engine::Text* text = cpAmountText.Get()) {
        text->SetText("ADD '" + Extensions::ToPrettyNumber(cpTarget_) + "' CP");
    }
}

// The player's plugin tells what is worn, while the change itself goes through the equipment
// service. Without a player or that plugin nothing happens, and the callers carry on.
void DebugTabCombat::TakeOffEverything() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    PlayerEquipment* worn = player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr;
    if (worn == nullptr) {
        return;
    }
    for (Equipment* item : worn->GatherAllEquippedItems()) {
        if (item != nullptr) {
            playerCore_->Equipment().UnEquip(*item);
        }
    }
}

void DebugTabCombat::OnAddCpButtonClicked() {
    // Slots are emptied first, because an added piece is worn only where its slot is free;
    // otherwise the old gear would stay on.
    TakeOffEverything();
    const int perItem =
        PerItemTarget(cpTarget_, configs_->RemoteGameConfig().combatBalance.cpPerHp);
    for (const auto& config : configs_->Database()->equipment) {
        if (config.Get() == nullptr) {
            continue;
        }
        // The target is the same for each database entry. The factory may return no piece, and
        // that entry is then left out.
        if (auto item = equipmentFactory_->CreateEquipmentByTargetCP(config.Get()->Id, perItem)) {
            inventory_->AddItem(std::move(*item), kSource);
        }
    }
}

// Before Setup has stored the balance the answer is 1, the lowest level the level slider offers.
int DebugTabCombat::MaxLevel(QualityGrade quality) const {
    return upgradeBalance_ != nullptr ? upgradeBalance_->GetQualityVariables(quality).maxLevel : 1;
}

// A missing slider counts as position 0. Positions are cast to the enums directly, so they must
// match the enums' values.
QualityGrade DebugTabCombat::ChosenQuality() const {
    const engine::Slider* quality = itemQualitySlider.Get();
    const engine::Slider* grade = itemGradeSlider.Get();
    return {static_cast<ItemQuality>(quality != nullptr ? static_cast<int>(quality->Value()) : 0),
            static_cast<Grade>(grade != nullptr ? static_cast<int>(grade->Value()) : 0)};
}

// Makes one piece per database entry at the chosen quality, grade and level. Unlike
// OnAddCpButtonClicked and EquipBestGear it takes nothing off first, so worn gear stays on.
void DebugTabCombat::AddItems() {
    const QualityGrade quality = ChosenQuality();
    const engine::Slider* level = itemLevelSlider.Get();
    const int upgradeLevel = level != nullptr ? static_cast<int>(level->Value()) : 1;
    for (const auto& config : configs_->Database()->equipment) {
        if (config.Get() == nullptr) {
            continue;
        }
        if (auto item =
                equipmentFactory_->CreateEquipment(config.Get()->Id, quality, upgradeLevel, {})) {
            inventory_->AddItem(std::move(*item), kSource);
        }
    }
}

// The equipment service wears an added piece whose slot is empty: the first of each kind.
void DebugTabCombat::EquipBestGear() {
    const QualityGrade best{ItemQuality::R_Grade_Legendary, Grade::GradeI};
    // The level limit depends on both quality and grade, so it is asked for this exact pair, not
    // read from the sliders.
    const int level = MaxLevel(best);
    TakeOffEverything();
    for (const auto& config : configs_->Database()->equipment) {
        if (config.Get() == nullptr) {
            continue;
        }
        if (auto item = equipmentFactory_->CreateEquipment(config.Get()->Id, best, level, {})) {
            inventory_->AddItem(std::move(*item), kSource);
        }
    }
}

// Worn pieces come off first: a worn id must never name a piece the list lost.
void DebugTabCombat::CleanInventory() {
    TakeOffEverything();
    inventory_->Items().clear();
}

void DebugTabCombat::UpdateItemQualitySlider(float value) {
    engine::Slider* slider = itemQualitySlider.Get();
    if (slider != nullptr) {
        // Without notice, because this method is itself the slider's change handler. The value
        // must be in the slider before UpdateItemGradeSlider runs below, which reads the quality
        // back from it; Setup's direct call depends on that.
        slider->SetValueWithoutNotify(value);
    }
    const auto quality = static_cast<ItemQuality>(static_cast<int>(value));
    if (engine::Text* label = RowLabel(slider)) {
        label->SetText(QualityLabel(quality));
    }
    engine::Slider* grade = itemGradeSlider.Get();
    // A quality with grades gets its range, a visible row and grade position 0; one without grades
    // has the whole row hidden.
    if (const std::optional<int> top = GradeRangeMax(quality)) {
        if (grade != nullptr) {
            grade->SetRange(0.0F, static_cast<float>(*top));
        }
        if (engine::GameObject* row = Row(grade)) {
            row->SetActive(true);
        }
        UpdateItemGradeSlider(0.0F);
    } else if (engine::GameObject* row = Row(grade)) {
        row->SetActive(false);
    }
    if (engine::Slider* level = itemLevelSlider.Get()) {
        level->SetRange(1.0F, static_cast<float>(MaxLevel({quality, Grade::GradeI})));
    }
    // Back to level 1, since the old level may lie above the new quality's limit.
    UpdateItemLevelSlider(1.0F);
}

void DebugTabCombat::UpdateItemGradeSlider(float value) {
    engine::Slider* slider = itemGradeSlider.Get();
    if (slider != nullptr) {
        slider->SetValueWithoutNotify(value);
    }
    const auto grade = static_cast<Grade>(static_cast<int>(value));
    if (engine::Text* label = RowLabel(slider)) {
        label->SetText(GradeLabel(grade));
    }
    const engine::Slider* quality = itemQualitySlider.Get();
    const auto chosen =
        static_cast<ItemQuality>(quality != nullptr ? static_cast<int>(quality->Value()) : 0);
    if (engine::Slider* level = itemLevelSlider.Get()) {
        // Only the upper end follows the grade. The lower end is passed back unchanged, because
        // SetRange takes both.
        level->SetRange(level->MinValue(), static_cast<float>(MaxLevel({chosen, grade})));
    }
}

void DebugTabCombat::UpdateItemLevelSlider(float value) {
    engine::Slider* slider = itemLevelSlider.Get();
    if (slider != nullptr) {
        slider->SetValueWithoutNotify(value);
    }
    if (engine::Text* label = RowLabel(slider)) {
        label->SetText("Item level  " + std::to_string(static_cast<int>(value)));
    }
}

// A point 3 units ahead of the player: from (1, 0, 2) facing (0, 0, 1) it is (1, 0, 5). Without a
// player it is the world's origin; callers add their own lift.
engine::Vector3 DebugTabCombat::GetObjectSpawnLocation() const {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (player == nullptr) {
        return engine::Vector3::zero;
    }
    const engine::Transform& at = *player->transform();
    return at.Position() + at.Forward() * kObjectAhead;
}

// Strictly less: among equal amounts the first in database order wins.
const MaterialResourceConfig* DebugTabCombat::ChooseMaterialToDrop() const {
    const std::vector<const MaterialResourceConfig*> all =
        configs_->Database()->GetAllScrapResources();
    // Needed before the random pick below, which would otherwise index an empty list.
    if (all.empty()) {
        return nullptr;
    }
    const MaterialResourceConfig* least = nullptr;
    int leastAmount = 0;
    for (const MaterialResourceConfig* material : all) {
        const Resource* held = inventory_->GetResource(material->key);
        // A material the inventory has no entry for counts as 0, so it ranks among the scarcest.
        // With amounts 5, 2 and 2 the second is chosen.
        const int amount = held != nullptr ? held->Amount() : 0;
        if (least == nullptr || amount < leastAmount) {
            least = material;
            leastAmount = amount;
        }
    }
    // The configured chance decides whether the scarcest is forced. Otherwise the pick is random
    // over the whole list, which may still land on the scarcest.
    if (Helper::RollChance(configs_->RemoteGameConfig().chanceToPrioritiseLowestScrap)) {
        return least;
    }
    return all[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(all.size())))];
}

void DebugTabCombat::DropCurrencyLoot(std::optional<int> amount) {
    // The argument of value_or is evaluated even when an amount is given, so a random number is
    // drawn either way.
    const int coins = amount.value_or(engine::Random::RangeInclusive(kMinCoins, kMaxCoins));
    const engine::Vector3 point = GetObjectSpawnLocation() + engine::Vector3(0.0F, kCoinLift, 0.0F);
    // The piles share one point and have no throw force. An amount of zero or less gives no piles
    // and so no drop.
    for (const int pile : CoinPiles(coins)) {
        ResourceLootDropRequest request;
        request.position = point;
        request.resourceKey = kCoinsKey;
        request.source = kSource;
        request.dropForce = engine::Vector3::zero;
        request.amount = pile;
        request.flyDuration = kCoinFly;
        request.pickupAfterTime = kCoinPickupAfter;
        request.shadow = true;
        itemsFactory_->CreateResourceLootDrop(request).Forget();
    }
}

void DebugTabCombat::DropItemLoot() {
    DropItemsRoutine(Watch()).Forget();
}

void DebugTabCombat::DropMaterialLoot() {
    DropScrapRoutine(Watch()).Forget();
}

// A failure ends the routine; what it dropped stays.
engine::Task<void> DebugTabCombat::DropItemsRoutine(engine::LifetimeWatch alive) {
    try {
        for (int drop = 0; drop < kEquipmentDrops; ++drop) {
            // Looked up again on each pass, because the player may have gone during the waits.
            PlayerBehaviour* player = PlayerBehaviour::Instance();
            const auto& all = configs_->Database()->equipment;
            if (player == nullptr || all.empty()) {
                co_return;
            }
            const engine::Vector3 position =
                GetObjectSpawnLocation() + engine::Vector3(0.0F, kDropLift, 0.0F);
            const engine::Vector3 force = ThrowForce(player->transform()->Forward(), 3.0F);
            // A pick from the whole database, kept as the fallback. It is replaced below when the
            // player's plugin names preferred types and the database has a piece of the type
            // drawn.
            const EquipmentConfig* config = all[static_cast<std::size_t>(engine::Random::Range(
                                                    0, static_cast<int>(all.size())))]
                                                .Get();
            const PlayerEquipment* worn = player->GetPlugin<PlayerEquipment>();
            const std::vector<ItemType> missing =
                worn != nullptr ? worn->GetPriorityEquipmentTypeToDrop() : std::vector<ItemType>{};
            if (!missing.empty()) {
                const ItemType type = missing[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(missing.size())))];
                const auto ofType = configs_->Database()->FindEquipmentsOfType(type);
                if (!ofType.empty()) {
                    config = ofType[static_cast<std::size_t>(
                        engine::Random::Range(0, static_cast<int>(ofType.size())))];
                }
            }
            // An empty database entry costs this pass its drop, but the pause still follows and
            // the pass still counts.
            if (config != nullptr) {
                co_await itemsFactory_->CreateEquipmentLootDrop(position, *config, kSource, force);
            }
            co_await engine::Delay(kDropSpacingSeconds);
            // Checked after the waits and before the next pass, which reads configs_ and would
            // otherwise touch a tab that is gone.
            if (alive.Expired()) {
                co_return;
            }
        }
    } catch (const std::exception& error) {
        engine::log::Error(std::string("DebugTabCombat: the equipment drops ended: ") +
                           error.what());
    }
}

engine::Task<void> DebugTabCombat::DropScrapRoutine(engine::LifetimeWatch alive) {
    try {
        for (int drop = 0; drop < kScrapDrops; ++drop) {
            PlayerBehaviour* player = PlayerBehaviour::Instance();
            if (player == nullptr) {
                co_return;
            }
            const engine::Vector3 force = ThrowForce(player->transform()->Forward(), 2.0F);
            const engine::Vector3 position =
                GetObjectSpawnLocation() + engine::Vector3(0.0F, kDropLift, 0.0F);
            // Chosen anew on each pass, so scrap picked up between drops can change which material
            // is the scarcest. With no materials in the database the pass just waits.
            if (const MaterialResourceConfig* material = ChooseMaterialToDrop()) {
                co_await itemsFactory_->CreateEquipmentLootDrop(position, *material, kSource, 1,
                                                                force);
            }
            co_await engine::Delay(kDropSpacingSeconds);
            if (alive.Expired()) {
                co_return;
            }
        }
    } catch (const std::exception& error) {
        engine::log::Error(std::string("DebugTabCombat: the scrap drops ended: ") + error.what());
    }
}

}  // namespace game::debugpanel

#endif
