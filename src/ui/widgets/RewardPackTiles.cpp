/*
 * Draws the reward cells of packs and the panel that shows a purchased offer. A resource cell
 * resolves its item through the config service, caches item and amount, and redraws icon, frame
 * and text from that cache. The purchased variant adds a label and a delayed entrance, and the
 * offer panel takes such cells from its pool, one delay step apart, before it reveals its close
 * button. The equipment tile instead runs a timed loop that changes quality and item kind in the
 * middle of its clip.
 */
#include "ui/widgets/RewardPackTiles.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>

#include <algorithm>
#include <string_view>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/ExpeditionPackData.h"
#include "config/records/GradeVisuals.h"
#include "config/records/ResourceConfigs.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/NumberText.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/widgets/EquipmentRewardTooltip.h"
#include "ui/widgets/ResourceTooltip.h"

namespace game {
namespace {

// lastItemTypeIndex_ is a position in this array, and SetQuality draws from its full length, so an
// added kind joins the rotation without further changes.
constexpr std::array kEquipmentTypes{ItemType::Weapon, ItemType::Shirt, ItemType::Pants,
                                     ItemType::Gloves, ItemType::Boots, ItemType::Ultimate};

}  // namespace

void ResourcePackReward::Describe(engine::Schema<ResourcePackReward>& s) {
    s.Field("iconImage", &ResourcePackReward::iconImage);
    s.Field("amountText", &ResourcePackReward::amountText);
    s.Field("resourceTooltip", &ResourcePackReward::resourceTooltip);
    s.Field("frameImage", &ResourcePackReward::frameImage);
    s.Field("cachedQuality", &ResourcePackReward::cachedQuality);
}

void ResourcePackReward::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourcePackReward::Construct);
}

void ResourcePackReward::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

// Hands cachedAmount_ on to the tooltip, so callers must store the amount first. It does not
// redraw the cell; callers follow it with UpdateView.
void ResourcePackReward::ShowItem(std::shared_ptr<const ResourceBaseConfig> item) {
    cachedItemConfig_ = std::move(item);
    if (ResourceTooltip* tooltip = resourceTooltip.Get(); tooltip != nullptr && cachedItemConfig_) {
        tooltip->Setup(cachedItemConfig_, cachedAmount_);
    }
}

void ResourcePackReward::Setup(const ResourceHolder& holder) {
    cachedAmount_ = holder.count;
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const ResourceBaseConfig* found =
        database != nullptr ? database->FindResourceConfig(holder.key) : nullptr;
    if (found == nullptr) {
        engine::log::Error("[ResourcePackReward] Unknown resource \"" + holder.key + "\" on " +
                           gameObject()->Name() + "; the cell is emptied");
        // Cleared so that UpdateView takes its empty branch instead of drawing the item of an
        // earlier Setup. The amount text is still written from the new count.
        cachedItemConfig_.reset();
    } else {
        // The database holds its resources for as long as it lives.
        ShowItem(std::shared_ptr<const ResourceBaseConfig>(database, found));
    }
    UpdateView();
}

// A pack that does not convert to a ResourcePack leaves the cell as it was.
void ResourcePackReward::Setup(const RewardPack& rewardPack) {
    const std::unique_ptr<ItemPack> pack = rewardPack.ToItemPack();
    if (const auto* resources = dynamic_cast<const ResourcePack*>(pack.get())) {
        Setup(*resources);
    }
}

void ResourcePackReward::Setup(const ResourcePack& resourcePack) {
    resourcePack_ = resourcePack;
    cachedAmount_ = resourcePack.amount;
    // A resource referenced directly by the pack takes precedence; the type is looked up only when
    // there is none.
    if (resourcePack.resource.Get() != nullptr) {
        ShowItem(resourcePack.resource.Shared());
    } else if (resourcePack.resourceType != ResourceTypeId::Unknown && configsService_ != nullptr) {
        ShowItem(configsService_->GetResourceConfig(resourcePack.resourceType));
    }
    UpdateView();
}

// Shows a bare icon with no item behind it: the cached item, the frame, the tooltip and the text
// alignment are not touched.
void ResourcePackReward::Setup(const SpriteAddress& icon, int amount) {
    icon_ = icon;
    cachedAmount_ = amount;
    ShowSprite(iconImage.Get(), icon_);
    DisplayAmountText();
}

// Redraws the cell from the cached item and amount. Frame and icon are chosen by separate tests,
// the frame by the item's Type() and the icon by its class, so a change to one does not carry over
// to the other.
void ResourcePackReward::UpdateView() {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (cachedItemConfig_) {
        if (engine::Image* icon = iconImage.Get()) {
            // Undoes the hiding done by the empty branch below, as the same cell can be filled
            // again later.
            icon->gameObject()->SetActive(true);
        }
        const bool material =
            dynamic_cast<const MaterialResourceConfig*>(cachedItemConfig_.get()) != nullptr;
        if (frameImage.Get() != nullptr) {
            // Items of type Resource get the background the config service picks for them, and
            // other types share the decoration's material frame. If the needed source is absent,
            // the address stays empty.
            frame_ = cachedItemConfig_->Type() == ItemType::Resource
                         ? (configsService_ != nullptr
                                ? configsService_->GetBackground(cachedItemConfig_.get())
                                : SpriteAddress())
                     : decoration != nullptr ? decoration->materialFrame
                                             : SpriteAddress();
            ShowSprite(frameImage.Get(), frame_);
        }
        // All materials share one icon; a material shows its own only when no decoration config is
        // available.
        icon_ = material && decoration != nullptr ? decoration->allMaterialIcon
                                                  : cachedItemConfig_->Icon();
        ShowSprite(iconImage.Get(), icon_);
        AlignText(cachedItemConfig_->Key());
    } else {
        icon_.clear();
        if (engine::Image* icon = iconImage.Get()) {
            icon->gameObject()->SetActive(false);
        }
        if (frameImage.Get() != nullptr && configsService_ != nullptr) {
            // An empty cell still gets a frame, chosen by cachedQuality at the lowest-numbered
            // grade, GradeI, since there is no item to take a quality from.
            frame_ =
                configsService_->GetBackground(QualityGrade{cachedQuality, Grade::GradeI}, nullptr);
            ShowSprite(frameImage.Get(), frame_);
        }
    }
    DisplayAmountText();
}

void ResourcePackReward::AlignText(const std::string& key) {
    static constexpr std::array<std::string_view, 5> kCentred{"Ammo", "DogTag", "Battery",
                                                              "CharmBook", "CharmPowder"};
    if (engine::Text* text = amountText.Get()) {
        // Keys are compared exactly, including case: "Ammo" is centred at the bottom, while "ammo"
        // would go to the bottom right.
        const bool centred = std::find(kCentred.begin(), kCentred.end(), key) != kCentred.end();
        text->alignment =
            centred ? engine::TextAlignment::Bottom : engine::TextAlignment::BottomRight;
    }
}

void ResourcePackReward::DisplayAmountText() {
    if (engine::Text* text = amountText.Get()) {
        // A zero amount clears the text rather than showing "0".
        text->SetText(cachedAmount_ == 0 ? std::string() : Extensions::ToSeparated(cachedAmount_));
    }
}

void ResourcePackPurchasedReward::Describe(engine::Schema<ResourcePackPurchasedReward>& s) {
    s.Base<ResourcePackReward>();
}

void ResourcePackPurchasedReward::InjectFrom(engine::IInstantiator& instantiator) {
    // The base injects the config service that Setup needs to find items, so this call must stay.
    ResourcePackReward::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ResourcePackPurchasedReward::ConstructTexts);
}

void ResourcePackPurchasedReward::ConstructTexts(ILocalizationService& localizationService) {
    localizationService_ = &localizationService;
}

void ResourcePackPurchasedReward::DisplayAmountText() {
    engine::Text* text = amountText.Get();
    if (text == nullptr) {
        return;
    }
    const IItemConfig* item = Item();
    // Materials get one collective word, written as is and not looked up in the string table.
    // Other items use their localized name, or the raw name without a localization service, and a
    // cell without an item has an empty label.
    const std::string label =
        dynamic_cast<const MaterialResourceConfig*>(item) != nullptr ? std::string("Materials")
        : item == nullptr                                            ? std::string()
        : localizationService_ != nullptr ? localizationService_->GetLocalizedString(item->Name())
                                          : item->Name();
    // The markup encloses the label alone, so the number keeps the text's own colour and size.
    text->SetText("+" + Extensions::ToPrettyNumber(Amount(), 10000) + " <color=yellow><size=120%>" +
                  label + "</size></color>");
}

void ResourcePackPurchasedReward::DelayedSetup(const ResourceHolder& resource, float delay) {
    // Fills the cell before the entrance is prepared, so the content is already in place when the
    // cell starts to grow.
    Setup(resource);
    engine::Transform& cell = *transform();
    engine::TweenManager& tweens = engine::TweenManager::Current();
    // Cells come from a pool and may be reused while an earlier entrance is still running. Its
    // tweens are ended first, or they would go on changing the scale set below.
    tweens.KillTarget(static_cast<const engine::Object*>(&cell));
    // Zero scale keeps the cell out of sight until its delay is over. With a delay of 0.2 the
    // growth ends at 0.5 seconds, the slide of the text at 0.6 and its fade at 0.9.
    cell.SetLocalScale(engine::Vector3::zero);
    engine::DoScale(cell, 1.0F, 0.3F)
        .SetEase(engine::Ease::OutBack)
        .SetDelay(delay)
        .SetUpdate(true);
    engine::Text* text = amountText.Get();
    auto* rect =
        text != nullptr ? dynamic_cast<engine::RectTransform*>(text->transform()) : nullptr;
    if (rect == nullptr) {
        return;
    }
    // The slide runs on the rect and the fade on the text, so each target has to be cleared
    // separately.
    tweens.KillTarget(static_cast<const engine::Object*>(rect));
    tweens.KillTarget(static_cast<const engine::Object*>(text));
    // Only x is moved back by OFFSET; y keeps the value from the layout.
    rect->SetAnchoredPosition({INITIIAL_POSITION - OFFSET, rect->AnchoredPosition().y});
    // The text's colour is read once and only its alpha changed, to 0 for the start and 1 for the
    // target, so the fade keeps the hue.
    engine::Color color = text->GetColor();
    color.a = 0.0F;
    text->SetColor(color);
    color.a = 1.0F;
    engine::DoColor(*text, color, 0.7F).SetDelay(delay).SetUpdate(true);
    engine::DoAnchorPosX(*rect, INITIIAL_POSITION, 0.4F)
        .SetEase(engine::Ease::OutCirc)
        .SetDelay(delay)
        .SetUpdate(true);
}

void OfferPurchasedWidget::Describe(engine::Schema<OfferPurchasedWidget>& s) {
    s.Field("closeButton", &OfferPurchasedWidget::closeButton);
    s.Field("rewardPool", &OfferPurchasedWidget::rewardPool);
}

void OfferPurchasedWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &OfferPurchasedWidget::ConstructWidget);
}

void OfferPurchasedWidget::ConstructWidget(IConfigsService& configsService) {
    configsService_ = &configsService;
}

void OfferPurchasedWidget::Awake() {
    Widget::Awake();
    if (Button* close = closeButton.Get()) {
        close->OnClick.Subscribe(Watch(), [this] { gameObject()->SetActive(false); });
    }
}

// Shows the panel with one cell per item, materials excepted. The close button is hidden first and
// comes back through ShowCloseLater, which this method starts but does not wait for.
void OfferPurchasedWidget::Open(const ExpeditionPackData& purchaseData) {
    if (Button* close = closeButton.Get()) {
        close->gameObject()->SetActive(false);
    }
    gameObject()->SetActive(true);
    GameObjectPool* pool = rewardPool.Get();
    if (pool != nullptr) {
        // Runs before the first Take, so that cells of an earlier opening do not stay among the
        // new ones.
        pool->DisableAll(true);
    }
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    bool materialShown = false;
    int shown = 0;
    for (const ResourceHolder& item : purchaseData.items) {
        // An unknown key gives a null config, which does not count as a material. The item still
        // takes a cell, and the cell's own Setup logs the key and empties it.
        const ResourceBaseConfig* config =
            database != nullptr ? database->FindResourceConfig(item.key) : nullptr;
        const bool material = dynamic_cast<const MaterialResourceConfig*>(config) != nullptr;
        // Materials look alike in their cells, with one icon and one label, so only the first in
        // the list gets a cell.
        if (material && materialShown) {
            continue;
        }
        materialShown = materialShown || material;
        ResourcePackPurchasedReward* cell =
            pool != nullptr ? pool->Take<ResourcePackPurchasedReward>() : nullptr;
        if (cell == nullptr) {
            continue;
        }
        // The delay follows the cells shown, not the position in the list, so skipped items leave
        // no gap. For a resource, two materials and another resource, three cells start at 0, 1
        // and 2 times kCellInterval.
        cell->DelayedSetup(item, static_cast<float>(shown) * kCellInterval);
        ++shown;
    }
    ShowCloseLater().Forget();
}

engine::Task<void> OfferPurchasedWidget::ShowCloseLater() {
    // Numbers this opening so that an older wait can tell it is outdated. If the panel is opened
    // twice within kCloseDelay, the first wait holds 1, finds opening_ at 2 and ends, and only the
    // second shows the button.
    const int opening = ++opening_;
    const engine::LifetimeWatch alive = Watch();
    co_await engine::DelayRealtime(kCloseDelay);
    // The watch must be tested first: once the widget is gone, reading opening_ would touch a
    // destroyed object.
    if (alive.Expired() || opening != opening_) {
        co_return;
    }
    if (Button* close = closeButton.Get()) {
        close->gameObject()->SetActive(true);
    }
}

// Shared by all tiles, so that neighbours do not repeat each other's kind in succession. It is -1
// until the first draw.
int AnyEquipmentPackReward::lastItemTypeIndex_ = -1;

void AnyEquipmentPackReward::Describe(engine::Schema<AnyEquipmentPackReward>& s) {
    s.Field("clipTransition", &AnyEquipmentPackReward::clipTransition);
    s.Field("amountText", &AnyEquipmentPackReward::amountText);
    s.Field("backgroundImage", &AnyEquipmentPackReward::backgroundImage);
    s.Field("shadowImage", &AnyEquipmentPackReward::shadowImage);
    s.Field("icon", &AnyEquipmentPackReward::icon);
}

void AnyEquipmentPackReward::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &AnyEquipmentPackReward::Construct);
}

void AnyEquipmentPackReward::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
}

// Both components are looked up on the tile's own object and may be absent; later uses test for
// null. Setup can pass the amount to the tooltip only after this has run.
void AnyEquipmentPackReward::Awake() {
    animationPlayer_ = gameObject()->GetComponent<engine::AnimationPlayer>();
    tooltip_ = gameObject()->GetComponent<EquipmentRewardTooltip>();
}

void AnyEquipmentPackReward::Setup(int amount, std::vector<ItemQuality> qualities) {
    amount_ = amount;
    qualities_ = std::move(qualities);
    if (engine::Text* text = amountText.Get()) {
        text->SetText(std::to_string(amount));
    }
    if (tooltip_ != nullptr) {
        tooltip_->Setup(amount);
    }
    // Shows a quality at once, so the tile need not wait for the middle of the first clip.
    if (!qualities_.empty()) {
        SetQuality();
    }
}

// Shows the next quality together with a newly drawn item kind. The position wraps round: three
// qualities appear as 0, 1, 2 and then 0 again.
void AnyEquipmentPackReward::SetQuality() {
    if (qualities_.empty()) {
        return;
    }
    // Setup can bring in a shorter list while index_ still counts for the old one. Starting again
    // at 0 keeps the access below within bounds.
    if (index_ < 0 || index_ >= static_cast<int>(qualities_.size())) {
        index_ = 0;
    }
    shownQuality_ = qualities_[static_cast<std::size_t>(index_)];
    index_ = (index_ + 1) % static_cast<int>(qualities_.size());

    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    const GradeVisuals* visuals = decoration != nullptr
                                      ? decoration->GetGradeVisuals({shownQuality_, Grade::GradeI})
                                      : nullptr;
    frame_ = visuals != nullptr ? visuals->itemBackground : SpriteAddress();
    ShowSprite(backgroundImage.Get(), frame_);
    ShowSprite(shadowImage.Get(), frame_);

    // Any of the six kinds but the one shown last, by this tile or another.
    constexpr int kTypes = static_cast<int>(kEquipmentTypes.size());
    int pick = engine::Random::Range(0, lastItemTypeIndex_ >= 0 ? kTypes - 1 : kTypes);
    // The draw has one value fewer, and values from the last index up are shifted by one to leave
    // it out. With a last index of 2, draws 0 and 1 stay, while 2, 3 and 4 become 3, 4 and 5.
    if (lastItemTypeIndex_ >= 0 && pick >= lastItemTypeIndex_) {
        ++pick;
    }
    lastItemTypeIndex_ = pick;
    shownType_ = kEquipmentTypes[static_cast<std::size_t>(pick)];
    icon_ = decoration != nullptr ? decoration->GetEquipmentTypeIcon(shownType_) : SpriteAddress();
    ShowSprite(icon.Get(), icon_);
}

void AnyEquipmentPackReward::OnEnable() {
    timelapsed_ = 0.0F;
    RestartClip();
}

// Drives one cycle: the quality changes once at half the clip's length, and the clip restarts
// after its full length plus kInterval. For a 2 second clip the change comes at 1 second, and the
// flag keeps later frames from repeating it.
void AnyEquipmentPackReward::Update() {
    timelapsed_ += engine::Time::UnscaledDeltaTime();
    const float length = ClipLength();
    if (!isQualitySet_ && timelapsed_ >= length * 0.5F) {
        SetQuality();
        isQualitySet_ = true;
    }
    if (timelapsed_ >= length + kInterval) {
        timelapsed_ = 0.0F;
        RestartClip();
        isQualitySet_ = false;
    }
}

// Without a player or a clip nothing is played, but Update goes on timing the cycle, so the tile
// still changes its picture.
void AnyEquipmentPackReward::RestartClip() {
    if (animationPlayer_ == nullptr || clipTransition.clip.Get() == nullptr) {
        return;
    }
    animationPlayer_->StopAll();
    animationPlayer_->Play(clipTransition);
}

// Update compares its timer with this length. An infinite value would never be reached, and
// neither the quality change nor the restart would happen. With 0, the quality changes on the
// first update of a cycle.
float AnyEquipmentPackReward::ClipLength() const {
    const float length = clipTransition.MaximumDuration();
    // A clip played at speed 0 never ends: the tile cycles on the pause alone.
    return std::isfinite(length) ? length : 0.0F;
}

}  // namespace game
