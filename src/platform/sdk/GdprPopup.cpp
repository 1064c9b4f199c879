/*
 * Shows one of four consent windows and carries out taps on its links. Setup has to come first,
 * since it supplies the manager, the mediation, the device and the text lookups that the other
 * methods use. ShowPopupInternal picks the layout from the known link keys and the form from the
 * stored consent, then activates the popup's object. GdprPopupLink finds the popup above it and
 * passes a tap on as accept, close or open.
 */
#include "platform/sdk/GdprPopup.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/device/DeviceActions.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/sdk/GdprManager.h"
#include "platform/sdk/IAdMediation.h"

namespace game {

namespace {

constexpr const char* kTermsOfUseKey = "gdpr_term_of_use_link";
constexpr const char* kPrivacyPolicyKey = "gdpr_privacy_policy_link";

// Switches a window on and leaves the other three as they are; an unset reference is skipped.
void Activate(const engine::Ref<engine::GameObject>& window) {
    if (engine::GameObject* object = window.Get()) {
        object->SetActive(true);
    }
}

bool IsWebAddress(const std::string& address) {
    return address.rfind("https://", 0) == 0 || address.rfind("http://", 0) == 0;
}

}  // namespace

void GdprPopup::Describe(engine::Schema<GdprPopup>& s) {
    s.Field("releaseWindowWithAccept", &GdprPopup::releaseWindowWithAccept);
    s.Field("releaseWindowWithClose", &GdprPopup::releaseWindowWithClose);
    s.Field("testWindowWithAccept", &GdprPopup::testWindowWithAccept);
    s.Field("testWindowWithClose", &GdprPopup::testWindowWithClose);
    s.Field("_urls", &GdprPopup::_urls);
    s.Field("labels", &GdprPopup::labels);
    s.Field("labelKeys", &GdprPopup::labelKeys);
}

void GdprPopup::Setup(GdprManager& manager, IAdMediation& mediation, engine::IDeviceActions& device,
                      Texts texts) {
    manager_ = &manager;
    mediation_ = &mediation;
    device_ = &device;
    texts_ = std::move(texts);
    // Labels and keys are paired by index, and the shorter list sets the end. Unset labels are
    // skipped, and without a text function the labels keep the text they have.
    for (std::size_t i = 0; i < labels.size() && i < labelKeys.size(); ++i) {
        if (engine::Text* label = labels[i].Get(); label != nullptr && texts_.text) {
            label->SetText(texts_.text(labelKeys[i]));
        }
    }
}

void GdprPopup::ShowPopupInternal() {
    SwitchReleaseTestWindow(IsReleaseWindow());
    gameObject()->SetActive(true);
}

bool GdprPopup::IsReleaseWindow() const {
    if (!texts_.has) {
        return false;
    }
    // Exactly two entries of _urls must be known: one known key gives the test layout, and so
    // would three.
    return std::count_if(_urls.begin(), _urls.end(),
                         [this](const std::string& key) { return texts_.has(key); }) == 2;
}

void GdprPopup::SwitchReleaseTestWindow(bool isReleaseWindow) {
    // Without a manager the consent counts as not given, so the form with the accept button is
    // shown.
    const bool consent = manager_ != nullptr && manager_->gdprConsent();
    if (isReleaseWindow) {
        ReleaseWindow(consent);
    } else {
        TestWindow(consent);
    }
}

void GdprPopup::ReleaseWindow(bool isConsent) {
    Activate(isConsent ? releaseWindowWithClose : releaseWindowWithAccept);
}

void GdprPopup::TestWindow(bool isConsent) {
    Activate(isConsent ? testWindowWithClose : testWindowWithAccept);
}

void GdprPopup::ClickAccept() {
    if (mediation_ != nullptr) {
        mediation_->SetHasUserConsent(true);
    }
    if (manager_ != nullptr) {
        manager_->SetGdprConsent(true);
    }
    engine::GameObject& object = *gameObject();
    object.SetActive(false);
    // Comes last because the popup must not be used once its component is destroyed. The object is
    // fetched beforehand so that this call does not depend on the popup's members.
    object.DestroyComponent(*this);
}

void GdprPopup::OpenURL(const std::string& url) {
    std::string address = url;
    // The text tables win over the manager's links, and a string matching neither is taken as the
    // address itself. The text function is called without a check, so whoever supplies has must
    // supply text too.
    if (texts_.has && texts_.has(url)) {
        address = texts_.text(url);
    } else if (manager_ != nullptr && url == kTermsOfUseKey) {
        address = manager_->gdprTermOfUseLink();
    } else if (manager_ != nullptr && url == kPrivacyPolicyKey) {
        address = manager_->gdprPrivacyPolicyLink();
    }
    // The check runs on the resolved address, so texts from the tables and the manager's links
    // have to pass it as well.
    if (!IsWebAddress(address) || device_ == nullptr) {
        engine::log::Error("[Vantrel] the consent popup refused to open \"" + address +
                           "\": only web addresses are opened");
        return;
    }
    device_->OpenUrl(address);
}

void GdprPopupLink::Describe(engine::Schema<GdprPopupLink>& s) {
    s.Field("accept", &GdprPopupLink::accept);
    s.Field("close", &GdprPopupLink::close);
    s.Field("url", &GdprPopupLink::url);
}

void GdprPopupLink::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    GdprPopup* popup = GetComponentInParent<GdprPopup>(true);
    if (popup == nullptr) {
        engine::log::Error("GdprPopupLink: no consent popup above " + Name());
        return;
    }
    // With several fields set, accept wins over close, and close over the link.
    if (accept) {
        popup->ClickAccept();
    } else if (close) {
        // Closing just hides the popup: no consent is stored and the component stays, so it can be
        // shown again.
        popup->gameObject()->SetActive(false);
    } else {
        popup->OpenURL(url);
    }
}

}  // namespace game
