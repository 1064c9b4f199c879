#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

struct CaseInsensitiveLess {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

// Header names compare without regard to letter case; a name may repeat.
using HttpHeaders = std::multimap<std::string, std::string, CaseInsensitiveLess>;

}  // namespace engine
