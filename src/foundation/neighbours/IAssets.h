#include "assets/IAssets.h"
