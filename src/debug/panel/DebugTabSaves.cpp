/*
 * Fills the debug panel's saves page with one button for each preset that loads. Subscribe
 * attaches the handlers and then calls RefreshDebugButtons, which hides the old buttons, loads and
 * sorts the presets, and takes a button from the pool for each. The same refresh runs when the
 * create dialog reports a new save. Injection has to supply the assets first, since without them
 * the list comes out empty.
 */
#include "debug/panel/DebugTabSaves.h"

#if ASHCAMP_DEBUG_TOOLS

#include <algorithm>

#include "assets/IAssets.h"
#include "assets/pools/GameObjectPool.h"
#include "debug/panel/CreateDebugSaveDialog.h"
#include "debug/panel/DebugSavesConfig.h"
#include "debug/panel/LoadSaveButton.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game::debugpanel {

void DebugTabSaves::Describe(engine::Schema<DebugTabSaves>& s) {
    s.Base<DebugTab>();
    s.Field("gameObjectPool", &DebugTabSaves::gameObjectPool);
    s.Field("createSaveButton", &DebugTabSaves::createSaveButton);
}

void DebugTabSaves::InjectFrom(engine::IInstantiator& instantiator) {
    DebugTab::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugTabSaves::ConstructSaves);
}

void DebugTabSaves::ConstructSaves(IAssets& assets) {
    assets_ = &assets;
}

void DebugTabSaves::Awake() {
    DebugTab::Awake();
    // The button is hidden here, yet Subscribe still attaches its click handler, so showing it
    // again is enough to make it work.
    if (Button* create = createSaveButton.Get()) {
        create->gameObject()->SetActive(false);
    }
}

void DebugTabSaves::Subscribe() {
    DebugTab::Subscribe();
    if (Button* create = createSaveButton.Get()) {
        createClicked_ =
            engine::ScopedSubscription(create->OnClick, [this] { CreateSaveButtonClicked(); });
    }
    // If the dialog is not available at this moment, no handler is attached, and new saves show up
    // at the next Subscribe.
    if (auto* dialog =
            UIManager() != nullptr ? UIManager()->GetDialog<CreateDebugSaveDialog>() : nullptr) {
        saveCreated_ =
            engine::ScopedSubscription(dialog->OnSaveCreated, [this] { RefreshDebugButtons(); });
    }
    // Runs whether or not the dialog was found, so the page has its buttons either way.
    RefreshDebugButtons();
}

void DebugTabSaves::Unsubscribe() {
    // Assigning an empty subscription drops the handler at once instead of at the tab's
    // destruction.
    createClicked_ = {};
    saveCreated_ = {};
    DebugTab::Unsubscribe();
}

std::vector<DebugTabSaves::Preset> DebugTabSaves::LoadPresets() {
    std::vector<Preset> presets;
    if (assets_ == nullptr) {
        return presets;
    }
    const std::string prefix = std::string(DebugSavesConfig::kFolder) + "/";
    for (const std::string& address :
         assets_->GetAssetsAddresses<DebugSavesConfig>(DebugSavesConfig::kFolder)) {
        if (auto preset = assets_->Load<DebugSavesConfig>(address)) {
            // Cuts the folder off the front: with a folder F, the address "F/12_town" becomes
            // "12_town". An address without that prefix is kept whole.
            std::string name =
                address.starts_with(prefix) ? address.substr(prefix.size()) : address;
            presets.emplace_back(std::move(name), std::move(preset));
        }
    }
    return presets;
}

void DebugTabSaves::OrderPresets(std::vector<Preset>& presets) {
    // A plain sort could swap presets with equal numbers from one refresh to the next; the stable
    // one turns 10, 2a, 2b into 2a, 2b, 10.
    std::stable_sort(presets.begin(), presets.end(), [](const Preset& a, const Preset& b) {
        return PresetNumber(a.first) < PresetNumber(b.first);
    });
}

void DebugTabSaves::RefreshDebugButtons() {
    GameObjectPool* pool = gameObjectPool.Get();
    if (pool == nullptr) {
        return;
    }
    // Hide the previous round first; otherwise its buttons would stay on the page beside the ones
    // set up below.
    for (LoadSaveButton* button :
         pool->gameObject()->GetComponentsInChildren<LoadSaveButton>(false)) {
        button->gameObject()->SetActive(false);
    }
    std::vector<Preset> presets = LoadPresets();
    OrderPresets(presets);
    for (const Preset& preset : presets) {
        if (LoadSaveButton* button = pool->Take<LoadSaveButton>()) {
            button->Setup(preset.second, preset.first);
        }
    }
}

void DebugTabSaves::CreateSaveButtonClicked() {
    UIManager()->OpenDialog<CreateDebugSaveDialog>();
}

}  // namespace game::debugpanel

#endif
