#pragma once

namespace game {

// A component that fills the text element on its object from the localization service.
class ILocalizedText {
public:
    virtual ~ILocalizedText() = default;
    virtual void SetLocalizedText() = 0;
};

}  // namespace game
