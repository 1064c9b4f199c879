/*
 * Switches the panel's pages and gives the derived tabs their shared helpers. Awake gathers the
 * tabs in the world; a click walks that list and turns each tab's page and outline on or off,
 * depending on whether it is the clicked one. The click subscription lives between OnEnable and
 * OnDisable, through virtual hooks a derived tab can extend.
 */
#include "debug/panel/DebugTab.h"

#if ASHCAMP_DEBUG_TOOLS

#include "debug/panel/DebugGate.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/World.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game::debugpanel {

void DebugTab::Describe(engine::Schema<DebugTab>& s) {
    s.Base<Button>();
    s.Field("content", &DebugTab::content);
    s.Field("selectedOutline", &DebugTab::selectedOutline);
}

// A derived tab may declare its own Construct, which hides this one, so each class injects its own
// by qualified name. An override must call this method, or the services here stay null.
void DebugTab::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTab::Construct);
    instantiator.InjectMethod(*this, &DebugTab::ConstructGate);
}

void DebugTab::ConstructGate(IRemoteGameConfigSource& remoteConfig) {
    remoteConfig_ = &remoteConfig;
}

// Until ConstructGate has run the answer is false.
bool DebugTab::DebuggingEnabled() const {
    return remoteConfig_ != nullptr && DebugEnabled(*remoteConfig_);
}

void DebugTab::WhenClicked(std::vector<engine::ScopedSubscription>& into,
                           const engine::Ref<Button>& button, std::function<void()> handler) {
    if (Button* control = button.Get()) {
        into.emplace_back(control->OnClick, std::move(handler));
    }
}

void DebugTab::ShowSwitch(engine::Component* control, bool on) {
    constexpr engine::Color kOn{0.0F, 1.0F, 0.0F, 1.0F};
    constexpr engine::Color kOff{1.0F, 0.0F, 0.0F, 1.0F};
    if (auto* image = control != nullptr ? control->GetComponent<engine::Image>() : nullptr) {
        image->SetColor(on ? kOn : kOff);
    }
}

void DebugTab::Construct(ISaveDataService& saveDataService, IUIManager& uiManager, ISounds&) {
    saveDataService_ = &saveDataService;
    uiManager_ = &uiManager;
}

void DebugTab::Awake() {
    Button::Awake();
    // The list is taken once per Awake, so a tab created later isn't switched by this one.
    tabs_.clear();
    for (DebugTab* tab : GetWorld().FindObjectsOfType<DebugTab>()) {
        tabs_.emplace_back(tab);
    }
}

void DebugTab::OnEnable() {
    Button::OnEnable();
    Subscribe();
}

void DebugTab::OnDisable() {
    Unsubscribe();
    Button::OnDisable();
}

void DebugTab::Subscribe() {
    clicked_ = engine::ScopedSubscription(OnClick, [this] { OnClicked(); });
}

void DebugTab::Unsubscribe() {
    clicked_ = {};
}

void DebugTab::OnClicked() {
    for (const engine::Ref<DebugTab>& ref : tabs_) {
        if (DebugTab* tab = ref.Get()) {
            tab->SetContentActive(tab == this);
        }
    }
}

// Page and outline are checked separately: a tab lacking one still switches the other.
void DebugTab::SetContentActive(bool active) {
    if (engine::GameObject* page = content.Get()) {
        page->SetActive(active);
    }
    if (engine::GameObject* outline = selectedOutline.Get()) {
        outline->SetActive(active);
    }
}

}  // namespace game::debugpanel

#endif
