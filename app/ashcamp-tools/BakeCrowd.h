#pragma once

namespace ashcamp_tools {

// bake-crowd: lays out the crowd animation textures of a template file and writes the layout
// as JSON.
int BakeCrowd(int argc, char** argv, int first);

}  // namespace ashcamp_tools
