// Live-object counting shared by the stand-in's parts. Each part answers for its own kinds and
// gives 0 for the others.
#pragma once

#include <string>

namespace stand_in {
int registry_live_count(const std::string& kind);
int global_memory_live_count(const std::string& kind);
int mmio_live_count(const std::string& kind);
int dsound_live_count(const std::string& kind);
}  // namespace stand_in
