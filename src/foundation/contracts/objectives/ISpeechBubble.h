#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
class Transform;
}  // namespace engine

namespace game {

// A pooled bubble over a followed scene object, as the world-space layer hands it out: a
// text, a kill counter, an icon, an icon with a text, or an icon with a title and a button.
class ISpeechBubble {
public:
    using Icon = std::shared_ptr<const engine::Sprite>;

    virtual ~ISpeechBubble() = default;
    virtual void Setup(const std::string& text, engine::Transform& follow) = 0;
    // The counter reads "got/need".
    virtual void Setup(int gotKills, int needKills, engine::Transform& follow) = 0;
    virtual void Setup(const Icon& icon, engine::Transform& follow) = 0;
    // With the default animation the text shows without its own entrance clip.
    virtual void Setup(const std::string& text, engine::Transform& follow,
                       bool defaultAnimation) = 0;
    // Shown `delay` real seconds after the entrance.
    virtual void Setup(const Icon& icon, const std::string& text, engine::Transform& follow,
                       float delay) = 0;
    virtual void Setup(const Icon& icon, const std::string& titleText,
                       const std::string& buttonLabel, std::function<void()> buttonAction,
                       engine::Transform& follow) = 0;
    // Frees the bubble in its pool.
    virtual void Stop() = 0;
};

}  // namespace game
