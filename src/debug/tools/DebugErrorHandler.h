#pragma once

#include "foundation/utils/DebugToolsBuild.h"
#include "ui/core/Button.h"

#if ASHCAMP_DEBUG_TOOLS

namespace engine {
class IClipboard;
class RectTransform;
template <typename T>
class Schema;
}  // namespace engine

namespace game {

class IErrorLogs;

// A button that copies the gathered error log to the clipboard. It hides itself as soon as it
// is injected; a tools build shows it where it wants it.
class DebugErrorHandler final : public Button {
public:
    engine::Ref<engine::RectTransform> errorIcon;

    static void Describe(engine::Schema<DebugErrorHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructErrorHandler(IErrorLogs& errorLogs, engine::IClipboard& clipboard);

    void ClickPerformed() override;

private:
    IErrorLogs* errorLogs_ = nullptr;
    engine::IClipboard* clipboard_ = nullptr;
};

}  // namespace game

#endif
