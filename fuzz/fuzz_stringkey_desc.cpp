// A string-key description read from an arbitrary body, as it arrives inside a remote call:
// its arguments, nested descriptions and madlib sets. What was read must pack again and, with
// no string-key manager, evaluate to its own format.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <vector>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igMetaObject.h"
#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzBaseKitSupport.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzStringkeyDesc {

// Descriptions in the tree, madlib sets' included; walked without recursion.
size_t stringKeyDescTreeSize(qenStringKeyDesc* top) {
  size_t total = 0;
  std::vector<qenStringKeyDesc*> pending{top};
  while (!pending.empty()) {
    qenStringKeyDesc* desc = pending.back();
    pending.pop_back();
    if (!desc) continue;
    ++total;
    for (int i = 0; i < desc->getCount(); ++i) pending.push_back(desc->get(i));
    if (qenMadlibParameterList* madlibs = desc->getMadlibList())
      for (int i = 0; i < madlibs->getCount(); ++i)
        if (qenMadlibParameters* set = madlibs->get(i)) pending.push_back(set->getStringDesc());
  }
  return total;
}

}  // namespace fuzzStringkeyDesc

using namespace fuzzStringkeyDesc;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No logger: a hostile count makes one tag-error line per missing entry.
  theLogger = nullptr;
  // Class ids are looked up in the meta map.
  fuzzMapBaseKitClassesOnce();
  CPackedData in(data, static_cast<int>(size));
  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  desc->unpack(&in);
  if (std::strcmp(desc->eval(), desc->getFormat() ? desc->getFormat() : "") != 0) std::abort();
  for (int i = 0; i < desc->getCount(); ++i) desc->get(i)->findRole(qenStringKeyDesc::LR_SPEAKER);
  if (qenMadlibParameterList* madlibs = desc->getMadlibList()) madlibs->findMatch("npc(guard).title");
  // Bodies grow in fixed steps of 1 KB, so growing one by megabytes is quadratic. Every list
  // level may claim 65,535 empty arguments, each repacking to a few dozen bytes: size the body
  // for the tree that was read (a 621-byte body makes 155,000 descriptions, 5 MB).
  const size_t room = (size_t{4} << 20) + 64 * stringKeyDescTreeSize(desc.get());
  CPackedData out(static_cast<int>(std::min(room, size_t{1} << 30)));
  desc->pack(&out);
  return 0;
}
