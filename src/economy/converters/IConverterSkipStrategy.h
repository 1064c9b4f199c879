#pragma once

#include <functional>
#include <string>

namespace game {

class IConverter;

// How one converter's wait is shortened: each applied skip calls back, with the new start time
// text when the skip moved a timer.
class IConverterSkipStrategy {
public:
    using OnComplete = std::function<void(const std::string&)>;

    virtual ~IConverterSkipStrategy() = default;
    virtual void Skip(IConverter& converter, OnComplete onComplete) = 0;
};

}  // namespace game
