// A string-key description read from an arbitrary body, as it arrives inside a remote call:
// its arguments, nested descriptions and madlib sets. What was read must pack again and, with
// no string-key manager, evaluate to its own format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Logger.h"
#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "platform/engine/core/igMetaObject.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No logger: a hostile count makes one tag-error line per missing entry.
  theLogger = nullptr;
  // Class ids are looked up in the meta map, built once over every class of the library.
  static const bool s_mapped = [] {
    libBaseKit_arkRegister();
    qenMetaMap::init();
    return true;
  }();
  (void)s_mapped;
  CPackedData in(data, static_cast<int>(size));
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->unpack(&in);
  if (std::strcmp(desc->eval(), desc->getFormat() ? desc->getFormat() : "") != 0) std::abort();
  for (int i = 0; i < desc->getCount(); ++i) desc->get(i)->findRole(qenStringKeyDesc::LR_SPEAKER);
  if (qenMadlibParameterList* madlibs = desc->getMadlibList()) madlibs->findMatch("npc(guard).title");
  // Bodies grow in fixed steps; 65,535 empty arguments repack to about 2.5 MB.
  CPackedData out(4 << 20);
  desc->pack(&out);
  return 0;
}
