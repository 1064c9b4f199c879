/*
 * Keeps the registry of a scene's dialogs and runs the UI around them. Construct stores the
 * services and calls Init, which finds the cameras and canvases and registers the dialogs already
 * in the hierarchy. Lookups go through that registry and may build a dialog held back until first
 * use; GetDialogAsync falls back to the UI factory when a lookup finds nothing. Each dialog passes
 * through InitDialog, which relays its opened and closed events to the manager's own. Async
 * methods watch the manager's lifetime, because it can be destroyed while they wait.
 */
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

#include "assets/factories/IUiFactory.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/CachedCast.h"
#include "engine/core/Log.h"
#include "engine/di/TypeIndexName.h"
#include "engine/input/Input.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "ui/core/Dialog.h"
#include "ui/core/IUiInfoService.h"
#include "ui/manager/DialogOnFirstUse.h"
#include "ui/manager/IDialogsParent.h"

namespace game {
namespace {

constexpr float UiCameraNearClip = -5.0f;
constexpr float UiCameraFarClip = 25.0f;
constexpr float UiCameraDepth = -4420.0f;
// Screen margins, in pixels, that world-following elements are kept inside.
constexpr float ClampSide = 70.0f;
constexpr float ClampBottom = 380.0f;
constexpr float ClampTop = 70.0f + 310.0f;
// Depth handed to the UI camera when a screen point is turned into a world one; it lies between
// the clip planes above, -5 and 25.
constexpr float UiPlaneDistance = 5.0f;

// The name is resolved on the first call and the id kept, so the per-frame write in Process does
// no lookup by name.
int UnscaledTimeShaderProperty() {
    static const int id = engine::ShaderGlobals::PropertyToId("_UnscaledTime");
    return id;
}

// A manager destroyed while its task waited ends that task as cancelled.
void ThrowIfGone(const engine::LifetimeWatch& alive) {
    // Call this after a wait and before the next use of a member: the resumed coroutine may hold a
    // pointer to a manager that is gone.
    if (alive.Expired()) {
        throw engine::OperationCanceledError("The UI manager was destroyed.");
    }
}

}  // namespace

void UIManager::Describe(engine::Schema<UIManager>& s) {
    s.Field("canvas", &UIManager::canvas);
    s.Field("canvasGroup", &UIManager::canvasGroup);
}

void UIManager::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &UIManager::Construct);
}

void UIManager::Construct(IUiInfoService& uiInfo, IUiFactory& uiFactory,
                          UIManagerProvider& provider) {
    uiFactory_ = &uiFactory;
    uiInfo_ = &uiInfo;
    provider_ = &provider;
    // The services must be stored before this, since setting up the dialogs sorts them by the rows
    // of uiInfo_.
    Init();
    // The raycasters are gathered once, here; SetUiInteractable switches exactly this list.
    graphicRaycasters_.clear();
    for (engine::GraphicRaycaster* raycaster :
         gameObject()->GetComponentsInChildren<engine::GraphicRaycaster>()) {
        graphicRaycasters_.emplace_back(raycaster);
    }
}

void UIManager::Init() {
    // A second run would subscribe to every dialog again, and each opening would then be relayed
    // twice.
    if (isInitialized_) {
        return;
    }
    dialogsParent_ = gameObject()->GetComponentInChildren<IDialogsParent>();
    FindUiCamera();
    FindWorldCanvas();
    InitDialogs();
    // Set last, because Process and the waiting requests take this flag to mean that the registry
    // is filled.
    isInitialized_ = true;
}

void UIManager::FindUiCamera() {
    uiCamera_ = gameObject()->GetComponentInChildren<engine::Camera>();
    engine::Camera* camera = uiCamera_.Get();
    if (camera == nullptr) {
        return;
    }
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->nearClipPlane = UiCameraNearClip;
    camera->farClipPlane = UiCameraFarClip;
    // Only the depth is replaced; x and y stay as the scene placed them.
    engine::Vector3 position = camera->transform()->LocalPosition();
    position.z = UiCameraDepth;
    camera->transform()->SetLocalPosition(position);
}

void UIManager::FindWorldCanvas() {
    for (engine::Canvas* found : gameObject()->GetComponentsInChildren<engine::Canvas>(true)) {
        // With several world-space canvases the last one found wins; with none, worldCanvas_ keeps
        // its value.
        if (found->GetRenderMode() == engine::RenderMode::WorldSpace) {
            worldCanvas_ = found;
        }
    }
}

void UIManager::InitDialogs() {
    // One walk, so a dialog built on first use keeps its place in the registry's order.
    for (engine::Component* part : gameObject()->GetComponentsInChildren<engine::Component>(true)) {
        // The key is the run-time class, so a dialog of a derived class is found under that class
        // and not under its base.
        if (auto* dialog = engine::CachedCast<Dialog>(part)) {
            Register(typeid(*dialog), *dialog);
        } else if (auto* place = engine::CachedCast<DialogOnFirstUse>(part)) {
            RegisterOnFirstUse(*place);
        }
    }
    SortChildDialogsInHierarchy();
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
        // Entries still waiting for their first use give null here and are initialised by
        // BuildOnFirstUse instead.
        if (Dialog* dialog = dialogs_[i].dialog.Get()) {
            InitDialog(*dialog);
        }
    }
}

void UIManager::Register(std::type_index type, Dialog& dialog) {
    // A class has at most one live entry. The first one registered stays and a duplicate is only
    // logged.
    if (IsRegistered(type)) {
        engine::log::Error("[UIManager] " + dialog.Name() + ": a dialog of class " +
                           engine::ShortTypeNameOf(dialog) + " is registered already");
        return;
    }
    // The key is the type the caller passed, while the name comes from the object itself, for
    // matching against the table's rows.
    AddEntry({type, engine::QualifiedName(typeid(dialog)), engine::Ref<Dialog>(&dialog), {}});
}

void UIManager::RegisterOnFirstUse(DialogOnFirstUse& place) {
    const std::optional<std::type_index> type = place.DialogClass();
    // DialogClass has already logged the unknown name, so the place is skipped without a second
    // message.
    if (!type) {
        return;
    }
    if (IsRegistered(*type)) {
        engine::log::Error("[UIManager] " + place.Name() + ": a dialog of class " +
                           place.dialogType + " is registered already");
        return;
    }
    AddEntry({*type, engine::QualifiedName(*type), {}, engine::Ref<DialogOnFirstUse>(&place)});
}

void UIManager::AddEntry(Entry entry) {
    // The size before the push is the index the new entry gets: with two entries present, the
    // third is recorded as 2. Entries are emptied but never erased or reordered, which keeps the
    // stored indices valid.
    entriesByType_[entry.type].push_back(dialogs_.size());
    dialogs_.push_back(std::move(entry));
}

bool UIManager::IsRegistered(std::type_index type) const {
    // An entry with both references empty does not count, so after a failed build the class can be
    // registered again.
    return std::any_of(dialogs_.begin(), dialogs_.end(), [&](const Entry& entry) {
        return entry.type == type && (entry.dialog || entry.onFirstUse);
    });
}

// A lookup is what first uses a dialog, so the const lookups build it: to their callers it
// was registered all along.
Dialog* UIManager::DialogOf(std::size_t index) const {
    if (Dialog* dialog = dialogs_[index].dialog.Get()) {
        return dialog;
    }
    return const_cast<UIManager*>(this)->BuildOnFirstUse(index);
}

Dialog* UIManager::BuildOnFirstUse(std::size_t index) {
    DialogOnFirstUse* place = dialogs_[index].onFirstUse.Get();
    if (place == nullptr) {
        return nullptr;
    }
    // Taken first: a lookup of the class while the copy is injected finds nothing to build.
    dialogs_[index].onFirstUse.Reset();
    Dialog* dialog = place->Build();
    // By index again: the injection may have registered other dialogs.
    Entry& entry = dialogs_[index];
    if (dialog == nullptr) {
        // Unregistered: a later request goes to the UI factory like any missing dialog.
        entry.typeName.clear();
        return nullptr;
    }
    // Stored before Init, so a lookup made from inside it finds this dialog. The event comes last,
    // when the dialog is initialised and in its drawing order.
    entry.dialog = dialog;
    InitDialog(*dialog);
    SortChildDialogsInHierarchy();
    onDialogBuilt_.Raise(*dialog);
    return dialog;
}

void UIManager::InitDialog(Dialog& dialog) {
    dialog.Init(*this);
    // The relay turns a dialog's own event into one that names the dialog. It holds a reference
    // checked at each raise, and the watch ties the subscription to the manager's lifetime.
    dialog.OnOpened.Subscribe(Watch(), [this, target = engine::Ref<Dialog>(&dialog)] {
        if (Dialog* opened = target.Get()) {
            onDialogOpened_.Raise(*opened);
        }
    });
    dialog.OnClosed.Subscribe(Watch(), [this, target = engine::Ref<Dialog>(&dialog)] {
        if (Dialog* closed = target.Get()) {
            onDialogClosed_.Raise(*closed);
        }
    });
}

// Moving each row's dialog to the end in table order leaves the last row on top. With rows A, C
// and siblings C, X, A, moving A changes nothing and moving C gives X, A, C: a dialog without a
// row ends up below its listed siblings.
void UIManager::SortChildDialogsInHierarchy() {
    for (const UiElementInfo& info : uiInfo_->Infos()) {
        const auto match = std::find_if(dialogs_.begin(), dialogs_.end(), [&](const Entry& entry) {
            // An unbuilt entry has nothing to move yet; the sort runs again once it is built.
            return entry.dialog && entry.typeName == info.Type();
        });
        if (match != dialogs_.end()) {
            match->dialog->transform()->SetAsLastSibling();
        }
    }
}

Dialog* UIManager::FindDialog(std::type_index type) const {
    const auto entries = entriesByType_.find(type);
    if (entries == entriesByType_.end()) {
        return nullptr;
    }
    // A class can have several entries when earlier ones are dead. The first live one answers, and
    // if it is unbuilt this call builds it, so a lookup can instantiate a template.
    for (const std::size_t i : entries->second) {
        if (dialogs_[i].dialog || dialogs_[i].onFirstUse) {
            return DialogOf(i);
        }
    }
    return nullptr;
}

Dialog* UIManager::FindBuiltDialog(std::type_index type) const {
    // Reads the references directly instead of going through DialogOf, so asking never triggers a
    // build.
    for (const Entry& entry : dialogs_) {
        if (entry.type == type && entry.dialog) {
            return entry.dialog.Get();
        }
    }
    return nullptr;
}

Dialog* UIManager::FindDialogNamed(std::string_view typeName) const {
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
        // Matches the qualified class name. A failed build has cleared its entry's name, and the
        // second test passes over dialogs that are gone.
        if (dialogs_[i].typeName == typeName && (dialogs_[i].dialog || dialogs_[i].onFirstUse)) {
            return DialogOf(i);
        }
    }
    return nullptr;
}

void UIManager::OpenDialog(std::type_index type, Callback callBack) {
    // When the lookup gives no dialog, nothing opens and the callback is not called.
    if (Dialog* dialog = FindDialog(type)) {
        dialog->Open(std::move(callBack), nullptr);
    }
}

void UIManager::OpenDialog(Dialog& dialog, Callback callBack) {
    dialog.Open(std::move(callBack), nullptr);
}

void UIManager::CloseDialog(std::type_index type, Callback callBack) {
    // A dialog that is not active is left alone, and the callback is then not called either.
    if (Dialog* dialog = FindDialog(type); dialog != nullptr && dialog->IsActive()) {
        dialog->Close(std::move(callBack));
    }
}

void UIManager::CloseDialog(Dialog& dialog, Callback callBack) {
    dialog.Close(std::move(callBack));
}

bool UIManager::AnyActiveDialogOf(DialogType dialogType) const {
    return std::any_of(dialogs_.begin(), dialogs_.end(), [&](const Entry& entry) {
        // Only built dialogs are asked; an unbuilt one cannot be open and is not built for this
        // question.
        const Dialog* dialog = entry.dialog.Get();
        return dialog != nullptr && dialog->GetDialogType() == dialogType && dialog->IsActive();
    });
}

bool UIManager::AnyFullScreenDialogOpen() const {
    return AnyActiveDialogOf(DialogType::Fullscreen);
}

bool UIManager::AnyPopupDialogOpen() const {
    return AnyActiveDialogOf(DialogType::Popup);
}

void UIManager::Show(bool animate) {
    SetCanvasAlpha(1.0f, animate);
    // Input changes at once while the alpha may still be fading, so the UI accepts clicks before
    // it is fully visible, and in Hide stops accepting them before it has vanished.
    SetUiInteractable(true);
}

void UIManager::Hide(bool animate) {
    SetCanvasAlpha(0.0f, animate);
    SetUiInteractable(false);
}

void UIManager::SetCanvasAlpha(float alpha, bool animate) {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr) {
        engine::log::Error("Warning, can't show/hide UI. canvasGroup missing");
        return;
    }
    if (!animate) {
        group->SetAlpha(alpha);
        return;
    }
    // Ends a fade still running on the group, for example a Show overtaken by Hide; otherwise both
    // would write the alpha.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
    engine::DoFade(*group, alpha, FadeDuration).SetEase(engine::Ease::InSine).SetUpdate(true);
}

void UIManager::SetUiInteractable(bool value) {
    isInteractable_ = value;
    for (const engine::Ref<engine::GraphicRaycaster>& raycaster : graphicRaycasters_) {
        if (engine::GraphicRaycaster* alive = raycaster.Get()) {
            alive->SetEnabled(value);
        }
    }
}

void UIManager::SetCanvasGroupBlockRaycasts(bool value) {
    // Independent of SetUiInteractable: neither the raycasters nor isInteractable_ change here.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(value);
    }
}

bool UIManager::IsPointerOverUi() const {
    const engine::EventSystem* events = engine::EventSystem::Current();
    if (events == nullptr) {
        return false;
    }
    // The first touch is tested by its finger id; when it is not over the UI, or there is no
    // touch, the pointer query without an id decides.
    if (engine::Input::TouchSupported() && engine::Input::TouchCount() > 0 &&
        events->IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId)) {
        return true;
    }
    return events->IsPointerOverGameObject();
}

UiSpacePosition UIManager::ConvertWorldToUISpace(const engine::Vector3& position) const {
    const ICameraBehaviour* behaviour = ICameraBehaviour::Instance();
    const engine::Camera* camera = behaviour != nullptr ? behaviour->Camera() : nullptr;
    const engine::Camera* uiCamera = uiCamera_.Get();
    // Without a world camera the result is a default UiSpacePosition.
    if (camera == nullptr) {
        return {};
    }
    engine::Vector3 screen = camera->WorldToScreenPoint(position);
    // A point behind the camera projects mirrored, so both axes are flipped back. On a 1920 wide
    // screen, x 1500 becomes -1500, which clamps to the left margin at 70 and counts as off
    // screen.
    if (screen.z < 0.0f) {
        screen.x = -screen.x;
        screen.y = -screen.y;
    }
    const auto width = static_cast<float>(engine::Screen::Width());
    const auto height = static_cast<float>(engine::Screen::Height());
    // The lower bound is tested first, so it wins on screens too small for both margins.
    const float clampedX = screen.x < ClampSide ? ClampSide : std::min(screen.x, width - ClampSide);
    // On a 1080 high screen y stays between 380 and 700, so 900 becomes 700.
    const float clampedY =
        screen.y < ClampBottom ? ClampBottom : std::min(screen.y, height - ClampTop);
    UiSpacePosition result;
    // An overlay canvas has no camera: its world positions are screen pixels.
    const auto onUi = [uiCamera](float x, float y) {
        return uiCamera != nullptr ? uiCamera->ScreenToWorldPoint({x, y, UiPlaneDistance})
                                   : engine::Vector3(x, y, 0.0f);
    };
    result.uiPosition = onUi(screen.x, screen.y);
    result.clampedUiPosition = onUi(clampedX, clampedY);
    // Tested on the unclamped point against the whole screen, not the margins: at 1920 by 1080,
    // the point (1900, 500) is on screen although its clamped x is 1850.
    result.onScreen = screen.x > 0.0f && screen.x < width && screen.y > 0.0f && screen.y < height;
    return result;
}

void UIManager::Process(float deltaTime) {
    if (!isInitialized_) {
        return;
    }
    // By index: a dialog's tick may register another dialog.
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
        Dialog* dialog = dialogs_[i].dialog.Get();
        // Dialogs inactive in the hierarchy are not ticked, and an unbuilt entry gives null, so
        // ticking builds nothing.
        if (dialog != nullptr && dialog->gameObject()->ActiveInHierarchy()) {
            dialog->Process(deltaTime);
        }
    }
    engine::ShaderGlobals::SetGlobalFloat(UnscaledTimeShaderProperty(),
                                          static_cast<float>(engine::Time::UnscaledTime()));
}

bool UIManager::IsRequested(std::type_index type) const {
    return std::find(getDialogRequests_.begin(), getDialogRequests_.end(), type) !=
           getDialogRequests_.end();
}

engine::Task<void> UIManager::WaitForServiceInitialization(engine::CancellationToken token) {
    if (isInitialized_) {
        return engine::CompletedTask();
    }
    // The watch is tested first so that the flag of a destroyed manager is not read. The wait
    // therefore also ends on destruction, and callers must check with ThrowIfGone.
    return engine::WaitUntil([this, alive = Watch()] { return alive.Expired() || isInitialized_; },
                             std::move(token));
}

engine::Task<Dialog*> UIManager::GetDialogAsync(DialogTypeId type,
                                                engine::CancellationToken token) {
    // Taken before the first wait, while the manager is certain to exist.
    const engine::LifetimeWatch alive = Watch();
    co_await WaitForServiceInitialization(token);
    ThrowIfGone(alive);
    // Only a creation of this very class makes the request wait.
    // Named: GCC 12 destroys lambda captures in a co_await expression twice.
    const engine::Wait notRequested = engine::WaitUntil(
        [this, alive, requested = type.type] { return alive.Expired() || !IsRequested(requested); },
        token);
    co_await notRequested;
    ThrowIfGone(alive);
    // A request that waited for another's creation finds the result here instead of making a
    // second copy. If that creation failed, the lookup finds nothing and this request creates the
    // dialog itself.
    if (Dialog* registered = FindDialog(type.type)) {
        co_return registered;
    }
    Dialog* created = co_await CreateDialog(std::move(type), std::move(token));
    co_return created;
}

std::string UIManager::SceneName() const {
    const engine::Scene* scene = gameObject()->GetScene();
    // Worded to complete the message in CreateDialog: "is not placed in scene Hub", or "in this
    // scene" when the object has no scene.
    return scene != nullptr ? "scene " + scene->Name() : "this scene";
}

engine::Task<Dialog*> UIManager::CreateDialog(DialogTypeId type, engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    // Marks the class as pending before the factory is awaited, so GetDialogAsync holds back
    // further requests for it.
    getDialogRequests_.push_back(type.type);
    std::exception_ptr failure;
    Dialog* dialog = nullptr;
    try {
        const std::string address = uiInfo_->AddressOf(type.name);
        // An empty address is a dialog the scene must place: the asset error would not say so.
        if (address.empty()) {
            throw std::runtime_error("[UIManager] " + type.name + " is not placed in " +
                                     SceneName() + " and has no template address");
        }
        IDialogsParent* parent = dialogsParent_.Get();
        if (parent == nullptr) {
            throw std::logic_error("[UIManager] " + Name() + " has no dialogs parent to create " +
                                   type.name + " under");
        }
        dialog =
            co_await uiFactory_->CreateDialog(type, address, parent->DialogsTransform(), token);
        if (dialog == nullptr) {
            throw std::runtime_error("[UIManager] The UI factory made no " + type.name);
        }
    } catch (...) {
        // Kept and rethrown below, so the pending mark is removed on failure as well as on
        // success.
        failure = std::current_exception();
    }
    // Must precede the removal, which touches a member. If the manager is gone, the cancellation
    // replaces any failure caught above.
    ThrowIfGone(alive);
    // Failed or not, the class is no longer pending: a later request tries again.
    std::erase(getDialogRequests_, type.type);
    if (failure) {
        std::rethrow_exception(failure);
    }
    // Not initialised yet, so the dialog has no animation and closes at once, unnoticed.
    dialog->Close();
    InitDialog(*dialog);
    // Registered under the requested type, the key the waiting requests look up. No await lies
    // between removing the pending mark and this line, so the coroutine does not suspend with the
    // class neither pending nor registered.
    Register(type.type, *dialog);
    SortChildDialogsInHierarchy();
    co_return dialog;
}

engine::Task<Dialog*> UIManager::OpenDialogAsync(DialogTypeId type,
                                                 engine::CancellationToken token) {
    const engine::LifetimeWatch alive = Watch();
    co_await WaitForServiceInitialization(token);
    ThrowIfGone(alive);
    Dialog* dialog = co_await GetDialogAsync(std::move(type), std::move(token));
    // No null check is needed: GetDialogAsync returns a registered dialog or a created one, and
    // CreateDialog throws when the factory makes none.
    dialog->Open();
    co_return dialog;
}

void UIManager::OnDestroy() {
    for (std::size_t i = 0; i < dialogs_.size(); ++i) {
        // Read directly and not through DialogOf, so that tearing down does not build dialogs that
        // were never used.
        if (Dialog* dialog = dialogs_[i].dialog.Get()) {
            dialog->OnDestruct();
        }
    }
    // The provider is null when the manager is destroyed without having been injected.
    if (provider_ != nullptr) {
        provider_->Forget(*this);
    }
}

}  // namespace game
