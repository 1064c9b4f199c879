/*
 * Presents the daily resources product as a card: a sticker, a name, a row of resource items and
 * the purchases left today. Each enable subscribes to the carousel and to store purchases, then
 * Setup rebuilds the pack list and fills the first items. From then on each carousel step puts the
 * next pack into one item, and a purchase refreshes the count and footers. A click opens the offer
 * while purchases remain, otherwise it shows a message.
 */
#include "shop/offers/dialogs/resources/DailyResourceOfferPackWidget.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/StoreProductConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/shop/IStorePurchaseService.h"
#include "foundation/utils/NumberText.h"
#include "shop/buttons/ButtonMessage.h"
#include "shop/offers/dialogs/resources/CarouselAnimationEventsListener.h"
#include "shop/offers/dialogs/resources/DailyResourcesAllowance.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

constexpr OfferTypeId kOffer{10};
constexpr int kLargestPlainAmount = 10000;

std::string Upper(std::string text) {
    // Taking the byte as unsigned char matters, because toupper is undefined for negative values
    // other than EOF. The conversion goes byte by byte, so in the C locale only the letters a to z
    // change.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

}  // namespace

void DailyResourceOfferPackWidget::Describe(engine::Schema<DailyResourceOfferPackWidget>& s) {
    s.Base<Button>();
    s.Field("stickerWidget", &DailyResourceOfferPackWidget::stickerWidget);
    s.Field("labelText", &DailyResourceOfferPackWidget::labelText);
    s.Field("availableText", &DailyResourceOfferPackWidget::availableText);
    s.Field("footerSellInfo", &DailyResourceOfferPackWidget::footerSellInfo);
    s.Field("footerSoldInfo", &DailyResourceOfferPackWidget::footerSoldInfo);
    s.Field("carouselAnimationEventsListener",
            &DailyResourceOfferPackWidget::carouselAnimationEventsListener);
    s.Field("itemWidgets", &DailyResourceOfferPackWidget::itemWidgets);
    s.Field("nextToShowDataIndex", &DailyResourceOfferPackWidget::nextToShowDataIndex);
}

void DailyResourceOfferPackWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DailyResourceOfferPackWidget::ConstructCard);
}

void DailyResourceOfferPackWidget::ConstructCard(IConfigsService& configs,
                                                 ILocalizationService& localizationService,
                                                 IUIManager& uiManager, IInventory& inventory,
                                                 IOfferFacade& offerFacade,
                                                 IStoreFacade& storeFacade) {
    configs_ = &configs;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
    inventory_ = &inventory;
    offerFacade_ = &offerFacade;
    storeFacade_ = &storeFacade;
}

void DailyResourceOfferPackWidget::OnEnable() {
    Button::OnEnable();
    if (CarouselAnimationEventsListener* listener = carouselAnimationEventsListener.Get()) {
        itemMoved_ = engine::ScopedSubscription(listener->OnCarouselItemMoved,
                                                [this] { OnCarouselItemMoved(); });
    }
    if (storeFacade_ != nullptr) {
        purchased_ =
            engine::ScopedSubscription(storeFacade_->Purchaser().OnPurchased(),
                                       [this](StoreProductTypeId typeId) { OnPurchased(typeId); });
    }
    // Runs on each enable, since purchases made while the card was disabled were not heard.
    Setup();
}

void DailyResourceOfferPackWidget::OnDisable() {
    // The handlers capture this card, so they are dropped before the base class shuts down and
    // cannot run on a disabled card.
    itemMoved_.Reset();
    purchased_.Reset();
    Button::OnDisable();
}

void DailyResourceOfferPackWidget::Setup() {
    if (configs_ == nullptr || inventory_ == nullptr) {
        return;
    }
    productConfig_ = configs_->GetStoreProductConfigByType(StoreProductTypeId::DailyResources1x);
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(productConfig_);
    }
    // Cleared even when the product is missing; the empty list then makes carousel steps do
    // nothing.
    availableRewardResources_.clear();
    if (productConfig_) {
        if (engine::Text* label = labelText.Get(); label != nullptr && localizationService_) {
            label->SetText(Upper(localizationService_->GetLocalizedString(productConfig_->name)));
        }
        availableRewardResources_ = GatherableResourcePacks(*productConfig_, *inventory_);
    }
    // Stops at the shorter list: with five widgets and three packs, the first three are filled and
    // the other two are left as they are.
    for (std::size_t i = 0; i < itemWidgets.size() && i < availableRewardResources_.size(); ++i) {
        if (ItemWidget* widget = itemWidgets[i].Get()) {
            ShowIn(*widget, availableRewardResources_[i]);
        }
    }
    UpdateRemaining();
}

// A pack without a resource, or a resource without a sprite name, gets a null icon but still shows
// its amount.
void DailyResourceOfferPackWidget::ShowIn(ItemWidget& widget, const OfferedResourcePack& pack) {
    const ResourceBaseConfig* config = pack.pack ? pack.pack->resource.Get() : nullptr;
    std::shared_ptr<const engine::Sprite> icon =
        config == nullptr || config->sprite.empty()
            ? nullptr
            : std::make_shared<const engine::Sprite>(engine::Sprite{config->sprite, {}, 100.0F});
    widget.Setup(std::move(icon), nullptr,
                 Extensions::ToPrettyNumber(pack.Amount(), kLargestPlainAmount), {});
}

// Reads the saves afresh on each call, so a click decides on the current allowance and not on what
// the card last displayed. Missing services count as nothing left.
int DailyResourceOfferPackWidget::Remaining() {
    if (configs_ == nullptr || storeFacade_ == nullptr) {
        return 0;
    }
    return DailyResourcesAllowance::Read(*configs_, storeFacade_->Saves()).remaining;
}

void DailyResourceOfferPackWidget::UpdateRemaining() {
    if (configs_ == nullptr || storeFacade_ == nullptr) {
        return;
    }
    // Text and footers come from one reading, so they agree: 2 left of 5 gives 2/5 with the sell
    // footer, 0 left gives 0/5 with the sold one.
    const DailyResourcesAllowance allowance =
        DailyResourcesAllowance::Read(*configs_, storeFacade_->Saves());
    if (engine::Text* text = availableText.Get(); text != nullptr && localizationService_) {
        text->SetText(std::to_string(allowance.remaining) + "/" + std::to_string(allowance.limit) +
                      " " + localizationService_->GetLocalizedString("AVAILABLE"));
    }
    Show(footerSellInfo, allowance.remaining > 0);
    Show(footerSoldInfo, allowance.remaining < 1);
}

void DailyResourceOfferPackWidget::OnPurchased(StoreProductTypeId typeId) {
    // Other products do not change this allowance.
    if (typeId == StoreProductTypeId::DailyResources1x) {
        UpdateRemaining();
    }
}

// Picks the item with the largest x and gives it the next pack in turn, so a few widgets can show
// a longer list of packs.
void DailyResourceOfferPackWidget::OnCarouselItemMoved() {
    const int count = static_cast<int>(availableRewardResources_.size());
    if (count == 0 || itemWidgets.empty()) {
        return;
    }
    std::size_t rightMost = 0;
    // Only positions above zero compete and a tie keeps the earlier item: x values of 0, 120 and
    // 240 select index 2. If none is above zero, the first item is used.
    float largest = 0.0F;
    for (std::size_t i = 0; i < itemWidgets.size(); ++i) {
        ItemWidget* widget = itemWidgets[i].Get();
        engine::RectTransform* rect = widget != nullptr ? widget->GetRectTransform() : nullptr;
        if (rect != nullptr && rect->AnchoredPosition().x > largest) {
            largest = rect->AnchoredPosition().x;
            rightMost = i;
        }
    }
    // Past the end (fewer packs than the index starts at) wraps too.
    ++nextToShowDataIndex;
    // The index names the pack handed out last, so it is advanced before use: with six packs, 4
    // leads to 5 and then back to 0. The lower bound guards against a negative value set in the
    // template.
    if (nextToShowDataIndex >= count || nextToShowDataIndex < 0) {
        nextToShowDataIndex = 0;
    }
    // The search skips empty references, but index 0 is also the fallback and may be one, hence
    // the check.
    if (ItemWidget* widget = itemWidgets[rightMost].Get()) {
        ShowIn(*widget, availableRewardResources_[static_cast<std::size_t>(nextToShowDataIndex)]);
    }
}

void DailyResourceOfferPackWidget::ClickPerformed() {
    Button::ClickPerformed();
    // The card stays clickable when sold out, so that the player gets the message below instead of
    // no response.
    if (Remaining() > 0) {
        if (offerFacade_ != nullptr) {
            offerFacade_->ShowOffer(kOffer);
        }
        return;
    }
    ShowButtonMessage(uiManager_, *this, "MORE_OFFERS_NEXT_DAY");
}

}  // namespace game
