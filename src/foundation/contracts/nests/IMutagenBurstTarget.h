#pragma once

namespace game {

// A nests-map button the map's burst of mutagen icons flies to; each icon that lands calls it.
class IMutagenBurstTarget {
public:
    virtual ~IMutagenBurstTarget() = default;
    virtual void OnCollectedMutagen() = 0;
};

}  // namespace game
