/*
 * Connects the shop's tabs to its pages: each tab's click enters OpenPage, which marks the tab and
 * calls the callback that RegisterPages stored. Empty tab references are skipped throughout.
 */
#include "shop/ui/ShopNavigation.h"

#include "shop/ui/ShopTab.h"

namespace game {

void ShopNavigation::Describe(engine::Schema<ShopNavigation>& s) {
    s.Field("tabs", &ShopNavigation::tabs);
}

void ShopNavigation::RegisterPages(std::function<void(ShopPageType)> onPageOpen) {
    onPageOpenAction_ = std::move(onPageOpen);
    for (const engine::Ref<ShopTab>& tab : tabs) {
        if (ShopTab* shopTab = tab.Get()) {
            shopTab->RegisterClick([this](ShopPageType type) { OpenPage(type); });
        }
    }
}

void ShopNavigation::OpenPage(ShopPageType type) {
    SetState(type);
    if (onPageOpenAction_) {
        onPageOpenAction_(type);
    }
    // Refreshed last, because opening a page marks its groups as viewed and the dots should
    // already reflect that.
    UpdateView();
}

void ShopNavigation::SetState(ShopPageType type) {
    for (const engine::Ref<ShopTab>& tab : tabs) {
        if (ShopTab* shopTab = tab.Get()) {
            shopTab->SetEnabled(type);
        }
    }
}

void ShopNavigation::UpdateView() {
    for (const engine::Ref<ShopTab>& tab : tabs) {
        if (ShopTab* shopTab = tab.Get()) {
            shopTab->UpdateView();
        }
    }
}

}  // namespace game
