/*
 * Copies the current save records into a named debug folder when the create button is clicked.
 * ConstructCreate stores the services and subscribes to the button and to the start of a scene
 * change, which ends both subscriptions. A click goes through CreateClicked, which checks the
 * name, to CreateSaveFile, which loads and writes the records one by one.
 */
#include "debug/panel/CreateDebugSaveDialog.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/di/Instantiator.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/InputField.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/migration/MerchantData.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "persistence/save/SaveFileUtility.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::debugpanel {

void CreateDebugSaveDialog::Describe(engine::Schema<CreateDebugSaveDialog>& s) {
    s.Field("createButton", &CreateDebugSaveDialog::createButton);
    s.Field("saveNameInputField", &CreateDebugSaveDialog::saveNameInputField);
}

void CreateDebugSaveDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CreateDebugSaveDialog::ConstructCreate);
}

void CreateDebugSaveDialog::ConstructCreate(ISceneService& sceneService,
                                            ISaveDataService& saveDataService,
                                            IUIManager& uiManager) {
    saveDataService_ = &saveDataService;
    uiManager_ = &uiManager;
    // Held as scoped subscriptions in members, so their lifetime is tied to the dialog whose this
    // pointer the handlers capture.
    sceneChange_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    if (Button* create = createButton.Get()) {
        createClicked_ = engine::ScopedSubscription(create->OnClick, [this] { CreateClicked(); });
    }
}

void CreateDebugSaveDialog::Unsubscribe() {
    sceneChange_ = {};
    createClicked_ = {};
}

// A missing input field counts as an empty name. In that case nothing is written and a short
// message appears at the button's position, provided both the message dialog and the button exist.
void CreateDebugSaveDialog::CreateClicked() {
    const engine::InputField* field = saveNameInputField.Get();
    const std::string name = field != nullptr ? field->GetText() : std::string();
    if (name.empty()) {
        auto* info = uiManager_->GetDialog<InformationalDialog>();
        if (Button* create = createButton.Get(); info != nullptr && create != nullptr) {
            info->Show(create->transform()->Position(), kNoName, kMessageSeconds);
        }
        return;
    }
    CreateSaveFile(name);
}

// The name becomes the folder's last part, so "boss" gives "DebugSaves/boss" and using it again
// targets the same folder.
int CreateDebugSaveDialog::CreateSaveFile(const std::string& name) {
    const std::string folder = std::string("DebugSaves/") + name;
    const SaveRecordType* types[] = {
        &GameSaveDataV2::Type(),       &GarageSaveData::Type(),    &ShopSaveData::Type(),
        &ChallengesSaveDataV2::Type(), &InventorySaveData::Type(), &ExpeditionsSaveData::Type(),
        &BattlepassData::Type(),       &MerchantData::Type(),      &TradesSaveData::Type(),
        &ScavengersSaveData::Type(),   &EventsSaveData::Type()};
    int written = 0;
    for (const SaveRecordType* type : types) {
        const auto record = saveDataService_->LoadData(*type);
        // An empty result counts as a failed write, and the loop goes on with the next record. The
        // list has eleven types, so two failures return 9; a caller can tell a partial preset by a
        // lower count.
        if (!saveDataService_->SaveFileUtility().WriteAtPath(*record, folder).empty()) {
            ++written;
        }
    }
    return written;
}

}  // namespace game::debugpanel

#endif
