#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "ui/core/Dialog.h"

namespace engine {
class InputField;
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class Button;
class ISaveDataService;
class ISceneService;
class IUIManager;
}  // namespace game

namespace game::debugpanel {

// Names a new save preset. Without a name it says so; with one it writes the ten records'
// documents into the persistent folder's "DebugSaves/<name>/" (the save files' own writer keeps
// the path inside that folder), the texts a preset is authored from. Nothing joins the shipped
// list at run time, so OnSaveCreated is not raised.
class CreateDebugSaveDialog final : public Dialog {
public:
    static constexpr const char* kNoName = "Enter save preset name";
    static constexpr float kMessageSeconds = 1.0F;

    engine::Ref<Button> createButton;  // set in the template
    engine::Ref<engine::InputField> saveNameInputField;

    engine::Event<> OnSaveCreated;

    static void Describe(engine::Schema<CreateDebugSaveDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCreate(ISceneService& sceneService, ISaveDataService& saveDataService,
                         IUIManager& uiManager);
    void CreateClicked();
    // The number of record documents written.
    int CreateSaveFile(const std::string& name);

private:
    void Unsubscribe();

    ISaveDataService* saveDataService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription createClicked_;
};

}  // namespace game::debugpanel

#endif
