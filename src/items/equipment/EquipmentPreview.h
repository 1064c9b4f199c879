/*
 * Declares the equipment popup: its scene references, the services it is given and the selection
 * it shows. Callers use one of the Setup overloads, which open the dialog themselves, and may read
 * back what is shown through the accessors. Equip, UnEquip and UpgradeItem act on the held piece
 * and have no effect when none is selected. Pointers to services, slots and the piece are
 * borrowed, not owned.
 */
#pragma once

#include <string>

#include "config/balance/QualityGrade.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class CharacterEquipmentPreview;
class EquipmentBonusesWidget;
class EquipmentConfig;
class EquipmentSlot;
class FillProgressBar;
class GradeVisuals;
class IAnalyticsService;
class IConfigsService;
class IEquipmentRefundFacade;
class IEquipmentUpgrade;
class IInventory;
class ILocalizationService;
class InventoryGridSlot;
class IPlayerCoreFacade;
class ISaveDataService;
class ISounds;
class ITintedParticle;
class RefundWidget;
struct Equipment;
struct InventoryScreenDialogs;
// Declared with its underlying type so that it can be passed by value here; the type has to match
// the one in its definition.
enum class UpgradeResult : int;

// The detail of one piece: its name, quality, level, main stat and bonus rows; for an owned
// piece also equip or unequip, upgrade by one or as far as affordable, and level down.
class EquipmentPreview final : public Dialog {
public:
    // The references from here to upgradeVFX are described to the schema in Describe. The code
    // checks each for null before using it, so a layout may leave some out.
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> flavorText;
    engine::Ref<engine::Text> itemQualityText;
    engine::Ref<engine::Text> rarityText;
    engine::Ref<engine::Image> labelBackground;
    engine::Ref<engine::GameObject> rGradeImage;
    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Image> extraGlowImage;
    engine::Ref<engine::Text> statNameText;
    engine::Ref<engine::Text> statValueText;
    engine::Ref<engine::GameObject> atkIcon;
    engine::Ref<engine::GameObject> hpIcon;
    engine::Ref<engine::Text> levelText;
    engine::Ref<FillProgressBar> levelProgressbar;
    // Wraps the price display; hidden for a piece that is not owned or is at its maximum level.
    engine::Ref<engine::GameObject> priceHolder;
    engine::Ref<engine::Text> coinUpgradeText;
    engine::Ref<engine::Text> scrapUpgradeText;
    engine::Ref<engine::Image> materialIcon;
    engine::Ref<Button> equipButton;
    engine::Ref<Button> upgradeButton;
    engine::Ref<Button> maxUpgradeButton;
    engine::Ref<Button> levelDownButton;
    engine::Ref<Button> backgroundCloseButton;
    engine::Ref<EquipmentBonusesWidget> bonusWidget;
    engine::Ref<RefundWidget> refundWidget;
    engine::Ref<CharacterEquipmentPreview> characterPreview;
    // Passed on to characterPreview along with the configuration.
    engine::Ref<engine::Transform> pivot;
    engine::Ref<ITintedParticle> upgradeVFX;
    std::string upgradeEquipment;  // a sound event key; optional

    // The punch of the stat value after an upgrade: half of the normal scale on each axis, over
    // 0.3 seconds.
    static constexpr float kStatPunch = 0.5F;
    static constexpr float kStatPunchSeconds = 0.3F;
    static constexpr int kStatPunchVibrato = 2;
    static constexpr float kStatPunchElasticity = 1.0F;

    EquipmentPreview() { dialogType = DialogType::Popup; }
    static void Describe(engine::Schema<EquipmentPreview>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Called through InjectFrom and needed before OnInit, which skips the refund and upgrade
    // events if their services are not yet set.
    void Construct(IInventory& inventory, IConfigsService& configsService,
                   ILocalizationService& localization, ISounds& sounds,
                   IEquipmentRefundFacade& refunds, IAnalyticsService& analytics,
                   IPlayerCoreFacade& playerCore, IEquipmentUpgrade& equipmentUpgrade,
                   ISaveDataService& saveDataService, const InventoryScreenDialogs& screens);

    using Dialog::Open;
    // The held piece of that ID (its configuration alone when none is held), from its slot.
    void Setup(const Equipment& item, EquipmentSlot& targetEquipmentSlot);
    // The same for a piece opened from the inventory grid; it forgets any equipment slot set
    // before.
    void Setup(const Equipment& item, InventoryGridSlot& targetInventorySlot);
    // The held piece with the slot it was last shown from.
    void Setup(const Equipment& item);
    // A configuration at a quality, owned or not: no buttons and no price.
    void Setup(const EquipmentConfig& config, QualityGrade grade);

    // The identifier and the grade remain readable after closing, while SelectedItem() turns null
    // then.
    const std::string& ShownConfigId() const { return configId_; }
    QualityGrade ShownGrade() const { return selectedQuality_; }
    const Equipment* SelectedItem() const { return selectedItem_; }
    EquipmentSlot* TargetEquipmentSlot() const { return targetEquipmentSlot_; }
    InventoryGridSlot* TargetInventorySlot() const { return targetInventorySlot_; }

    void Equip();
    void UnEquip();
    // With true it asks for the maximum upgrade, with false for a single step. The flag also
    // decides how a lack of resources is reported.
    void UpgradeItem(bool maxUpgrade);

protected:
    void OnInit() override;
    void BeforeClose() override;

private:
    void UpdateView();
    // With true the bar takes its value directly; with false it goes through the bar's SetValue.
    void UpdateLevelProgress(bool instant);
    void UpdatePrice();
    void ShowStats(int attack, int health);
    void ShowQuality();
    // None without a decoration configuration or visuals for the grade.
    const GradeVisuals* GradeVisualsOf(QualityGrade grade) const;
    // Loads the inventory save record on each call, so it is more than a simple getter.
    bool IsEquipped() const;
    int MaxLevel(QualityGrade quality) const;
    int Held(const std::string& key) const;
    void OnUpgradeFailed(UpgradeResult result, Button* pressed, bool maxUpgrade);
    void ShowFloating(Button* at, const std::string& key);
    engine::Task<void> OpenNotEnoughMaterials();
    void PlayUpgradeAnimation();

    IInventory* inventory_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ISounds* sounds_ = nullptr;
    IEquipmentRefundFacade* refunds_ = nullptr;
    IAnalyticsService* analytics_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IEquipmentUpgrade* equipmentUpgrade_ = nullptr;
    ISaveDataService* saveDataService_ = nullptr;
    const InventoryScreenDialogs* screens_ = nullptr;

    // The inventory's own object, or null when only a configuration is shown or the dialog has
    // closed. It also decides whether the buttons appear.
    Equipment* selectedItem_ = nullptr;
    // Null means that nothing is shown, and UpdateView then does nothing.
    const EquipmentConfig* selectedConfig_ = nullptr;
    std::string configId_;
    QualityGrade selectedQuality_;
    // This and the next pointer are never both set. They survive closing, so Setup(item) can reuse
    // the last slot.
    EquipmentSlot* targetEquipmentSlot_ = nullptr;
    InventoryGridSlot* targetInventorySlot_ = nullptr;
    // Declared last and so destroyed first, before the members that its handlers use through this.
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
