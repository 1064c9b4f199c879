/*
 * Decides which producer UI is visible as the player comes and goes. At start, and when the player
 * leaves, OpenSmallPanel creates or sets up the small panel; while the player stays inside, the
 * panel is hidden and the dialog for the first product opens, or a no-connection notice when
 * offline. The small panel is created on demand and kept by this trigger, while the larger dialogs
 * come from the UI manager. The trigger callbacks do nothing until UiReady holds.
 */
#include "economy/producers/ProduceUiTrigger.h"

#include <algorithm>
#include <exception>

#include "assets/factories/IUiFactory.h"
#include "economy/producers/GasProduceDialog.h"
#include "economy/producers/OilProduceDialog.h"
#include "economy/producers/Produce.h"
#include "economy/producers/SmallProduceDialog.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "ui/manager/IDialogsParent.h"

namespace game {

void ProduceUiTrigger::Describe(engine::Schema<ProduceUiTrigger>& s) {
    s.Field("produce", &ProduceUiTrigger::produce);
    s.Field("showUiIfActiveObjects", &ProduceUiTrigger::showUiIfActiveObjects);
}

void ProduceUiTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ProduceUiTrigger::Construct);
}

void ProduceUiTrigger::Construct(IUiFactory& uiFactory, IDialogsParent& dialogsParent,
                                 ITimeService& timeService, UIManagerProvider& uiManagerProvider) {
    uiFactory_ = &uiFactory;
    dialogsParent_ = &dialogsParent;
    timeService_ = &timeService;
    uiManagerProvider_ = &uiManagerProvider;
}

std::string ProduceUiTrigger::AnalyticsKey() const {
    const Produce* producer = produce.Get();
    if (producer != nullptr && producer->Produces("Gas")) {
        return "AD_REWARDED_PRODUCE_GAS_SKIP";
    }
    if (producer != nullptr && producer->Produces("CrudeOil")) {
        return "AD_REWARDED_PRODUCE_OIL_SKIP";
    }
    return "AD_REWARDED_PRODUCE_SKIP";
}

void ProduceUiTrigger::Start() {
    OpenSmallPanel().Forget();
}

engine::Task<void> ProduceUiTrigger::OpenSmallPanel() {
    if (timeService_ == nullptr || !timeService_->HasConnection() || produce.Get() == nullptr) {
        co_return;
    }
    if (smallProduceDialog_.Get() == nullptr) {
        if (creatingPanel_) {
            co_return;
        }
        // Creation can suspend this coroutine, and the trigger may be destroyed meanwhile; the Ref
        // shows that afterwards and must be checked before a member is touched.
        const engine::Ref<ProduceUiTrigger> self(this);
        // Leaving the trigger can call this method again while the first panel is still being
        // created; the flag keeps that call from making a second one.
        creatingPanel_ = true;
        SmallProduceDialog* panel = nullptr;
        try {
            panel = co_await uiFactory_->CreateSmallProduceDialog();
        } catch (const std::exception& error) {
            engine::log::Error(std::string("A producer has no small panel: ") + error.what());
        }
        if (self.Get() == nullptr) {
            if (panel != nullptr) {
                // The panel has not been handed to dialogsParent_ yet, so with its trigger gone it
                // is destroyed here rather than left behind.
                panel->gameObject()->Destroy();
            }
            co_return;
        }
        // Cleared after a failed creation as well, so the next exit from the trigger can try
        // again.
        creatingPanel_ = false;
        if (panel == nullptr || produce.Get() == nullptr) {
            co_return;
        }
        dialogsParent_->Add(*panel);
        smallProduceDialog_ = panel;
    }
    smallProduceDialog_->Setup(*produce.Get(), AnalyticsKey());
}

void ProduceUiTrigger::FixedUpdate() {
    SmallProduceDialog* panel = smallProduceDialog_.Get();
    if (panel == nullptr) {
        return;
    }
    // The panel is hidden while at least one listed renderer is enabled; an empty list, or one
    // whose renderers are all gone, leaves it shown.
    const bool covered = std::any_of(showUiIfActiveObjects.begin(), showUiIfActiveObjects.end(),
                                     [](const engine::Ref<engine::MeshRenderer>& renderer) {
                                         return renderer.Get() != nullptr && renderer->Enabled();
                                     });
    panel->gameObject()->SetActive(!covered);
}

bool ProduceUiTrigger::IsPlayer(const engine::Collider& other) const {
    return other.gameObject()->Layer() == kPlayerLayer;
}

// DialogForProduct and OnTriggerStay dereference the UI manager without a test of their own. A
// true result also means that Construct has run, so timeService_ is set.
bool ProduceUiTrigger::UiReady() const {
    return uiManagerProvider_ != nullptr && uiManagerProvider_->UIManager != nullptr &&
           uiManagerProvider_->UIManager->IsInitialized();
}

ProduceDialog* ProduceUiTrigger::DialogForProduct() const {
    const Produce* producer = produce.Get();
    const std::string key = producer != nullptr ? producer->FirstProductKey() : std::string();
    IUIManager& ui = *uiManagerProvider_->UIManager;
    if (key == "Gas") {
        return ui.GetDialog<GasProduceDialog>();
    }
    if (key == "CrudeOil") {
        return ui.GetDialog<OilProduceDialog>();
    }
    return nullptr;
}

void ProduceUiTrigger::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayer(other) || !UiReady()) {
        return;
    }
    if (SmallProduceDialog* panel = smallProduceDialog_.Get()) {
        // FixedUpdate sets the panel's visibility again and again, so hiding it once on entry
        // would not last.
        panel->gameObject()->SetActive(false);
    }
    if (timeService_->HasConnection()) {
        ProduceDialog* dialog = DialogForProduct();
        // Stay calls repeat while the player is inside, so Setup runs only for a different dialog
        // or one that is not active. A dialog closed while the player is still inside is therefore
        // opened again.
        if (dialog != nullptr && produce.Get() != nullptr &&
            (dialog != produceDialog_.Get() || !dialog->IsActive())) {
            produceDialog_ = dialog;
            dialog->Setup(*produce.Get(), AnalyticsKey());
        }
        return;
    }
    if (connectivityDialog_.Get() == nullptr) {
        auto* notice = uiManagerProvider_->UIManager->GetDialog<NoConnectionFlyingDialog>();
        if (notice != nullptr) {
            notice->SetFollowTarget(*this);
            notice->Open();
            connectivityDialog_ = notice;
        }
    }
}

void ProduceUiTrigger::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other) || !UiReady()) {
        return;
    }
    // Released whatever the connection is now, so that the next offline visit shows it again.
    if (NoConnectionFlyingDialog* held = connectivityDialog_.Get();
        held != nullptr && held->IsActive()) {
        held->Close();
    }
    connectivityDialog_ = nullptr;
    // The reference in produceDialog_ is kept; on the next visit the IsActive test in
    // OnTriggerStay lets the same dialog open again.
    if (ProduceDialog* dialog = produceDialog_.Get(); dialog != nullptr && dialog->IsActive()) {
        dialog->Close();
    }
    OpenSmallPanel().Forget();
}

}  // namespace game
