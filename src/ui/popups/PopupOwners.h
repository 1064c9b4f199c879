#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace game {

class Button;

// The parts a popup kind may have; the bridge writes through them.
class ITitleOwner {
public:
    virtual ~ITitleOwner() = default;
    virtual void SetTitle(const std::string& newTitle) = 0;
};

class IDescriptionOwner {
public:
    virtual ~IDescriptionOwner() = default;
    virtual void SetDescription(const std::string& newDescription) = 0;
};

class IPrimaryIconOwner {
public:
    virtual ~IPrimaryIconOwner() = default;
    virtual void SetPrimaryIcon(std::shared_ptr<const engine::Sprite> icon) = 0;
};

class IPrimaryButtonOwner {
public:
    virtual ~IPrimaryButtonOwner() = default;
    virtual Button* PrimaryButton() const = 0;
};

}  // namespace game
