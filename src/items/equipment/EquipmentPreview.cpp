/*
 * Fills and drives the popup for one piece of equipment, which is either a piece held in the
 * inventory or a bare configuration at a grade. Each Setup overload ends in the one taking a
 * configuration, which stores the selection, opens the dialog and draws it. From then on the
 * refund and upgrade events lead back to UpdateView, which redraws from selectedItem_,
 * selectedConfig_ and selectedQuality_. Button handlers act on selectedItem_ and do nothing while
 * it is null. Construct has to run before OnInit, because OnInit subscribes only to services that
 * are already set.
 */
#include "items/equipment/EquipmentPreview.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/GradeVisuals.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ITintedParticle.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/economy/INotEnoughMaterialsDialog.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/platform/IAnalyticsService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TextConversions.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/equipment/IEquipmentRefundFacade.h"
#include "items/equipment/RefundWidget.h"
#include "items/inventory/InventoryScreenDialogs.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/InventoryGridSlot.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/EquipmentStatValues.h"
#include "player/core/IPlayerCoreFacade.h"
#include "ui/controls/FillProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

namespace {

// The inventory resource key under which Held() looks up the player's coins.
constexpr const char* kCoinsKey = "currency_coins";
constexpr float kFloatingTextSeconds = 1.0F;

// A reference that resolves to null is skipped, so a layout without this text still works; the
// other helpers here treat null the same way.
void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* shown = ref.Get()) {
        shown->SetText(text);
    }
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

// Takes components and switches the game object that carries them. References to plain game
// objects are passed with .Get(), which picks the pointer overload above.
template <typename T>
void SetShown(const engine::Ref<T>& ref, bool shown) {
    if (T* component = ref.Get()) {
        component->gameObject()->SetActive(shown);
    }
}

// Finds the label by searching the button's children, so a button needs no separate reference to
// its text. A button without a text child keeps its look.
void SetButtonText(const engine::Ref<Button>& button, const std::string& text) {
    if (Button* shown = button.Get()) {
        if (auto* label = shown->gameObject()->GetComponentInChildren<engine::Text>()) {
            label->SetText(text);
        }
    }
}

// Held amount in the short form, red when short of the cost, then " / " and the cost.
std::string PriceText(int held, int cost) {
    // Only the held part is coloured. Holding exactly the cost counts as enough: 80 held against a
    // cost of 80 is white, 79 is red.
    return Extensions::SetColor(Extensions::ToPrettyNumber(held),
                                held < cost ? "#ff0000ff" : "#ffffffff") +
           " / " + Extensions::ToPrettyNumber(cost);
}

}  // namespace

// Ties each public reference to the name the schema knows it by. A new field needs its own entry
// here, or the schema does not know of it.
void EquipmentPreview::Describe(engine::Schema<EquipmentPreview>& s) {
    s.Field("itemNameText", &EquipmentPreview::itemNameText);
    s.Field("flavorText", &EquipmentPreview::flavorText);
    s.Field("itemQualityText", &EquipmentPreview::itemQualityText);
    s.Field("rarityText", &EquipmentPreview::rarityText);
    s.Field("labelBackground", &EquipmentPreview::labelBackground);
    s.Field("rGradeImage", &EquipmentPreview::rGradeImage);
    s.Field("glowImage", &EquipmentPreview::glowImage);
    s.Field("extraGlowImage", &EquipmentPreview::extraGlowImage);
    s.Field("statNameText", &EquipmentPreview::statNameText);
    s.Field("statValueText", &EquipmentPreview::statValueText);
    s.Field("atkIcon", &EquipmentPreview::atkIcon);
    s.Field("hpIcon", &EquipmentPreview::hpIcon);
    s.Field("levelText", &EquipmentPreview::levelText);
    s.Field("levelProgressbar", &EquipmentPreview::levelProgressbar);
    s.Field("priceHolder", &EquipmentPreview::priceHolder);
    s.Field("coinUpgradeText", &EquipmentPreview::coinUpgradeText);
    s.Field("scrapUpgradeText", &EquipmentPreview::scrapUpgradeText);
    s.Field("materialIcon", &EquipmentPreview::materialIcon);
    s.Field("equipButton", &EquipmentPreview::equipButton);
    s.Field("upgradeButton", &EquipmentPreview::upgradeButton);
    s.Field("maxUpgradeButton", &EquipmentPreview::maxUpgradeButton);
    s.Field("levelDownButton", &EquipmentPreview::levelDownButton);
    s.Field("backgroundCloseButton", &EquipmentPreview::backgroundCloseButton);
    s.Field("bonusWidget", &EquipmentPreview::bonusWidget);
    s.Field("refundWidget", &EquipmentPreview::refundWidget);
    s.Field("characterPreview", &EquipmentPreview::characterPreview);
    s.Field("pivot", &EquipmentPreview::pivot);
    s.Field("upgradeVFX", &EquipmentPreview::upgradeVFX);
    s.Field("upgradeEquipment", &EquipmentPreview::upgradeEquipment);
}

// The base class is injected first, then the instantiator supplies the arguments of Construct.
void EquipmentPreview::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &EquipmentPreview::Construct);
}

// Keeps plain pointers to the services and owns none of them, so they have to outlive the dialog.
// The pointers are null until this has run, which is what the null checks elsewhere cover.
void EquipmentPreview::Construct(IInventory& inventory, IConfigsService& configsService,
                                 ILocalizationService& localization, ISounds& sounds,
                                 IEquipmentRefundFacade& refunds, IAnalyticsService& analytics,
                                 IPlayerCoreFacade& playerCore, IEquipmentUpgrade& equipmentUpgrade,
                                 ISaveDataService& saveDataService,
                                 const InventoryScreenDialogs& screens) {
    inventory_ = &inventory;
    configsService_ = &configsService;
    localization_ = &localization;
    sounds_ = &sounds;
    refunds_ = &refunds;
    analytics_ = &analytics;
    playerCore_ = &playerCore;
    equipmentUpgrade_ = &equipmentUpgrade;
    saveDataService_ = &saveDataService;
    screens_ = &screens;
}

void EquipmentPreview::OnInit() {
    // Clearing first keeps a repeated OnInit from leaving two handlers on one button, where a
    // single click would then upgrade twice.
    subscriptions_.Clear();
    if (Button* button = equipButton.Get()) {
        // Equip or unequip is decided at the click, not at subscription, so the handler follows
        // the saved state as it changes.
        subscriptions_.Add(button->OnClick, [this] { IsEquipped() ? UnEquip() : Equip(); });
    }
    if (Button* button = upgradeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { UpgradeItem(false); });
    }
    if (Button* button = maxUpgradeButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { UpgradeItem(true); });
    }
    if (Button* button = levelDownButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] {
            // Hands the piece to the refund widget, which needs a held piece. The view is redrawn
            // later by the OnRefund subscription below, not here.
            if (RefundWidget* refund = refundWidget.Get(); refund != nullptr && selectedItem_) {
                refund->Setup(*selectedItem_, RefundTypeId::LevelDown);
            }
        });
    }
    if (Button* button = backgroundCloseButton.Get()) {
        subscriptions_.Add(button->OnClick, [this] { Close(); });
    }
    if (refunds_ != nullptr) {
        // The event carries only the refund type, not the piece, so any refund redraws the view.
        subscriptions_.Add(refunds_->OnRefund(), [this](RefundTypeId) { UpdateView(); });
    }
    if (equipmentUpgrade_ != nullptr) {
        subscriptions_.Add(equipmentUpgrade_->OnEquipmentUpgrade(), [this](Equipment& upgraded) {
            // The event is raised for whichever piece was upgraded; others than the shown one are
            // ignored.
            if (selectedItem_ != nullptr && upgraded == *selectedItem_) {
                UpdateView();
            }
        });
    }
}

// At most one of the two slot pointers is set: storing one clears the other. UpdateView redraws
// whichever is set, so a leftover pointer would refresh a slot that has nothing to do with this
// piece.
void EquipmentPreview::Setup(const Equipment& item, EquipmentSlot& targetEquipmentSlot) {
    targetEquipmentSlot_ = &targetEquipmentSlot;
    targetInventorySlot_ = nullptr;
    Setup(item);
}

void EquipmentPreview::Setup(const Equipment& item, InventoryGridSlot& targetInventorySlot) {
    targetInventorySlot_ = &targetInventorySlot;
    targetEquipmentSlot_ = nullptr;
    Setup(item);
}

void EquipmentPreview::Setup(const Equipment& item) {
    // Works on the inventory's own object rather than the argument, so that upgrades and equipping
    // act on the real piece. A piece without an ID is not looked up and counts as not held.
    Equipment* held = inventory_ != nullptr && item.ID ? inventory_->FindItem(*item.ID) : nullptr;
    const EquipmentConfig* config = held != nullptr ? held->Config() : item.Config();
    // Leaves before the selection changes and before the dialog opens. A target slot stored by the
    // calling overload stays stored.
    if (config == nullptr) {
        engine::log::Error("[EquipmentPreview] No configuration for the piece " + item.UniqueId() +
                           "; nothing shown");
        return;
    }
    selectedItem_ = held;
    if (held != nullptr) {
        // The mark comes before the slot's redraw, so the slot is drawn with the piece already
        // marked.
        inventory_->MarkEquipmentAsSeen(*held);
        if (targetInventorySlot_ != nullptr) {
            targetInventorySlot_->UpdateView();
        }
    }
    // The held piece's quality wins over the argument's, which may be an older copy.
    Setup(*config, held != nullptr ? held->Quality() : item.Quality());
}

// The common end of all Setup overloads. The selection is stored before anything is drawn, since
// the drawing methods take no piece or configuration and read these fields instead.
void EquipmentPreview::Setup(const EquipmentConfig& config, QualityGrade grade) {
    selectedConfig_ = &config;
    configId_ = config.Id;
    selectedQuality_ = grade;
    Open();
    ShowQuality();
    if (localization_ != nullptr) {
        SetText(flavorText, localization_->GetLocalizedString(config.flavorText));
    }
    // Puts the bar straight at its value. UpdateView then calls SetValue with the same fill, so a
    // newly opened dialog does not start from the previous piece's level.
    UpdateLevelProgress(true);
    UpdateView();
    if (CharacterEquipmentPreview* figure = characterPreview.Get()) {
        figure->Setup(config, pivot.Get());
    }
}

// Drops the piece and its configuration, so a later refund or upgrade event finds nothing to
// redraw. The slot pointers, configId_ and the quality stay: Setup(item) relies on the last slot,
// and the accessors still answer after closing.
void EquipmentPreview::BeforeClose() {
    Dialog::BeforeClose();
    selectedItem_ = nullptr;
    selectedConfig_ = nullptr;
}

// Redraws everything that can change while the dialog is open. It can be called at any time, since
// without a selected configuration it returns at once; events arriving after closing end here.
void EquipmentPreview::UpdateView() {
    if (selectedConfig_ == nullptr || configsService_ == nullptr) {
        return;
    }
    if (localization_ != nullptr) {
        SetText(itemNameText, localization_->GetLocalizedString(selectedConfig_->name));
    }
    UpdateLevelProgress(false);
    const UpgradeBalance& balance = configsService_->RemoteGameConfig().upgradeBalance;
    // Values of the bare configuration at the selected grade; they stand only when no held piece
    // replaces them below.
    int attack = equipment_stats::Attack(balance, *selectedConfig_, selectedQuality_);
    int health = equipment_stats::Health(balance, *selectedConfig_, selectedQuality_);
    const bool owned = selectedItem_ != nullptr;
    if (owned) {
        attack = equipment_stats::Attack(balance, *selectedItem_, QualityGrade::Default());
        health = equipment_stats::Health(balance, *selectedItem_, QualityGrade::Default());
        // Only called for an owned piece, because UpdatePrice dereferences selectedItem_ without a
        // check.
        UpdatePrice();
        if (targetEquipmentSlot_ != nullptr) {
            targetEquipmentSlot_->UpdateSlot();
        }
        if (targetInventorySlot_ != nullptr) {
            targetInventorySlot_->Refresh();
        }
        if (localization_ != nullptr) {
            SetButtonText(equipButton,
                          localization_->GetLocalizedString(IsEquipped() ? "UNEQUIP" : "EQUIP"));
        }
    }
    // UpdatePrice decides the visibility of the price for an owned piece, so it is set here only
    // when that call was skipped.
    if (!owned) {
        SetShown(priceHolder.Get(), false);
    }
    SetShown(equipButton, owned);
    SetShown(upgradeButton, owned);
    SetShown(maxUpgradeButton, owned);
    SetShown(levelDownButton, owned);
    ShowStats(attack, health);
    ShowQuality();
    if (EquipmentBonusesWidget* bonuses = bonusWidget.Get()) {
        bonuses->ShowEquipment(*selectedConfig_, selectedQuality_);
    }
}

// Dereferences configsService_ unchecked; the callers have to make sure it is set.
int EquipmentPreview::MaxLevel(QualityGrade quality) const {
    return configsService_->RemoteGameConfig().upgradeBalance.GetQualityVariables(quality).maxLevel;
}

// Without a held piece the level counts as 1. Level 5 of 20 fills 0.25 of the bar and reads
// "5/20"; a bare configuration with the same maximum fills 0.05 and reads "1/20".
void EquipmentPreview::UpdateLevelProgress(bool instant) {
    if (configsService_ == nullptr) {
        return;
    }
    const int level = selectedItem_ != nullptr ? selectedItem_->UpgradeLevel() : 1;
    const int maxLevel =
        MaxLevel(selectedItem_ != nullptr ? selectedItem_->Quality() : selectedQuality_);
    // A maximum of zero shows a full bar instead of dividing by zero. The casts matter too:
    // integer division would give 0 for any level below the maximum.
    const float fill =
        maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.0F;
    if (FillProgressBar* bar = levelProgressbar.Get()) {
        instant ? bar->DirectValue(fill) : bar->SetValue(fill);
    }
    SetText(levelText, std::to_string(level) + "/" + std::to_string(maxLevel));
}

// Needs selectedItem_, selectedConfig_ and configsService_ to be set, which UpdateView has
// checked. At the maximum level the price is hidden and both upgrade buttons read "MAX"; they stay
// clickable, and a failed try is explained by OnUpgradeFailed.
void EquipmentPreview::UpdatePrice() {
    const int level = selectedItem_->UpgradeLevel();
    const bool canUpgrade = level < MaxLevel(selectedItem_->Quality());
    SetShown(priceHolder.Get(), canUpgrade);
    if (localization_ != nullptr) {
        SetButtonText(maxUpgradeButton,
                      localization_->GetLocalizedString(canUpgrade ? "MAX_UP" : "MAX"));
        SetButtonText(upgradeButton,
                      localization_->GetLocalizedString(canUpgrade ? "UPGRADE" : "MAX"));
    }
    // The price of the next single level, for instance from 4 to 5, also when the player means to
    // use the maximum upgrade.
    const UpgradePrice cost =
        configsService_->RemoteGameConfig().upgradeBalance.GetUpgradeCosts(level, level + 1);
    const auto database = configsService_->Database();
    // The upgrade material depends on the equipment type. If none is configured, the icon keeps
    // its last sprite and the held amount counts as 0.
    const MaterialResourceConfig* material =
        database != nullptr ? database->FindMaterialConfig(selectedConfig_->Type()) : nullptr;
    if (material != nullptr) {
        ShowSprite(materialIcon.Get(), material->sprite);
    }
    SetText(coinUpgradeText, PriceText(Held(kCoinsKey), cost.coins));
    SetText(scrapUpgradeText, PriceText(material != nullptr ? Held(material->key) : 0, cost.scrap));
}

// A resource the inventory has no entry for counts as 0, so callers can compare with a cost
// without checking.
int EquipmentPreview::Held(const std::string& key) const {
    const Resource* resource = inventory_ != nullptr ? inventory_->GetResource(key) : nullptr;
    return resource != nullptr ? resource->Count() : 0;
}

// One stat is shown, and health decides which: any health above zero makes it an HP piece and its
// attack is not displayed. Attack 300 with health 0 shows the attack icon and value.
void EquipmentPreview::ShowStats(int attack, int health) {
    const bool armour = health > 0;
    SetShown(hpIcon.Get(), armour);
    SetShown(atkIcon.Get(), !armour);
    SetText(statNameText, armour ? "HP" : "ATK");
    SetText(statValueText, "+" + Extensions::ToPrettyNumber(armour ? health : attack, 10000));
}

void EquipmentPreview::ShowQuality() {
    // Set before the early return, so this mark follows the grade even when no visuals are found
    // for it. The other elements then keep their previous look.
    SetShown(rGradeImage.Get(), selectedQuality_.IsRGrade());
    const GradeVisuals* visuals = GradeVisualsOf(selectedQuality_);
    if (visuals == nullptr) {
        return;
    }
    for (engine::Image* glow : {glowImage.Get(), extraGlowImage.Get()}) {
        if (glow != nullptr) {
            glow->SetColor(visuals->color);
        }
    }
    ShowSprite(labelBackground.Get(), visuals->previewLabelSprite);
    if (engine::Text* quality = itemQualityText.Get()) {
        engine::Color color = visuals->textColor;
        // Forces the text opaque whatever alpha the configured colour has; the copy leaves the
        // shared configuration untouched.
        color.a = 1.0F;
        quality->SetText(visuals->GetName());
        quality->SetColor(color);
    }
    if (localization_ != nullptr) {
        SetText(rarityText, visuals->GetColorGrade(*localization_));
    }
}

// Reads the saved record at each call rather than keeping a flag, so the answer follows changes
// made elsewhere. Without a record or a held piece it is false.
bool EquipmentPreview::IsEquipped() const {
    const auto record =
        saveDataService_ != nullptr ? saveDataService_->LoadData<InventorySaveData>() : nullptr;
    return selectedItem_ != nullptr && record != nullptr &&
           record->playerEquipmentData.IsItemEquipped(selectedItem_);
}

void EquipmentPreview::Equip() {
    if (selectedItem_ == nullptr || playerCore_ == nullptr) {
        return;
    }
    playerCore_->Equipment().Equip(*selectedItem_);
    // Closing clears selectedItem_, so it has to come after the piece has been passed on.
    Close();
}

void EquipmentPreview::UnEquip() {
    if (selectedItem_ == nullptr || playerCore_ == nullptr) {
        return;
    }
    // Unequipping is refused in combat, with a warning over the button and the dialog left open.
    // When there is no current combat state, it goes ahead.
    if (const IPlayerCombatState* combat = IPlayerCombatState::Current();
        combat != nullptr && combat->InCombat()) {
        ShowFloating(equipButton.Get(), "UNEQUIP_WARNING");
        return;
    }
    playerCore_->Equipment().UnEquip(*selectedItem_);
    Close();
}

// On success this reports to analytics and plays the effects only. The new level and price are
// drawn by the OnEquipmentUpgrade subscription made in OnInit.
void EquipmentPreview::UpgradeItem(bool maxUpgrade) {
    if (selectedItem_ == nullptr || equipmentUpgrade_ == nullptr) {
        return;
    }
    UpgradeResult result = UpgradeResult::Error;
    if (equipmentUpgrade_->TryUpgrade(*selectedItem_, maxUpgrade, result)) {
        if (analytics_ != nullptr) {
            analytics_->SendPlayerStateChanged();
        }
        PlayUpgradeAnimation();
        return;
    }
    OnUpgradeFailed(result, maxUpgrade ? maxUpgradeButton.Get() : upgradeButton.Get(), maxUpgrade);
}

void EquipmentPreview::OnUpgradeFailed(UpgradeResult result, Button* pressed, bool maxUpgrade) {
    // Only a single-level upgrade that lacks resources opens the materials dialog. A maximum
    // upgrade that lacks them gets the short floating message instead.
    if (result != UpgradeResult::NotEnoughResources || maxUpgrade) {
        ShowFloating(pressed, result == UpgradeResult::NotEnoughResources ? "NOT_ENOUGH_RESOURCES"
                                                                          : "MAX_LEVEL_REACHED");
        return;
    }
    // Nobody waits for the task, so it has to handle its own failures and the loss of this dialog.
    OpenNotEnoughMaterials().Forget();
}

void EquipmentPreview::ShowFloating(Button* at, const std::string& key) {
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    if (info == nullptr) {
        engine::log::Warning("[EquipmentPreview] No InformationalDialog to show " + key);
        return;
    }
    // The message appears at the pressed button, or at the origin if there is none.
    const engine::Vector3 position =
        at != nullptr ? at->transform()->Position() : engine::Vector3::zero;
    info->ShowLocalized(position, key, kFloatingTextSeconds);
}

// The materials dialog may still have to be made from its template.
engine::Task<void> EquipmentPreview::OpenNotEnoughMaterials() {
    IUIManager* ui = GetUIManager();
    if (ui == nullptr || screens_ == nullptr || selectedItem_ == nullptr) {
        co_return;
    }
    // A copy, not a reference: the player may close this dialog during the wait below, and
    // BeforeClose then clears selectedItem_. The slots, costs and held amounts are taken before
    // the wait for the same reason.
    const Equipment item = *selectedItem_;
    EquipmentSlot* equipmentSlot = targetEquipmentSlot_;
    InventoryGridSlot* inventorySlot = targetInventorySlot_;
    const int level = item.UpgradeLevel();
    const UpgradePrice cost =
        configsService_->RemoteGameConfig().upgradeBalance.GetUpgradeCosts(level, level + 1);
    const auto database = configsService_->Database();
    const MaterialResourceConfig* material =
        database != nullptr && item.Config() != nullptr
            ? database->FindMaterialConfig(item.Config()->Type())
            : nullptr;
    const int coins = Held(kCoinsKey);
    const int scrap = material != nullptr ? Held(material->key) : 0;
    // Watches this dialog's lifetime, since it can be destroyed while the other one is being made.
    const auto alive = Watch();
    Dialog* dialog = co_await ui->GetDialogAsync(screens_->notEnoughMaterials, {});
    // Has to come before any use of a member, as the code below reads materialIcon and calls
    // Close().
    if (alive.Expired()) {
        co_return;
    }
    // The manager returns a general dialog; this also covers a null result, because dynamic_cast
    // of null gives null.
    auto* materials = dynamic_cast<INotEnoughMaterialsDialog*>(dialog);
    if (materials == nullptr) {
        engine::log::Error("[EquipmentPreview] No not-enough-materials dialog to open");
        co_return;
    }
    engine::Image* icon = materialIcon.Get();
    materials->Setup(coins, cost.coins, icon != nullptr ? icon->GetSprite() : nullptr, scrap,
                     cost.scrap, item, equipmentSlot, inventorySlot);
    // Opened once it is filled, and this dialog closes last, so a failure above leaves the preview
    // on screen.
    dialog->Open();
    Close();
}

// Each step of the lookup may be missing, and the result is then null; callers either keep the old
// look or fall back to white.
const GradeVisuals* EquipmentPreview::GradeVisualsOf(QualityGrade grade) const {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    return decoration != nullptr ? decoration->GetGradeVisuals(grade) : nullptr;
}

void EquipmentPreview::PlayUpgradeAnimation() {
    if (CharacterEquipmentPreview* figure = characterPreview.Get()) {
        figure->Upgrade();
    }
    if (ITintedParticle* vfx = upgradeVFX.Get()) {
        const GradeVisuals* visuals =
            selectedItem_ != nullptr ? GradeVisualsOf(selectedItem_->Quality()) : nullptr;
        // The particles take the colour of the piece's grade, or white when it has no visuals.
        vfx->Play(visuals != nullptr ? visuals->color : engine::Color::white);
    }
    if (sounds_ != nullptr && !upgradeEquipment.empty()) {
        sounds_->Play2D(upgradeEquipment);
    }
    if (engine::Text* value = statValueText.Get()) {
        engine::Transform& stat = *value->transform();
        // Ends a punch still running from a quick earlier upgrade. Without this and the scale
        // reset below, the next one could start from an enlarged text and leave it at the wrong
        // size.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&stat));
        stat.SetLocalScale(engine::Vector3::one);
        engine::DoPunchScale(stat, engine::Vector3::one * kStatPunch, kStatPunchSeconds,
                             kStatPunchVibrato, kStatPunchElasticity)
            .SetEase(engine::Ease::OutQuart)
            .SetUpdate(true)
            .SetLink(stat.Watch());
    }
}

}  // namespace game
