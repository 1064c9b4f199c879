#pragma once

#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/TypeHash.h"
#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/DialogType.h"

namespace engine {
class CanvasGroup;
class GraphicRaycaster;
}  // namespace engine

namespace game {

class DialogOnFirstUse;
class IDialogsParent;
class IUiFactory;
class IUiInfoService;
class UIManagerProvider;

// The root of a scene's screen UI: the UI camera, the registry of dialogs by exact class (in
// the order they were registered, which is the order they are ticked in), the creation of
// dialogs the scene does not contain, and showing, hiding and hit-testing the whole UI. The
// dialogs stand in the UI element table's order under their parents, so later rows draw on top.
// A scene dialog held by a DialogOnFirstUse is registered in its place and built there by the
// first lookup of its class.
class UIManager : public engine::Component, public engine::IInjectable, public IUIManager {
public:
    using Contracts = engine::Contracts<IUIManager>;

#if defined(__ANDROID__)
    static constexpr int BannerSafeZone = 90;
#else
    static constexpr int BannerSafeZone = 150;
#endif
    static constexpr float FadeDuration = 0.15f;

    // Set in the scene.
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    static void Describe(engine::Schema<UIManager>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Sets the manager up at once: camera, canvases and the scene's dialogs.
    void Construct(IUiInfoService& uiInfo, IUiFactory& uiFactory, UIManagerProvider& provider);

    engine::Canvas* WorldCanvas() const {
        return worldCanvas_.Get();
    }
    void SetWorldCanvas(engine::Canvas* worldCanvas) {
        worldCanvas_ = worldCanvas;
    }

    // IUIManager
    engine::Canvas* Canvas() const override {
        return canvas.Get();
    }
    engine::Camera* UICamera() const override {
        return uiCamera_.Get();
    }
    bool IsInitialized() const override {
        return isInitialized_;
    }
    engine::Event<Dialog&>& OnDialogOpened() override {
        return onDialogOpened_;
    }
    engine::Event<Dialog&>& OnDialogClosed() override {
        return onDialogClosed_;
    }
    Dialog* FindDialog(std::type_index type) const override;
    Dialog* FindBuiltDialog(std::type_index type) const override;
    bool IsRegistered(std::type_index type) const override;
    engine::Event<Dialog&>& OnDialogBuilt() override {
        return onDialogBuilt_;
    }
    Dialog* FindDialogNamed(std::string_view typeName) const override;
    void OpenDialog(std::type_index type, Callback callBack) override;
    void OpenDialog(Dialog& dialog, Callback callBack = {}) override;
    void CloseDialog(std::type_index type, Callback callBack) override;
    void CloseDialog(Dialog& dialog, Callback callBack = {}) override;
    using IUIManager::CloseDialog;
    using IUIManager::OpenDialog;
    bool AnyFullScreenDialogOpen() const override;
    bool AnyPopupDialogOpen() const override;
    void Show(bool animate = true) override;
    void Hide(bool animate = true) override;
    bool IsPointerOverUi() const override;
    UiSpacePosition ConvertWorldToUISpace(const engine::Vector3& position) const override;
    void Process(float deltaTime) override;
    void Init() override;
    void SetUiInteractable(bool value) override;
    bool IsUiInteractable() const override {
        return isInteractable_;
    }
    void SetCanvasGroupBlockRaycasts(bool value) override;
    engine::Task<Dialog*> GetDialogAsync(DialogTypeId type,
                                         engine::CancellationToken token) override;
    engine::Task<Dialog*> OpenDialogAsync(DialogTypeId type,
                                          engine::CancellationToken token) override;
    using IUIManager::GetDialogAsync;
    using IUIManager::OpenDialogAsync;

protected:
    void OnDestroy() override;

private:
    struct Entry {
        std::type_index type;
        std::string typeName;  // of the dialog's run-time class, for the table's rows
        engine::Ref<Dialog> dialog;
        engine::Ref<DialogOnFirstUse> onFirstUse;  // while the dialog is not built yet
    };

    void FindUiCamera();
    void FindWorldCanvas();
    void InitDialogs();
    void InitDialog(Dialog& dialog);
    void Register(std::type_index type, Dialog& dialog);
    void RegisterOnFirstUse(DialogOnFirstUse& place);
    void AddEntry(Entry entry);
    // The entry's dialog, built first if it waits for its first use.
    Dialog* DialogOf(std::size_t index) const;
    Dialog* BuildOnFirstUse(std::size_t index);
    void SortChildDialogsInHierarchy();
    bool AnyActiveDialogOf(DialogType dialogType) const;
    void SetCanvasAlpha(float alpha, bool animate);
    bool IsRequested(std::type_index type) const;
    engine::Task<void> WaitForServiceInitialization(engine::CancellationToken token);
    // For errors: the scene the manager's UI stands in.
    std::string SceneName() const;
    // Creates, closes and registers the dialog; the pending entry goes whatever the outcome.
    engine::Task<Dialog*> CreateDialog(DialogTypeId type, engine::CancellationToken token);

    IUiInfoService* uiInfo_ = nullptr;
    IUiFactory* uiFactory_ = nullptr;
    UIManagerProvider* provider_ = nullptr;
    engine::Ref<IDialogsParent> dialogsParent_;
    engine::Ref<engine::Camera> uiCamera_;
    engine::Ref<engine::Canvas> worldCanvas_;
    std::vector<engine::Ref<engine::GraphicRaycaster>> graphicRaycasters_;
    std::vector<std::type_index> getDialogRequests_;
    std::vector<Entry> dialogs_;
    // Each class's entries in list order: looked up every frame by the buildings.
    std::unordered_map<std::type_index, std::vector<std::size_t>, engine::TypeHash> entriesByType_;
    bool isInteractable_ = true;
    bool isInitialized_ = false;
    engine::Event<Dialog&> onDialogOpened_;
    engine::Event<Dialog&> onDialogClosed_;
    engine::Event<Dialog&> onDialogBuilt_;
};

}  // namespace game
