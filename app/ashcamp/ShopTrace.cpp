/*
 * Once a frame this reads several parts of the shop and prints those that changed. Each part
 * builds a text, compares it with its own remembered string and prints on a difference, so a
 * change in one does not repeat the others. Limited offers come first because they are traced even
 * where no shop dialog is registered; the pack groups, the shop's state, the boss-token offer and
 * the list's place follow only with one.
 */
#include "app/ashcamp/ShopTrace.h"

#include <cmath>
#include <cstdio>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/dialogs/BossOfferPurchaseButton.h"
#include "shop/offers/dialogs/BossTokenOfferDialog.h"
#include "shop/offers/dialogs/limited/LimitedOfferDialogs.h"
#include "shop/offers/ui/OfferPurchaseLimitWidget.h"
#include "shop/offers/ui/OfferTimerWidget.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/ShopOpenButton.h"
#include "shop/ui/ShopPage.h"
#include "shop/ui/pagination/HorizontalPagination.h"
#include "ui/hud/GameplayDialog.h"

namespace ashcamp {
namespace {

// The first active page in the shop's order wins. Null means that none is active, which AfterFrame
// prints as a bare "open" without a page name.
const game::ShopPage* OpenPage(const game::ShopDialog& shop) {
    for (const game::ShopPage* page : shop.Pages()) {
        if (page->IsActive()) {
            return page;
        }
    }
    return nullptr;
}

// Gives the end of the closed shop's state line. A missing HUD, a button of another type, for
// which dynamic_cast gives null, and a button inactive in the hierarchy are all told as hidden; a
// button without a notification object counts as having its dot off.
std::string HudButton(const game::IUIManager& ui) {
    const auto* hud = ui.GetDialog<game::GameplayDialog>();
    const auto* button =
        hud != nullptr ? dynamic_cast<const game::ShopOpenButton*>(hud->GetShopButton()) : nullptr;
    if (button == nullptr || !button->gameObject()->ActiveInHierarchy()) {
        return ", button hidden";
    }
    const engine::GameObject* dot = button->notificationObject.Get();
    return dot != nullptr && dot->ActiveSelf() ? ", dot on" : ", dot off";
}

// An empty result means the offer is not open. AfterFrame remembers it without printing, so
// closing is silent and reopening with the same counter prints that counter again.
std::string BossTokenOffer(const game::IUIManager& ui) {
    const auto* offer = ui.GetBuiltDialog<game::BossTokenOfferDialog>();
    if (offer == nullptr || !offer->IsActive()) {
        return "";
    }
    const game::BossOfferPurchaseButton* button = offer->purchaseButton.Get();
    // Asked before the counter, so a disabled button decides the text whatever the counter shows.
    // An offer without a button goes on to the counter.
    if (button != nullptr && !button->IsEnabled()) {
        return "boss tokens at the daily limit";
    }
    const game::OfferPurchaseLimitWidget* limit = offer->purchaseLimitWidget.Get();
    const engine::Text* text = limit != nullptr ? limit->amountText.Get() : nullptr;
    return "boss tokens " + (text != nullptr ? text->GetText() : std::string("?"));
}

// The fold calls the lambda once for each listed type, from left to right, and the null check
// keeps the first active dialog. With the garage and the train offers both active, the garage one
// is returned because it is listed earlier.
template <typename... Dialogs>
const game::AbstractLimitedOfferDialog* ActiveOf(const game::IUIManager& ui) {
    const game::AbstractLimitedOfferDialog* active = nullptr;
    (
        [&] {
            const auto* dialog = ui.GetBuiltDialog<Dialogs>();
            if (active == nullptr && dialog != nullptr && dialog->IsActive()) {
                active = dialog;
            }
        }(),
        ...);
    return active;
}

// The order of the list is the priority when several offers are active, and an offer type that is
// not listed is not traced.
const game::AbstractLimitedOfferDialog* ActiveLimitedOffer(const game::IUIManager& ui) {
    using namespace game;
    return ActiveOf<RapidProgressionOfferDialog, GarageOfferDialog, RadioOfferDialog,
                    ElectrifyOfferDialog, TrainOfferDialog, WingRepairOfferDialog,
                    PlaneEngine01OfferDialog, PlaneEngine02OfferDialog, WaterPumpOfferDialog,
                    GeneratorOfferDialog, ForkliftOfferDialog, FuelTruckOfferDialog,
                    ChemicalHoseOfferDialog, MakeshiftLiftOfferDialog>(ui);
}

}  // namespace

void ShopTrace::TracePagers(const game::ShopDialog& shop) {
    // A closed shop shows no pages; walking its whole tree each frame would cost the frame.
    if (!shop.IsActive()) {
        return;
    }
    for (const game::HorizontalPagination* pager :
         shop.gameObject()->GetComponentsInChildren<game::HorizontalPagination>(true)) {
        // The pager's parent is the group, and its name is the key into pagers_. Names must differ
        // between groups: two sharing one would overwrite each other's state and print again on
        // every frame where their states differ.
        const engine::Transform* group = pager->transform()->Parent();
        if (group == nullptr) {
            continue;
        }
        const std::string name = group->gameObject()->Name();
        std::string state = "hidden";
        // Three cases: active in the hierarchy, the group is on screen and its pages are listed;
        // switched off itself, it is hidden; switched on under an inactive parent, it is skipped.
        // A skipped group keeps its remembered state, so coming back to its page prints only what
        // changed meanwhile.
        if (group->gameObject()->ActiveInHierarchy()) {
            state = "pages";
            // The first page follows a space and later ones a comma, so pages A and B with index 0
            // read "pages A, B on 0".
            const char* separator = " ";
            for (const game::IHidableElement* page : pager->Pages()) {
                state += separator + page->PageObject()->Name();
                separator = ", ";
            }
            state += " on " + std::to_string(pager->CurrentIndex());
        } else if (!group->gameObject()->ActiveSelf()) {
            state = "hidden";
        } else {
            continue;  // its page is closed
        }
        // The lookup inserts an empty string for a group not seen before. No state is empty, so a
        // group's first reading is printed.
        if (pagers_[name] != state) {
            pagers_[name] = state;
            std::printf("packs: %s %s\n", name.c_str(), state.c_str());
            std::fflush(stdout);
        }
    }
}

void ShopTrace::TraceLimitedOffers(const game::IUIManager& ui) {
    const game::AbstractLimitedOfferDialog* dialog = ActiveLimitedOffer(ui);
    const std::string name = dialog != nullptr ? dialog->gameObject()->Name() : "";
    // Names are compared because the closing line needs one after the dialog is no longer active.
    // A direct change from one offer to another passes through here once and prints the old one's
    // closing, then the new one's opening. The countdown is no part of the comparison, or each
    // second would print a line.
    if (name == offer_) {
        return;
    }
    if (!offer_.empty()) {
        std::printf("shop: %s closed\n", offer_.c_str());
    }
    offer_ = name;
    if (dialog != nullptr) {
        const game::OfferTimerWidget* timer = dialog->timerWidget.Get();
        const engine::Text* text = timer != nullptr ? timer->timerText.Get() : nullptr;
        std::printf("shop: %s open, %s\n", name.c_str(),
                    text != nullptr ? text->GetText().c_str() : "no timer");
    }
    std::fflush(stdout);
}

void ShopTrace::AfterFrame(const game::IUIManager& ui, const game::ITimeService& time) {
    TraceLimitedOffers(ui);
    if (!ui.IsRegistered(typeid(game::ShopDialog))) {
        return;
    }
    // A shop not built yet is closed.
    const auto* shop = ui.GetBuiltDialog<game::ShopDialog>();
    const bool open = shop != nullptr && shop->IsActive();
    if (shop != nullptr) {
        TracePagers(*shop);
    }
    // A null page means either a closed shop or an open one without an active page; the state text
    // below tells them apart by the open flag.
    const game::ShopPage* page = open ? OpenPage(*shop) : nullptr;
    // The HUD's button is read only while the shop is closed: the shop covers the HUD.
    const std::string state = (page != nullptr ? game::EnumText(page->pageType) + " open"
                                               : std::string(open ? "open" : "closed")) +
                              (time.GameIsPaused() ? ", game paused" : ", game running") +
                              (open ? "" : HudButton(ui));
    if (state != state_) {
        state_ = state;
        std::printf("shop: %s\n", state.c_str());
        std::fflush(stdout);
    }
    const std::string bossTokens = BossTokenOffer(ui);
    if (bossTokens != bossTokens_) {
        bossTokens_ = bossTokens;
        if (!bossTokens.empty()) {
            std::printf("shop: %s\n", bossTokens.c_str());
            std::fflush(stdout);
        }
    }
    const engine::ScrollRect* scroll = page != nullptr ? page->mainScrollRect.Get() : nullptr;
    const engine::RectTransform* content = scroll != nullptr ? scroll->content.Get() : nullptr;
    // The content is reached through the page, so past this test the page cannot be null, which
    // the text below relies on. A tweened list is left until its tween ends, giving one line for
    // the whole move.
    if (content == nullptr ||
        engine::TweenManager::Current().IsTweening(static_cast<const engine::Object*>(content))) {
        return;
    }
    const std::string list = game::EnumText(page->pageType) + " list at " +
                             std::to_string(std::lround(content->AnchoredPosition().y));
    // The list's place stays remembered while the shop is closed, so reopening the same page at
    // the same rounded place prints nothing.
    if (list != list_) {
        list_ = list;
        std::printf("shop: %s\n", list.c_str());
        std::fflush(stdout);
    }
}

}  // namespace ashcamp
