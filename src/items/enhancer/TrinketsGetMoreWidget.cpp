/*
 * Shows how much of a missing resource the player holds and leads to the dialogs where more can be
 * had. Open fills the panel for one resource key and picks which action buttons fit it. An action
 * button hides the panel, sends the player on through SendTo and then asks for the radio station
 * dialog to be closed. SendTo closes the owner dialog, opens the target from the close callback
 * and keeps a subscription that brings the owner back once the target closes. A scene change drops
 * the button handlers and that pending return.
 */
#include "items/enhancer/TrinketsGetMoreWidget.h"

#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/shop/IShopDialog.h"
#include "foundation/scenes/ISceneService.h"
#include "items/enhancer/EnhancerGetMoreScreens.h"
#include "items/enhancer/EnhancerViews.h"
#include "persistence/records/Resource.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/core/Dialog.h"
#include "ui/widgets/ItemWidget.h"

namespace game {
namespace {

constexpr const char* kDogTag = "DogTag";

void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (engine::Text* shown = text.Get()) {
        shown->SetText(std::move(value));
    }
}

// The action button sits in a group of its own, which shows or hides with it.
void ShowGroup(const engine::Ref<Button>& button, bool shown) {
    Button* action = button.Get();
    if (action == nullptr) {
        return;
    }
    // A button without a parent is shown or hidden by itself.
    engine::Transform* group = action->transform()->Parent();
    (group != nullptr ? group->gameObject() : action->gameObject())->SetActive(shown);
}

}  // namespace

void TrinketsGetMoreWidget::Describe(engine::Schema<TrinketsGetMoreWidget>& s) {
    s.Field("itemWidget", &TrinketsGetMoreWidget::itemWidget);
    s.Field("progressBar", &TrinketsGetMoreWidget::progressBar);
    s.Field("progressText", &TrinketsGetMoreWidget::progressText);
    s.Field("shopDescription", &TrinketsGetMoreWidget::shopDescription);
    s.Field("challengesDescription", &TrinketsGetMoreWidget::challengesDescription);
    s.Field("encountersDescription", &TrinketsGetMoreWidget::encountersDescription);
    s.Field("shopButton", &TrinketsGetMoreWidget::shopButton);
    s.Field("challengesButton", &TrinketsGetMoreWidget::challengesButton);
    s.Field("encountersButton", &TrinketsGetMoreWidget::encountersButton);
    s.Field("closeButton", &TrinketsGetMoreWidget::closeButton);
    s.Field("secondaryCloseButton", &TrinketsGetMoreWidget::secondaryCloseButton);
}

void TrinketsGetMoreWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketsGetMoreWidget::Construct);
}

void TrinketsGetMoreWidget::Construct(IInventory& inventory, ISceneService& sceneService,
                                      ILocalizationService& localization, IConfigsService& configs,
                                      std::vector<EnhancerGetMoreScreens*> screens) {
    inventory_ = &inventory;
    localization_ = &localization;
    configs_ = &configs;
    // Only the first entry is used; the pointer is kept, so the entry must outlive this widget's
    // use of it.
    screens_ = screens.empty() ? nullptr : screens.front();
    // Buttons not set in the layout are skipped, so each of them is optional.
    const auto subscribe = [this](const engine::Ref<Button>& button, std::function<void()> act) {
        if (Button* tapped = button.Get()) {
            taps_.Add(tapped->OnClick, std::move(act));
        }
    };
    subscribe(closeButton, [this] { Close(); });
    subscribe(secondaryCloseButton, [this] { Close(); });
    subscribe(shopButton, [this] { OpenShop(); });
    subscribe(challengesButton, [this] { OpenChallenges(); });
    subscribe(encountersButton, [this] { OpenEncounters(); });
    // The pending return is dropped along with the taps, so a target dialog that closes during the
    // scene change does not open the owner again. The handler ends its own subscription last.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        taps_.Clear();
        targetClosed_.Reset();
        sceneChange_.Reset();
    });
}

void TrinketsGetMoreWidget::Open(const std::string& resourceKey, int targetAmount) {
    const Resource* held = inventory_ != nullptr ? inventory_->GetResource(resourceKey) : nullptr;
    const int amountHeld = held != nullptr ? held->Amount() : 0;
    auto config = configs_ != nullptr ? configs_->GetResourceConfig(resourceKey) : nullptr;
    // A missing configuration is logged but does not stop the panel: the raw resource key stands
    // in for the name, and the item cell is left as it was.
    if (config == nullptr) {
        engine::log::Error("[TrinketsGetMoreWidget] No configuration for resource " + resourceKey);
    }
    const std::string name = config != nullptr && localization_ != nullptr
                                 ? localization_->GetLocalizedString(config->displayName)
                                 : resourceKey;
    // The bar takes a fraction: 30 held of 120 gives 0.25. A target of 0 or less gives a full bar
    // and avoids the division by zero.
    if (ProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(targetAmount > 0
                             ? static_cast<float>(amountHeld) / static_cast<float>(targetAmount)
                             : 1.0f);
    }
    // The held amount is red without any comparison, because the panel is meant for a price that
    // cannot be paid.
    SetText(progressText, "<color=red>" + std::to_string(amountHeld) + "</color> / " +
                              std::to_string(targetAmount));
    if (localization_ != nullptr) {
        // The same resource name is filled into all three descriptions, including the one whose
        // button group is hidden below.
        const TextValues values{name};
        SetText(shopDescription,
                localization_->GetLocalizedString("TRINKETS_GET_MORE_SHOP_DESCRIPTION", values));
        SetText(challengesDescription, localization_->GetLocalizedString(
                                           "TRINKETS_GET_MORE_CHALLENGES_DESCRIPTION", values));
        SetText(encountersDescription, localization_->GetLocalizedString(
                                           "TRINKETS_GET_MORE_ENCOUNTERS_DESCRIPTION", values));
    }
    if (ItemWidget* cell = itemWidget.Get(); cell != nullptr && config != nullptr) {
        cell->Setup(SpriteOf(config->sprite), SpriteOf(config->OverrideBackground()), "", nullptr);
    }
    // Exactly one of the two groups is meant to show for a given resource. The shop button is not
    // touched, so it stays as the layout has it.
    const bool dogTag = resourceKey == kDogTag;
    ShowGroup(challengesButton, !dogTag);
    ShowGroup(encountersButton, dogTag);
    gameObject()->SetActive(true);
}

void TrinketsGetMoreWidget::Close() {
    gameObject()->SetActive(false);
}

void TrinketsGetMoreWidget::OpenShop() {
    // The panel is hidden before the owner closes, so it is not still showing when the owner opens
    // again on the way back.
    Close();
    if (screens_ != nullptr) {
        SendTo(screens_->shop, [](Dialog& shop) {
            // The shop is looked up as a plain Dialog. If it also implements IShopDialog it opens
            // at the enhancer packs, otherwise it opens in its usual way.
            if (auto* page = dynamic_cast<IShopDialog*>(&shop)) {
                page->OpenTo(ShopGroupType::EnhancerPacks);
            } else {
                shop.Open();
            }
        });
    }
    // This runs whether or not SendTo found a dialog to open.
    CloseRadioStation();
}

void TrinketsGetMoreWidget::OpenChallenges() {
    Close();
    if (screens_ != nullptr) {
        SendTo(screens_->challenges, [](Dialog& dialog) { dialog.Open(); });
    }
    CloseRadioStation();
}

void TrinketsGetMoreWidget::OpenEncounters() {
    Close();
    if (screens_ != nullptr) {
        SendTo(screens_->expeditionMap, [](Dialog& dialog) { dialog.Open(); });
    }
    CloseRadioStation();
}

void TrinketsGetMoreWidget::SendTo(const DialogTypeId& type,
                                   const std::function<void(Dialog&)>& open) {
    IUIManager* ui = GetUIManager();
    Dialog* owner = OwnerDialog();
    Dialog* target = ui != nullptr ? ui->FindDialog(type.type) : nullptr;
    // Both dialogs are needed: the target to open, the owner to close now and return to later. If
    // either is missing, the owner stays open and only the panel has been hidden.
    if (target == nullptr || owner == nullptr) {
        engine::log::Error("[TrinketsGetMoreWidget] No " + type.name + " to send the player to");
        return;
    }
    engine::Ref<Dialog> back(owner);
    engine::Ref<Dialog> next(target);
    // The callback may run after SendTo has returned, so it captures copies: open is a reference
    // parameter, but capturing it by value copies the function. The dialogs are held as Refs and
    // checked again when the callbacks run.
    owner->Close([this, back, next, open] {
        Dialog* shown = next.Get();
        if (shown == nullptr) {
            return;
        }
        // The subscription is made before the target opens, so that its closing cannot be missed.
        // Assigning it replaces an earlier one, which leaves at most one return pending.
        targetClosed_ = engine::ScopedSubscription(shown->OnClosed, [this, back] {
            targetClosed_.Reset();
            if (Dialog* owner = back.Get()) {
                owner->Open();
            }
        });
        open(*shown);
    });
}

void TrinketsGetMoreWidget::CloseRadioStation() {
    IUIManager* ui = GetUIManager();
    if (ui != nullptr && screens_ != nullptr) {
        ui->CloseDialog(screens_->radioStation.type, {});
    }
}

}  // namespace game
