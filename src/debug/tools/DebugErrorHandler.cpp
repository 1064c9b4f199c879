/*
 * Copies the collected errors to the clipboard on a click, using two services that arrive by
 * injection after the object exists. Injection also deactivates the object, so whoever wants the
 * button visible must activate it afterwards.
 */
#include "debug/tools/DebugErrorHandler.h"

#if ASHCAMP_DEBUG_TOOLS

#include "engine/device/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/logging/IErrorLogs.h"

namespace game {

void DebugErrorHandler::Describe(engine::Schema<DebugErrorHandler>& s) {
    // The member is inherited, so its pointer has the base's type; the cast makes it a member of
    // this class, as the schema expects.
    s.Field("buttonText", static_cast<engine::Ref<engine::Text> DebugErrorHandler::*>(
                              &DebugErrorHandler::buttonText));
    s.Field("errorIcon", &DebugErrorHandler::errorIcon);
}

void DebugErrorHandler::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugErrorHandler::ConstructErrorHandler);
}

void DebugErrorHandler::ConstructErrorHandler(IErrorLogs& errorLogs,
                                              engine::IClipboard& clipboard) {
    errorLogs_ = &errorLogs;
    clipboard_ = &clipboard;
    SetInteractable(false, true);
    gameObject()->SetActive(false);
}

// A click before injection does nothing.
void DebugErrorHandler::ClickPerformed() {
    if (errorLogs_ != nullptr && clipboard_ != nullptr) {
        clipboard_->SetText(errorLogs_->GetErrors());
    }
}

}  // namespace game

#endif
