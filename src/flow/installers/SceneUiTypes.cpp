/*
 * Tells the scene loader's schema and registry about the screen UI in two steps. The Describe
 * overloads in namespace engine list what a scene file may state on an engine component, either as
 * a member bound directly or as a getter and setter pair. RegisterSceneUiTypes then ties class
 * names to types, for those components and for the game's own dialogs and widgets, and passes the
 * same registry on to the shop and live-ops functions. A property left out of a Describe overload
 * cannot be stated through it, and a type without a registered name cannot be named.
 */
#include "flow/installers/SceneUiTypes.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/schema/ValueTypeSchemas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoftMask.h"
#include "engine/ui/Text.h"
#include "expeditions/ui/ExpeditionPauseDialog.h"
#include "hub/maps/MapDialog.h"
#include "nests/ui/ExpandableZombieNestsButton.h"
#include "nests/ui/MutagenBoosterWidget.h"
#include "nests/ui/ZombieNestMusicAdjuster.h"
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"
#include "nests/ui/ZombieNestsAreaParticleBurst.h"
#include "nests/ui/ZombieNestsCompletedDialog.h"
#include "nests/ui/ZombieNestsCpBalanceRewardDialog.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsGasMasksWidget.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "nests/ui/ZombieNestsObjectiveDialog.h"
#include "nests/ui/ZombieNestsPauseDialog.h"
#include "nests/ui/ZombieNestsPiggyBankButton.h"
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"
#include "nests/ui/ZombieNestsResultDialog.h"
#include "nests/ui/ZombieNestsTutorialDialog.h"
#include "persistence/dialogs/AskToLoginDialog.h"
#include "persistence/dialogs/CloudSaveConflictDialog.h"
#include "persistence/dialogs/CloudSaveWidget.h"
#include "persistence/dialogs/ConnectionWidget.h"
#include "persistence/dialogs/ExistingAccountDialog.h"
#include "persistence/dialogs/ExpandableInternetButton.h"
#include "persistence/dialogs/InternetButton.h"
#include "persistence/dialogs/LoginButton.h"
#include "persistence/dialogs/NoConnectionDialog.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "platform/sdk/GdprPopup.h"
#include "platform/ui/RateUpDialog.h"
#include "ui/PendingUiServices.h"
#include "ui/controls/ClaimButton.h"
#include "ui/core/AssignableDialogAnimation.h"
#include "ui/core/Button.h"
#include "ui/core/DefaultButtonAnimation.h"
#include "ui/core/DefaultDialogAnimation.h"
#include "ui/core/UIButtonAnimation.h"
#include "ui/dialogs/FailDialog.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/PauseDialog.h"
#include "ui/hud/StatDisplay.h"
#include "ui/input/FloatingJoystick.h"
#include "ui/input/JoystickDialog.h"
#include "ui/manager/DialogOnFirstUse.h"
#include "ui/manager/DialogsParent.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/AvatarWidget.h"
#include "ui/widgets/RewardPackTiles.h"

// The engine's UI components carry no field set of their own; scene files place them with
// their defaults, and the game's components fill them in.
namespace engine {
// A tool's overlay made outside the scenes draws, and takes touches, above the scene's UI.
void Describe(Schema<Canvas>& s) {
    // Field binds the data member itself, so a value is written straight into it with no setter in
    // between. Where a change has to go through the component's own code, the overloads below use
    // Computed with a getter and a setter.
    s.Field("sortingOrder", &Canvas::sortingOrder);
}
// A group may start faded out, as a toast that shows only on its event.
void Describe(Schema<CanvasGroup>& s) {
    // Goes through SetAlpha, so a value from a scene takes the same path as a fade made by code.
    s.Computed("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha);
}
// Lists no properties: a scene can state that the component is there, but nothing about it. The
// same holds for SoftMask and RawImage below.
void Describe(Schema<GraphicRaycaster>&) {}
// A darkness or tint sets its colour in the scene; a hint drawn over buttons lets taps through.
void Describe(Schema<Image>& s) {
    // The getter lambda has no stated return type, so it hands back a colour by value even if
    // GetColor returns a reference. The schema therefore never holds a reference into the image.
    s.Computed(
        "color", [](const Image& image) { return image.GetColor(); },
        [](Image& image, const Color& color) { image.SetColor(color); });
    // A pointer to an inherited member has the type of the class that declares it, not of the
    // class named before the colons. The cast pins it to Image, so it fits Schema<Image> wherever
    // in the class's bases the member is declared. Text does the same below.
    s.Field("raycastTarget", static_cast<bool Image::*>(&Image::raycastTarget));
}
void Describe(Schema<SoftMask>&) {}
void Describe(Schema<EventSystem>& s) {
    s.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
}
// Anchors before sizes, so a stretched rectangle reads as laid out.
void Describe(Schema<RectTransform>& s) {
    s.Computed("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    s.Computed("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    // The setter is SetStatedPivot, while the other four properties use Set plus the property's
    // name. Keep it when tidying these lines, as it is a call of its own and not a spelling
    // variant.
    s.Computed("pivot", &RectTransform::Pivot, &RectTransform::SetStatedPivot);
    s.Computed("anchoredPosition", &RectTransform::AnchoredPosition,
               &RectTransform::SetAnchoredPosition);
    s.Computed("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}
// A floating message lets the taps under it through; a text drawn over other content names its
// font, whose preset holds the overlay material (the default font has none).
void Describe(Schema<Text>& s) {
    s.Field("raycastTarget", static_cast<bool Text::*>(&Text::raycastTarget));
    // An absent font reads as an empty name, and an empty name sets no font, so the two directions
    // agree: a text without a font gives "" and stays without one when "" is written back.
    s.Computed(
        "font", [](const Text& text) { return text.font != nullptr ? text.font->name : ""; },
        [](Text& text, const std::string& name) {
            // Makes a new asset for each text and fills in nothing but the name. Two texts that
            // state the same font hold two separate assets with equal names, so compare fonts set
            // this way by name and not by pointer.
            auto font = std::make_shared<FontAsset>();
            font->name = name;
            // The whole pointer is replaced and the old asset is not edited, so another text that
            // shares the old one keeps its font.
            text.font = name.empty() ? nullptr : std::move(font);
        });
}
// A spacer or a row states the sizes its layout group gives it; negative leaves one to others.
namespace {
// Turns one member of LayoutElement::Sizes into a named property. The member pointer picks the
// float, so a single pair of lambdas serves the six sizes below. It is captured by value because
// the lambdas may be called after this function has returned.
void LayoutSize(Schema<LayoutElement>& s, const char* name, float LayoutElement::Sizes::*size) {
    s.Computed(
        name, [size](const LayoutElement& element) { return element.GetSizes().*size; },
        [size](LayoutElement& element, float value) {
            // SetSizes takes the whole set, so the current sizes are copied, one is changed and
            // the set is written back. With minWidth at 10, stating preferredHeight as 40 keeps
            // the 10; starting from a fresh Sizes would lose it. This also lets a scene state the
            // sizes in any order.
            LayoutElement::Sizes sizes = element.GetSizes();
            sizes.*size = value;
            element.SetSizes(sizes);
        });
}
}  // namespace
void Describe(Schema<LayoutElement>& s) {
    // The six members share the type float, so a name paired with the wrong member would still
    // compile. Check both halves of a line when adding or copying one.
    LayoutSize(s, "minWidth", &LayoutElement::Sizes::minWidth);
    LayoutSize(s, "minHeight", &LayoutElement::Sizes::minHeight);
    LayoutSize(s, "preferredWidth", &LayoutElement::Sizes::preferredWidth);
    LayoutSize(s, "preferredHeight", &LayoutElement::Sizes::preferredHeight);
    LayoutSize(s, "flexibleWidth", &LayoutElement::Sizes::flexibleWidth);
    LayoutSize(s, "flexibleHeight", &LayoutElement::Sizes::flexibleHeight);
    // Not part of Sizes, so it has its own getter and setter and does not go through LayoutSize.
    s.Computed("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
}
void Describe(Schema<ScrollRect>& s) {
    s.Field("content", &ScrollRect::content);
    s.Field("viewport", &ScrollRect::viewport);
}
// Debug pages state their sliders' ranges.
void Describe(Schema<Slider>& s) {
    // SetRange takes both ends at once, so each property passes the other end as it stands. From a
    // range of 0 to 1, stating maxValue 10 calls SetRange(0, 10), and stating minValue 2 after
    // that calls SetRange(2, 10).
    s.Computed(
        "minValue", [](const Slider& slider) { return slider.MinValue(); },
        [](Slider& slider, float value) { slider.SetRange(value, slider.MaxValue()); });
    s.Computed(
        "maxValue", [](const Slider& slider) { return slider.MaxValue(); },
        [](Slider& slider, float value) { slider.SetRange(slider.MinValue(), value); });
    s.Field("wholeNumbers", &Slider::wholeNumbers);
}
void Describe(Schema<InputField>& s) {
    s.Field("textComponent", &InputField::textComponent);
}
void Describe(Schema<RawImage>&) {}
}  // namespace engine

namespace game {

void RegisterSceneUiTypes(engine::TypeRegistry& types) {
    // The strings leave out the namespace, so the engine's components and the game's classes share
    // one flat set of names. An engine type and a game type with the same short name could not
    // both be registered under it.
    types.Register<engine::Canvas>("Canvas");
    types.Register<engine::CanvasGroup>("CanvasGroup");
    types.Register<engine::GraphicRaycaster>("GraphicRaycaster");
    types.Register<engine::Text>("Text");
    types.Register<engine::Image>("Image");
    types.Register<engine::SoftMask>("SoftMask");
    types.Register<engine::RectTransform>("RectTransform");
    types.Register<engine::ScrollRect>("ScrollRect");
    types.Register<engine::Slider>("Slider");
    types.Register<engine::InputField>("InputField");
    types.Register<engine::RawImage>("RawImage");
    types.Register<engine::VerticalLayoutGroup>("VerticalLayoutGroup");
    types.Register<engine::HorizontalLayoutGroup>("HorizontalLayoutGroup");
    types.Register<engine::GridLayoutGroup>("GridLayoutGroup");
    types.Register<engine::LayoutElement>("LayoutElement");
    types.Register<engine::EventSystem>("EventSystem");
    types.Register<UIManager>("UIManager");
    types.Register<DialogOnFirstUse>("DialogOnFirstUse");
    types.Register<DialogsParent>("DialogsParent");
    // This is the game's own Button from ui/core. Engine components are written with engine:: in
    // this function, and a type without it is looked up from namespace game.
    types.Register<Button>("Button");
    types.Register<ClaimButton>("ClaimButton");
    types.Register<AvatarWidget>("AvatarWidget");
    types.Register<AssignableDialogAnimation>("AssignableDialogAnimation");
    types.Register<DefaultDialogAnimation>("DefaultDialogAnimation");
    types.Register<DefaultButtonAnimation>("DefaultButtonAnimation");
    types.Register<DefaultButtonAnimationNoCanvasGroup>("DefaultButtonAnimationNoCanvasGroup");
    types.Register<UIButtonAnimation>("UIButtonAnimation");
    types.Register<GameplayDialog>("GameplayDialog");
    types.Register<InformationalDialog>("InformationalDialog");
    types.Register<InfoText>("InfoText");
    types.Register<StatDisplay>("StatDisplay");
    // AbstractBuildExpeditionState opens this dialog, InterstitialDialog and GameplayDialog by
    // their C++ types when play starts. The names registered here serve the files that lay them
    // out.
    types.Register<ActionCompletedNotificationDialog>("ActionCompletedNotificationDialog");
    types.Register<InterstitialDialog>("InterstitialDialog");
    types.Register<MapDialog>("MapDialog");
    types.Register<CloudSaveConflictDialog>("CloudSaveConflictDialog");
    types.Register<ExistingAccountDialog>("ExistingAccountDialog");
    types.Register<RateUpDialog>("RateUpDialog");
    types.Register<GdprPopup>("GdprPopup");
    types.Register<GdprPopupLink>("GdprPopupLink");
    types.Register<FailDialog>("FailDialog");
    types.Register<JoystickDialog>("JoystickDialog");
    types.Register<FloatingJoystick>("FloatingJoystick");
    // The three pause dialogs are separate names for separate classes, so a scene has to state the
    // one that its mode opens.
    types.Register<PauseDialog>("PauseDialog");
    types.Register<ExpeditionPauseDialog>("ExpeditionPauseDialog");
    types.Register<ZombieNestsPauseDialog>("ZombieNestsPauseDialog");
    types.Register<ZombieNestsResultDialog>("ZombieNestsResultDialog");
    types.Register<ZombieNestsMapDialog>("ZombieNestsMapDialog");
    types.Register<ZombieNestsObjectiveDialog>("ZombieNestsObjectiveDialog");
    types.Register<ZombieNestsCompletedDialog>("ZombieNestsCompletedDialog");
    types.Register<ZombieNestsCpBalanceRewardDialog>("ZombieNestsCpBalanceRewardDialog");
    types.Register<ZombieNestsEnterLevelWidget>("ZombieNestsEnterLevelWidget");
    types.Register<ZombieNestsGasMasksWidget>("ZombieNestsGasMasksWidget");
    types.Register<ZombieNestsAreaLayoutWidget>("ZombieNestsAreaLayoutWidget");
    types.Register<ZombieNestsAreaParticleBurst>("ZombieNestsAreaParticleBurst");
    types.Register<ZombieNestsTutorialDialog>("ZombieNestsTutorialDialog");
    // None of the headers above bears this type's name; it comes in with one of them. Keep that in
    // mind before removing an include that seems to have no line here.
    types.Register<OfferPurchasedWidget>("OfferPurchasedWidget");
    types.Register<ExpandableZombieNestsButton>("ExpandableZombieNestsButton");
    types.Register<ZombieNestMusicAdjuster>("ZombieNestMusicAdjuster");
    types.Register<MutagenBoosterWidget>("MutagenBoosterWidget");
    types.Register<ZombieNestsPiggyBankButton>("ZombieNestsPiggyBankButton");
    types.Register<ZombieNestsPiggyBankSnapScrollView>("ZombieNestsPiggyBankSnapScrollView");
    types.Register<CloudSaveWidget>("CloudSaveWidget");
    types.Register<LoginButton>("LoginButton");
    types.Register<ConnectionWidget>("ConnectionWidget");
    types.Register<InternetButton>("InternetButton");
    types.Register<ExpandableInternetButton>("ExpandableInternetButton");
    types.Register<AskToLoginDialog>("AskToLoginDialog");
    types.Register<NoConnectionDialog>("NoConnectionDialog");
    types.Register<NoConnectionFlyingDialog>("NoConnectionFlyingDialog");
    // Passes on the registry it was given and not the global one, so a caller that supplies its
    // own gets the shop and live-ops types in it too.
    RegisterSceneShopUiTypes(types);
    RegisterSceneLiveOpsUiTypes(types);
}

}  // namespace game
