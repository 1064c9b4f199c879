#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class GameObject;
class IDeviceActions;
class Text;
}  // namespace engine

namespace game {

class GdprManager;
class IAdMediation;

// The consent popup: a release layout when both of its link keys are known to the SDK's text
// tables, else a test layout; each in a form to accept and one to close when consent was
// given. Accepting tells the mediation and stores the consent; links open only web addresses.
class GdprPopup : public engine::Component {
public:
    // Whether the SDK's text tables know a key, and its text.
    struct Texts {
        std::function<bool(const std::string&)> has;
        std::function<std::string(const std::string&)> text;
    };

    engine::Ref<engine::GameObject> releaseWindowWithAccept;
    engine::Ref<engine::GameObject> releaseWindowWithClose;
    engine::Ref<engine::GameObject> testWindowWithAccept;
    engine::Ref<engine::GameObject> testWindowWithClose;
    std::vector<std::string> _urls;
    // The popup's texts, each filled from the SDK's text tables by its key.
    std::vector<engine::Ref<engine::Text>> labels;
    std::vector<std::string> labelKeys;

    static void Describe(engine::Schema<GdprPopup>& s);

    void Setup(GdprManager& manager, IAdMediation& mediation, engine::IDeviceActions& device,
               Texts texts);

    void ShowPopupInternal();
    void ClickAccept();
    void OpenURL(const std::string& url);
    bool IsReleaseWindow() const;
    void SwitchReleaseTestWindow(bool isReleaseWindow);
    void ReleaseWindow(bool isConsent);
    void TestWindow(bool isConsent);

private:
    GdprManager* manager_ = nullptr;
    IAdMediation* mediation_ = nullptr;
    engine::IDeviceActions* device_ = nullptr;
    Texts texts_;
};

// A tap on it reaches the popup above it: it accepts, closes it, or opens its link.
class GdprPopupLink : public engine::Component, public engine::IPointerClickHandler {
public:
    bool accept = false;
    bool close = false;
    std::string url;

    static void Describe(engine::Schema<GdprPopupLink>& s);
    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
