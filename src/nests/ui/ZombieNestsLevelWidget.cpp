/*
 * Draws one level's goo and lock, and answers a click on the lock with a short message. Awake
 * makes sure the goo's material has both properties a dissolve changes, and callers then switch
 * the visuals through the public methods. The click is wired only while the widget is enabled, and
 * its message runs as a detached task because the dialog has to be awaited.
 */
#include "nests/ui/ZombieNestsLevelWidget.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

constexpr const char* kGooShader = "ZombieNestsGoo";

// These names must match the properties declared in GooShader, or Awake's check and the reads
// below would miss them.
const int kDissolve = engine::ShaderProperty::PropertyToId("_Dissolve");
const int kFlash = engine::ShaderProperty::PropertyToId("_Flash");

// The goo's shader: "_Dissolve" 1 shows it whole, 0 has dissolved it; "_Flash" is the strength
// of the flash the dissolve runs down.
std::shared_ptr<const engine::Shader> GooShader() {
    // Built and registered on the first call, then shared by every material made from it.
    static const std::shared_ptr<const engine::Shader> shader = [] {
        using Property = engine::Shader::Property;
        // The defaults show the goo whole and without a flash, so a new material needs no further
        // setup.
        auto made = std::make_shared<const engine::Shader>(
            kGooShader, std::vector<Property>{Property{"_Dissolve", engine::PropertyValue(1.0F)},
                                              Property{"_Flash", engine::PropertyValue(0.0F)}});
        engine::Shader::Register(made);
        return made;
    }();
    return shader;
}

// The position is taken by value, so it stays valid across the wait. If no dialog comes back, the
// message is dropped.
engine::Task<void> ShowMessage(IUIManager& ui, engine::Vector3 at) {
    if (auto* info = co_await ui.GetDialogAsync<InformationalDialog>()) {
        info->ShowLocalized(at, ZombieNestsLevelWidget::kCompletePreviousLevels,
                            ZombieNestsLevelWidget::kLockedMessageSeconds);
    }
}

float Read(const engine::Image* image, int property) {
    const engine::Material* material = image != nullptr ? image->GetMaterial().get() : nullptr;
    // A dissolve runs between 1 and 0, so -1 cannot be mistaken for a goo that is fully dissolved.
    // A missing material gives -1 as well as a missing image.
    return material != nullptr ? material->GetFloat(property) : -1.0F;
}

}  // namespace

void ZombieNestsLevelWidget::Describe(engine::Schema<ZombieNestsLevelWidget>& s) {
    using W = ZombieNestsLevelWidget;
    s.Field("entryWidgetWayPoint", &W::entryWidgetWayPoint);
    s.Field("lockedHolder", &W::lockedHolder);
    s.Field("lockedHolderButton", &W::lockedHolderButton);
    s.Field("animationPlayer", &W::animationPlayer);
    s.Field("lockedHolderClip", &W::lockedHolderClip);
    s.Field("greenGooImage", &W::greenGooImage);
}

void ZombieNestsLevelWidget::Awake() {
    Widget::Awake();
    // A goo without the dissolving material gets one, so a dissolve has something to run.
    if (engine::Image* goo = greenGooImage.Get()) {
        const engine::Material* material = goo->GetMaterial().get();
        // Both properties are required; a material with only one is replaced too. The null test
        // must come first, as the others read the material.
        if (material == nullptr || !material->HasProperty(kDissolve) ||
            !material->HasProperty(kFlash)) {
            goo->SetMaterial(std::make_shared<engine::Material>(kGooShader, GooShader()));
        }
    }
}

void ZombieNestsLevelWidget::SetLockShown(bool shown) {
    if (engine::GameObject* lock = lockedHolder.Get()) {
        lock->SetActive(shown);
    }
}

void ZombieNestsLevelWidget::SetGooShown(bool shown) {
    if (engine::Image* goo = greenGooImage.Get()) {
        goo->gameObject()->SetActive(shown);
    }
}

void ZombieNestsLevelWidget::PlayLockedHolderClip() {
    // Without a player or a clip nothing plays, and the lock's visibility is left as it is.
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player != nullptr && lockedHolderClip.clip.Get() != nullptr) {
        player->Play(lockedHolderClip);
    }
}

void ZombieNestsLevelWidget::HideCompletedLevels() {
    SetGooShown(false);
    SetLockShown(false);
}

void ZombieNestsLevelWidget::Restore() {
    SetLockShown(false);
    SetGooShown(true);
    if (engine::Image* goo = greenGooImage.Get()) {
        if (engine::Material* material = goo->GetMaterial().get()) {
            // A finished dissolve leaves the image active with this value at 0, so showing the
            // image alone would not bring the goo back.
            material->SetFloat(kDissolve, 1.0F);
        }
    }
}

float ZombieNestsLevelWidget::GooDissolve() const {
    return Read(greenGooImage.Get(), kDissolve);
}

float ZombieNestsLevelWidget::GooFlash() const {
    return Read(greenGooImage.Get(), kFlash);
}

void ZombieNestsLevelWidget::OnEnable() {
    Widget::OnEnable();
    if (Button* button = lockedHolderButton.Get()) {
        lockedClicked_ =
            engine::ScopedSubscription(button->OnClick, [this] { ShowLockedMessage(); });
    }
}

void ZombieNestsLevelWidget::OnDisable() {
    // OnEnable subscribes again, so a widget shown many times still shows one message per click.
    lockedClicked_.Reset();
    Widget::OnDisable();
}

void ZombieNestsLevelWidget::ShowLockedMessage() {
    if (IUIManager* ui = GetUIManager()) {
        // The position is read at the click, before any wait. Nobody awaits the task, so the click
        // handler returns without waiting for the dialog.
        ShowMessage(*ui, transform()->Position()).Forget();
    }
}

}  // namespace game
