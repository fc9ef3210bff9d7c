#include "platform/engine/device/igDeviceProfile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/engine/io/igRegistry.h"

namespace Zez {
inline namespace Core {

bool igDeviceProfile::readFromRegistry(igRegistry* registry, const char* section) {
  if (!registry || !section) return false;
  const int s = registry->findSection(section);
  if (s < 0) return false;
  int32_t n = 0;
  if (registry->getValue(s, "maxAnisotropy", n, maxAnisotropy)) maxAnisotropy = std::max(1, n);
  if (registry->getValue(s, "multisampleQualityLevels", n, 0))
    multisampleQualityLevels = static_cast<uint32_t>(std::max(0, n));
  if (registry->getValue(s, "maxTextureUnits", n, maxTextureUnits)) maxTextureUnits = std::clamp(n, 1, 16);
  if (registry->getValue(s, "videoMemoryMB", n, 0)) videoMemoryBytes = static_cast<uint64_t>(std::max(0, n)) << 20;
  const char* text = nullptr;
  if (registry->getValue(s, "multisampleCounts", text, "") && text) {
    multisampleCounts.clear();
    for (const char* p = text; *p;) {
      char* end = nullptr;
      const long v = std::strtol(p, &end, 10);
      if (end == p) {
        ++p;
        continue;
      }
      if (v >= 2 && v <= 16) multisampleCounts.push_back(static_cast<uint32_t>(v));
      p = end;
    }
  }
  if (registry->getValue(s, "cooperativeLevel", text, "") && text) startLost = strcasecmp(text, "lost") == 0;
  bool b = false;
  if (registry->getValue(s, "windowedOnly", b, false)) windowedOnly = b;
  if (registry->getValue(s, "adapterDescription", text, "") && text) adapterDescription = text;
  return true;
}

bool igDeviceProfile::supportsSampleCount(uint32_t count) const {
  return std::find(multisampleCounts.begin(), multisampleCounts.end(), count) != multisampleCounts.end();
}

igDeviceProfile& igDeviceProfile::current() {
  static igDeviceProfile profile;
  return profile;
}

}  // namespace Core
}  // namespace Zez
