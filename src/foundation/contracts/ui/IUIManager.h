#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/di/TypeName.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

class Dialog;

// A dialog class as the manager keys it: the exact class, its full name for the UI element
// table, and how to find a dialog of the class on a new copy of its template.
struct DialogTypeId {
    std::type_index type;
    std::string name;
    Dialog* (*componentOf)(const engine::GameObject& object) = nullptr;

    template <typename T>
    static DialogTypeId Of() {
        return {
            std::type_index(typeid(T)), engine::TypeName<T>(),
            [](const engine::GameObject& object) -> Dialog* { return object.GetComponent<T>(); }};
    }
};

// Where a world position shows on the UI: the UI camera's world point, the same kept off the
// screen edges, and whether the position is on screen.
struct UiSpacePosition {
    engine::Vector3 uiPosition;
    engine::Vector3 clampedUiPosition;
    bool onScreen = false;
};

// The current scene's UI manager as dialogs, widgets, buttons and features reach it. Dialog
// types are matched exactly, never through their base classes.
class IUIManager {
public:
    using Callback = std::function<void()>;

    virtual ~IUIManager() = default;

    virtual engine::Canvas* Canvas() const = 0;
    virtual engine::Camera* UICamera() const = 0;
    virtual bool IsInitialized() const = 0;
    // Raised with a registered dialog whenever it raises its OnOpened / OnClosed.
    virtual engine::Event<Dialog&>& OnDialogOpened() = 0;
    virtual engine::Event<Dialog&>& OnDialogClosed() = 0;

    // The dialog registered under exactly this class, or nullptr.
    virtual Dialog* FindDialog(std::type_index type) const = 0;
    // The dialog registered under the class of this full name ("game::ScavengersDialog"), or
    // nullptr: for screens whose classes this caller cannot see.
    virtual Dialog* FindDialogNamed(std::string_view typeName) const = 0;
    template <typename T>
    T* GetDialog() const {
        return static_cast<T*>(FindDialog(typeid(T)));
    }
    template <typename T>
    bool HasDialog() const {
        return FindDialog(typeid(T)) != nullptr;
    }

    // A scene may hold a dialog for its first use: the lookups above build it, these do not.
    // For watchers that must not make what they watch: a dialog not built yet is closed.
    // The dialog registered under exactly this class if it is built, or nullptr.
    virtual Dialog* FindBuiltDialog(std::type_index type) const = 0;
    // Whether a dialog is registered under exactly this class, built or not.
    virtual bool IsRegistered(std::type_index type) const = 0;
    // Raised with a held dialog once its first lookup has built and set it up.
    virtual engine::Event<Dialog&>& OnDialogBuilt() = 0;
    template <typename T>
    T* GetBuiltDialog() const {
        return static_cast<T*>(FindBuiltDialog(typeid(T)));
    }

    // A registered dialog of the class opens with the callback; an unregistered class does
    // nothing and never calls it.
    template <typename T>
    void OpenDialog(Callback callBack = {}) {
        OpenDialog(std::type_index(typeid(T)), std::move(callBack));
    }
    virtual void OpenDialog(std::type_index type, Callback callBack) = 0;
    // Opens this dialog, registered or not.
    virtual void OpenDialog(Dialog& dialog, Callback callBack = {}) = 0;
    // A registered dialog of the class that is active closes; otherwise nothing happens and the
    // callback is never called.
    template <typename T>
    void CloseDialog(Callback callBack = {}) {
        CloseDialog(std::type_index(typeid(T)), std::move(callBack));
    }
    virtual void CloseDialog(std::type_index type, Callback callBack) = 0;
    // Closes this dialog whatever its state.
    virtual void CloseDialog(Dialog& dialog, Callback callBack = {}) = 0;

    virtual bool AnyFullScreenDialogOpen() const = 0;
    virtual bool AnyPopupDialogOpen() const = 0;
    virtual void Show(bool animate = true) = 0;
    virtual void Hide(bool animate = true) = 0;
    virtual bool IsPointerOverUi() const = 0;
    virtual UiSpacePosition ConvertWorldToUISpace(const engine::Vector3& position) const = 0;
    virtual void Process(float deltaTime) = 0;
    virtual void Init() = 0;
    virtual void SetUiInteractable(bool value) = 0;
    virtual bool IsUiInteractable() const = 0;
    virtual void SetCanvasGroupBlockRaycasts(bool value) = 0;

    // The registered dialog of the class, created from its template first when needed; it is
    // returned closed. OpenDialogAsync opens it as well.
    virtual engine::Task<Dialog*> GetDialogAsync(DialogTypeId type,
                                                 engine::CancellationToken token) = 0;
    virtual engine::Task<Dialog*> OpenDialogAsync(DialogTypeId type,
                                                  engine::CancellationToken token) = 0;
    template <typename T>
    engine::Task<T*> GetDialogAsync(engine::CancellationToken token = {}) {
        Dialog* dialog = co_await GetDialogAsync(DialogTypeId::Of<T>(), token);
        co_return static_cast<T*>(dialog);
    }
    template <typename T>
    engine::Task<T*> OpenDialogAsync(engine::CancellationToken token = {}) {
        Dialog* dialog = co_await OpenDialogAsync(DialogTypeId::Of<T>(), token);
        co_return static_cast<T*>(dialog);
    }
};

}  // namespace game
