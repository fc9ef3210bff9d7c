// Appearance descriptors read from arbitrary packed bodies: reading with and without applying
// must take the same bytes, and what was applied must pack and read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "GameModel/GameModelLibrary.h"
#include "GameModel/character/appearance/qenAvatarDesc.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No logger: a hostile count makes one tag-error line per missing choice.
  theLogger = nullptr;
  static const bool registered = [] {
    libGameModel_arkRegister();
    return true;
  }();
  (void)registered;

  CPackedData applied(data, static_cast<int>(size));
  CPackedData skipped(data, static_cast<int>(size));
  igSmartPointer<qenAvatarDesc> desc = qenAvatarDesc::_instantiateRef();
  desc->setTransparency(0.3f);
  igSmartPointer<qenAvatarDesc> untouched = qenAvatarDesc::_instantiateRef();
  untouched->setTransparency(0.3f);
  desc->unpack(&applied, true);
  untouched->unpack(&skipped, false);
  if (applied.GetGetIndex() != skipped.GetGetIndex()) std::abort();
  if (untouched->getChoices()->getCount() != 0 || untouched->getTransparencyByte() != 30) std::abort();

  for (const bool tagged : {false, true}) {
    CPackedData out(1 << 16);
    out.setDebug(tagged);
    desc->pack(&out);
    CPackedData in(out.data(), static_cast<int>(out.size()));
    igSmartPointer<qenAvatarDesc> back = qenAvatarDesc::_instantiateRef();
    back->unpack(&in, true);
    back->setGender(desc->getGender());
    if (*back != *desc || in.GetGetIndex() != out.size()) std::abort();
  }
  return 0;
}
