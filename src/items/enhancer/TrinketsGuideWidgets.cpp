/*
 * Builds and refreshes a table with one row per rarity above None, each row showing the trinkets
 * at that rarity against what the player owns. The guide widget hands an opener to the enhancer
 * dialog; the first Open takes the rows from the pool, and every Open passes each row its rarity
 * again before the panel is shown. A row sets its header and forwards the rarity to its previews,
 * which compare it with the player's own. Row k stands for the rarity with value k + 1, so the
 * rarity values must stay contiguous and in ascending order.
 */
#include "items/enhancer/TrinketsGuideWidgets.h"

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/TrinketsDatabase.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerViews.h"
#include "items/enhancer/ItemCellFields.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"

namespace game {
namespace {

const engine::Color kLockedStar(0.43f, 0.43f, 0.43f, 1.0f);
const engine::Color kOwnedStar(1.0f, 1.0f, 1.0f, 1.0f);

// The text key of each rarity: its name in upper case.
constexpr std::array<const char*, 27> kRarityKeys{
    "NONE",        "GREEN",     "GREEN_1",  "BLUE",      "BLUE_1",    "BLUE_2",      "BLUE_3",
    "PURPLE",      "PURPLE_1",  "PURPLE_2", "PURPLE_3",  "PURPLE_T1", "PURPLE_T1_1", "PURPLE_T1_2",
    "PURPLE_T1_3", "GOLD",      "GOLD_1",   "GOLD_2",    "GOLD_3",    "GOLD_T1",     "GOLD_T1_1",
    "GOLD_T1_2",   "GOLD_T1_3", "GOLD_T2",  "GOLD_T2_1", "GOLD_T2_2", "GOLD_T2_3"};

// The enum value is the index into the table, so the table must keep the order of the enum: value
// 2 gives GREEN_1. A value beyond the table gives an empty key instead of reading past its end.
std::string RarityKey(TrinketsRarity rarity) {
    const auto index = static_cast<std::size_t>(rarity);
    return index < kRarityKeys.size() ? kRarityKeys[index] : "";
}

}  // namespace

void TrinketsPreviewWidget::Describe(engine::Schema<TrinketsPreviewWidget>& s) {
    DescribeItemCell(s);
    s.Field("trinketType", &TrinketsPreviewWidget::trinketType);
    s.Field("tintIcon", &TrinketsPreviewWidget::tintIcon);
    s.Field("lockIcon", &TrinketsPreviewWidget::lockIcon);
    s.Field("glowIcon", &TrinketsPreviewWidget::glowIcon);
    s.Field("stars", &TrinketsPreviewWidget::stars);
}

void TrinketsPreviewWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ItemWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsPreviewWidget::Construct);
}

void TrinketsPreviewWidget::Construct(IConfigsService& configs, ITrinketsServices& trinkets) {
    configs_ = &configs;
    trinkets_ = &trinkets;
}

void TrinketsPreviewWidget::Setup(TrinketsRarity rarity) {
    auto config = configs_ != nullptr ? configs_->GetTrinketConfigByType(trinketType) : nullptr;
    const TrinketRarities* entry = config != nullptr ? config->GetIconByRarity(rarity) : nullptr;
    auto database = configs_ != nullptr ? configs_->TrinketsDatabase() : nullptr;
    const TrinketRarities* frame = database != nullptr ? database->GetRarityFrame(rarity) : nullptr;
    // The icon comes from the trinket's own configuration and the frame from the shared database.
    // Either may be missing, and a null sprite is then passed on.
    ItemWidget::Setup(entry != nullptr ? SpriteOf(entry->icon) : nullptr,
                      frame != nullptr ? SpriteOf(frame->icon) : nullptr, "", nullptr);
    const TrinketData* data =
        trinkets_ != nullptr ? trinkets_->GetTrinketDataByType(trinketType) : nullptr;
    // A trinket without a record counts as None.
    const TrinketsRarity owned = data != nullptr ? data->rarity : TrinketsRarity::None;
    // The order of the enum values decides the state. For an owned rarity of value 5, rows 1 to 4
    // show neither lock nor glow, row 5 glows, and rows 6 and up are locked and tinted with grey
    // stars.
    const bool below = owned < rarity;
    const int count = TrinketsDatabase::GetStarsCount(rarity);
    // The first count stars are shown and the rest hidden: with 4 star images and a count of 2,
    // indices 0 and 1 stay visible. A count above the number of images shows them all.
    for (std::size_t k = 0; k < stars.size(); ++k) {
        engine::Image* star = stars[k].Get();
        SetShown(star, static_cast<int>(k) < count);
        if (star != nullptr) {
            star->SetColor(below ? kLockedStar : kOwnedStar);
        }
    }
    SetShown(lockIcon.Get(), below);
    SetShown(tintIcon.Get(), below);
    SetShown(glowIcon.Get(), owned == rarity);
}

void TrinketsGridWidget::Describe(engine::Schema<TrinketsGridWidget>& s) {
    s.Field("headerText", &TrinketsGridWidget::headerText);
    s.Field("previewWidgets", &TrinketsGridWidget::previewWidgets);
}

void TrinketsGridWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsGridWidget::Construct);
}

void TrinketsGridWidget::Construct(ILocalizationService& localization) {
    localization_ = &localization;
}

void TrinketsGridWidget::Setup(TrinketsRarity rarity) {
    if (engine::Text* header = headerText.Get(); header != nullptr && localization_ != nullptr) {
        header->SetText(localization_->GetLocalizedString(RarityKey(rarity)));
    }
    // The rarity is passed on even when the header text or the localization is missing.
    for (const engine::Ref<TrinketsPreviewWidget>& ref : previewWidgets) {
        if (TrinketsPreviewWidget* preview = ref.Get()) {
            preview->Setup(rarity);
        }
    }
}

void TrinketsGuideWidget::Describe(engine::Schema<TrinketsGuideWidget>& s) {
    s.Field("content", &TrinketsGuideWidget::content);
    s.Field("closeButton", &TrinketsGuideWidget::closeButton);
    s.Field("secondaryCloseButton", &TrinketsGuideWidget::secondaryCloseButton);
}

void TrinketsGuideWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsGuideWidget::Construct);
}

void TrinketsGuideWidget::Construct(IUiPool& uiPool, ISceneService& sceneService) {
    uiPool_ = &uiPool;
    // The loop goes over pointers to the two fields, so the Refs are not copied; a button not set
    // in the layout is skipped.
    for (const engine::Ref<Button>* ref : {&closeButton, &secondaryCloseButton}) {
        if (Button* button = ref->Get()) {
            subscriptions_.Add(button->OnClick, [this] { Close(); });
        }
    }
    // A scene change empties the whole bag, this subscription included.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    // The dialog gets a plain callback, so the task is started and let go with Forget. With an
    // owner of another type no opener is registered.
    if (auto* dialog = dynamic_cast<EnhancerDialog*>(OwnerDialog())) {
        dialog->SetGuideOpener([this] { Open().Forget(); });
    }
}

engine::Task<void> TrinketsGuideWidget::BuildRows() {
    // Set before the first co_await, so an Open that arrives while rows are still loading does not
    // start a second build. It also means that a row that failed to load is not asked for again.
    isInitialized_ = true;
    for (int k = 0; k < kRows; ++k) {
        // Rows are awaited one at a time, so they are placed under content in rarity order.
        TrinketsGridWidget* row = co_await uiPool_->TakeTrinketPreviewWidget();
        if (row == nullptr) {
            engine::log::Error("[TrinketsGuideWidget] The guide row of " +
                               RarityKey(static_cast<TrinketsRarity>(k + 1)) +
                               " could not be loaded; the guide goes without it");
            // The slot in rows_ stays null, and Open passes over it.
            continue;
        }
        engine::Transform& placed = *row->transform();
        if (content.Get() != nullptr) {
            placed.SetParent(content.Get(), false);
        }
        // The local transform is reset after the parenting because its values are relative to the
        // parent, and a pooled row may bring others with it.
        placed.SetLocalPosition({});
        placed.SetLocalScale({1.0f, 1.0f, 1.0f});
        placed.SetLocalEulerAngles({});
        row->gameObject()->SetActive(true);
        rows_[static_cast<std::size_t>(k)] = row;
    }
}

engine::Task<void> TrinketsGuideWidget::Open() {
    if (!isInitialized_ && uiPool_ != nullptr) {
        co_await BuildRows();
    }
    // The rows are filled before the panel is switched on, so it does not appear with the states
    // of the last opening.
    for (int k = 0; k < kRows; ++k) {
        if (TrinketsGridWidget* row = rows_[static_cast<std::size_t>(k)]) {
            row->Setup(static_cast<TrinketsRarity>(k + 1));
        }
    }
    gameObject()->SetActive(true);
}

void TrinketsGuideWidget::Close() {
    // The rows are kept and not returned to the pool, ready for the next Open.
    gameObject()->SetActive(false);
}

}  // namespace game
