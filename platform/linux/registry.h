// Live-object counting shared by the stand-in's parts.
#pragma once

#include <string>

namespace stand_in {
int registry_live_count(const std::string& kind);
}
