#pragma once
// What the graphics device would answer about itself. Linux offers no portable way to ask a
// card for its video memory, multisample quality levels or cooperative level, so these answers
// come from an ini section of ours ("DeviceProfile"); the defaults describe a capable card.
//
//   [DeviceProfile]
//   maxAnisotropy=16              ; the device's highest anisotropy
//   multisampleQualityLevels=4    ; quality levels of the non-maskable multisample type
//   multisampleCounts=2,4         ; plain sample counts the formats support (of 2..16)
//   videoMemoryMB=512             ; statistic 64; 65 and 66 are derived from it
//   cooperativeLevel=ok           ; "lost" starts the device lost
//   windowedOnly=false            ; true refuses full-screen video modes
//   maxTextureUnits=8
//   adapterDescription=Null graphics device
#include <cstdint>
#include <string>
#include <vector>

namespace Zez {
inline namespace Core {

class igRegistry;

struct igDeviceProfile {
  int32_t maxAnisotropy = 16;
  uint32_t multisampleQualityLevels = 4;
  std::vector<uint32_t> multisampleCounts{2, 4};
  uint64_t videoMemoryBytes = uint64_t(512) << 20;
  bool startLost = false;
  bool windowedOnly = false;
  int32_t maxTextureUnits = 8;
  std::string adapterDescription = "Null graphics device";

  // Reads the keys present in the section; missing keys keep their values. False when the
  // registry or section does not exist.
  bool readFromRegistry(igRegistry* registry, const char* section = "DeviceProfile");
  bool supportsSampleCount(uint32_t count) const;

  // The profile every new visual context starts from.
  static igDeviceProfile& current();
};

}  // namespace Core
}  // namespace Zez
