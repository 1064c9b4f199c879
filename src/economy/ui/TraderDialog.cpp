/*
 * Lists the trades of one type as pooled offer rows, and lays them out anew on each opening and
 * after each claimed trade. Each pass first reads and sorts the trades, then returns the old rows
 * and takes new ones from the pool. Taking a row may suspend, so passes can overlap; a generation
 * number lets an older pass notice that it has been replaced. Rows and their event subscriptions
 * sit in two parallel lists that must change together.
 */
#include "economy/ui/TraderDialog.h"

#include <algorithm>

#include "economy/trading/ITradeService.h"
#include "economy/ui/OfferItemsPools.h"
#include "economy/ui/TraderOfferWidget.h"
#include "economy/ui/TraderOfferWidgetAnimations.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/ScrollExtensions.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/core/Button.h"

namespace game {

void TraderDialog::Describe(engine::Schema<TraderDialog>& s) {
    s.Field("closeButtonSecondary", &TraderDialog::closeButtonSecondary);
    s.Field("offersHolder", &TraderDialog::offersHolder);
    s.Field("emptyListNotice", &TraderDialog::emptyListNotice);
    s.Field("scrollRect", &TraderDialog::scrollRect);
    s.Field("tradeType", &TraderDialog::tradeType);
    s.Field("animationHideScale", &TraderDialog::animationHideScale);
    s.Field("closeAnimationCurve", &TraderDialog::closeAnimationCurve);
    s.Field("openAnimationCurve", &TraderDialog::openAnimationCurve);
    s.Field("contentFocusCurve", &TraderDialog::contentFocusCurve);
    s.Field("animationHideDuration", &TraderDialog::animationHideDuration);
}

void TraderDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TraderDialog::ConstructTrader);
}

void TraderDialog::ConstructTrader(ITradeService& tradeService, ISceneService& sceneService,
                                   ITraderOfferItemsPool& traderPool,
                                   ITrainOfferItemsPool& trainPool) {
    tradeService_ = &tradeService;
    traderPool_ = &traderPool;
    trainPool_ = &trainPool;
    // Keeps a second injection from leaving the handlers registered twice.
    subscriptions_.Clear();
    if (closeButtonSecondary) {
        subscriptions_.Add(closeButtonSecondary->OnClick, [this] { Close(); });
    }
    subscriptions_.Add(tradeService.OnTradeClaimed(), [this](const TradeOffer&) {
        // The list must be refreshed first, because the layout copies it as soon as it starts.
        RefreshAvailableTrades();
        SetupTradesWidgets(false).Forget();
    });
    // Once a scene change starts, a claimed trade no longer triggers a layout in a dialog that is
    // about to go.
    subscriptions_.Add(sceneService.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

void TraderDialog::Open(TradeType type) {
    // Set before opening, since BeforeOpen selects and sorts the trades by this type.
    tradeType = type;
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().traderDialogOpen);
    }
    Open();
}

void TraderDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    RefreshAvailableTrades();
    SetupTradesWidgets(true).Forget();
}

void TraderDialog::RefreshAvailableTrades() {
    availableTrades_ =
        tradeService_ != nullptr ? tradeService_->GetTrades(tradeType) : std::vector<TradeData>{};
    if (tradeType == TradeType::Train) {
        TimeHelper& clock = Helper::Time();
        // Trains are listed by time left, shortest first: 300, 40 and 120 seconds become 40, 120,
        // 300. All comparisons use the same clock.
        std::stable_sort(availableTrades_.begin(), availableTrades_.end(),
                         [&](const TradeData& a, const TradeData& b) {
                             return a.SecondsLeft(clock) < b.SecondsLeft(clock);
                         });
    } else {
        // Other trades are ordered by the key of the offered resource. The stable sort keeps
        // trades with equal keys in the order the service gave them.
        std::stable_sort(availableTrades_.begin(), availableTrades_.end(),
                         [](const TradeData& a, const TradeData& b) {
                             return ResourceKeyOf(a.tradeOffer.offerResource) <
                                    ResourceKeyOf(b.tradeOffer.offerResource);
                         });
    }
}

void TraderDialog::PutBack(TraderOfferWidget& widget) {
    // The pool is chosen by the row's own class, not by tradeType: Open may already have set a new
    // type while rows of the old one still wait to be returned.
    if (auto* train = dynamic_cast<TrainOfferWidget*>(&widget)) {
        trainPool_->Put(train);
    } else {
        traderPool_->Put(&widget);
    }
}

void TraderDialog::ClearTrades() {
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        if (TraderOfferWidget* widget = offers_[i].Get()) {
            // Unsubscribed before the row goes back; otherwise a reused row would still report to
            // this dialog and gain one more handler with each use.
            widget->OnDisappearAnimationOver.Unsubscribe(offerSubscriptions_[i]);
            PutBack(*widget);
        }
    }
    offers_.clear();
    offerSubscriptions_.clear();
    // Marks every layout still waiting for a row as outdated.
    ++layoutGeneration_;
}

engine::Task<void> TraderDialog::SetupTradesWidgets(bool playAnimation) {
    ClearTrades();
    if (traderPool_ == nullptr || trainPool_ == nullptr) {
        co_return;
    }
    // The task is not awaited by its callers, so the dialog can be destroyed while it waits for a
    // row.
    const engine::Ref<TraderDialog> self(this);
    // Read after ClearTrades has raised it. If this pass holds 5 and a claim starts another during
    // a wait, the number becomes 6, and this pass hands back its row and stops.
    const int generation = layoutGeneration_;
    // A copy, because a refresh during a wait replaces availableTrades_ and would change the list
    // under the loop.
    const std::vector<TradeData> trades = availableTrades_;
    for (std::size_t i = 0; i < trades.size(); ++i) {
        TraderOfferWidget* widget = nullptr;
        if (tradeType == TradeType::Train) {
            widget = co_await trainPool_->Take();
        } else {
            widget = co_await traderPool_->Take();
        }
        // The dialog has to be checked before any member is read, the generation included.
        if (!self || widget == nullptr) {
            co_return;
        }
        // Laid out again while the row was made: this layout is over.
        if (generation != layoutGeneration_) {
            PutBack(*widget);
            co_return;
        }
        // Nothing suspends between adding the row here and adding its subscription below, so both
        // lists have equal length whenever another pass or handler runs.
        offers_.emplace_back(widget);
        if (offersHolder) {
            widget->transform()->SetParent(offersHolder.Get(), false);
            // A reused row may still hold an earlier place among its siblings; moving each one to
            // the end makes the display follow the sorted order.
            widget->transform()->SetAsLastSibling();
        }
        // Rows appear one after another: the first has no delay and the fourth waits three times
        // the step.
        widget->Setup(*this, trades[i], playAnimation,
                      static_cast<float>(i) * ANIMATION_DELAY_PER_INDEX);
        offerSubscriptions_.push_back(widget->OnDisappearAnimationOver.Subscribe(
            [this](TraderOfferWidget& done) { DisappearAnimationOver(done); }));
    }
    if (emptyListNotice) {
        emptyListNotice->SetActive(trades.empty());
    }
}

// Takes a single row out without raising the generation, so a layout still in progress goes on
// adding its rows.
void TraderDialog::DisappearAnimationOver(TraderOfferWidget& widget) {
    for (std::size_t i = 0; i < offers_.size(); ++i) {
        if (offers_[i].Get() == &widget) {
            widget.OnDisappearAnimationOver.Unsubscribe(offerSubscriptions_[i]);
            offers_.erase(offers_.begin() + static_cast<std::ptrdiff_t>(i));
            offerSubscriptions_.erase(offerSubscriptions_.begin() + static_cast<std::ptrdiff_t>(i));
            PutBack(widget);
            // A row is listed once, and the erase has shifted the indices, so the search ends
            // here.
            return;
        }
    }
}

void TraderDialog::TryScrollToOfferWithItem(const std::string& key) {
    // Looks at the trade data, not at the rows, so the error means that no such trade is offered.
    // A trade whose row is still being made passes this test and then matches nothing in the loop
    // below.
    const bool listed = std::any_of(
        availableTrades_.begin(), availableTrades_.end(),
        [&](const TradeData& t) { return ResourceKeyOf(t.tradeOffer.offerResource) == key; });
    if (!listed) {
        engine::log::Error("Trade should exist");
        return;
    }
    for (const engine::Ref<TraderOfferWidget>& offer : offers_) {
        TraderOfferWidget* widget = offer.Get();
        if (widget == nullptr ||
            ResourceKeyOf(widget->GetTradeData().tradeOffer.offerResource) != key) {
            continue;
        }
        engine::ScrollRect* scroll = scrollRect.Get();
        auto* target = widget->GetComponent<engine::RectTransform>();
        // Runs when the scroll is over, by which time the dialog or the row may be gone, so both
        // are held as Refs and checked separately.
        const auto highlight = [self = engine::Ref<TraderDialog>(this),
                                row = engine::Ref<TraderOfferWidget>(widget)] {
            if (self && self->scrollRect) {
                self->scrollRect->SetEnabled(true);
            }
            if (row && row->Animations() != nullptr) {
                row->Animations()->PlayHighlightAnimation();
            }
        };
        if (scroll != nullptr && target != nullptr && offersHolder) {
            // Keeps the player from dragging the list against the automatic scroll; the callback
            // turns it on again.
            scroll->SetEnabled(false);
            Extensions::ScrollToElementVertical(*target, *scroll, *offersHolder, contentFocusCurve,
                                                highlight);
        } else {
            // With nothing to scroll, the row is highlighted at once.
            highlight();
        }
        // Only the first row with this key is focused, which is the topmost one in the sorted
        // order.
        return;
    }
}

}  // namespace game
