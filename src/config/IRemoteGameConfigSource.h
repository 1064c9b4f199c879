#pragma once

#include "config/remote/RemoteGameConfig.h"

namespace game {

// Where the one process-wide remote game configuration lives (the maker SDK layer holds it
// and replaces it once the remote values are in).
class IRemoteGameConfigSource {
public:
    virtual ~IRemoteGameConfigSource() = default;
    virtual RemoteGameConfig& CurrentRemoteGameConfig() = 0;
};

}  // namespace game
