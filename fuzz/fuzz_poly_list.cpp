// A polymorphic packed list read from an arbitrary body: class ids from outside pick what is
// built. Whatever was read must pack again and read back to the same count.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "NetBase/transport/PackedData.h"
#include "NetBase/logger/Logger.h"
#include "fuzz/FuzzBaseKitSupport.h"
#include "fuzz/FuzzPackSupport.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No logger: a hostile count makes one tag-error line per missing entry, and formatting
  // them would leave little time for the reader itself.
  theLogger = nullptr;
  // Class ids are looked up in the meta map.
  fuzzMapBaseKitClassesOnce();
  CPackedData in(data, static_cast<int>(size));
  igSmartPointer<qenFuzzPolyList> list = qenFuzzPolyList::_instantiateRef();
  list->unpack(&in);
  for (int i = 0; i < list->getCount(); ++i)
    if (!list->get(i)) std::abort();  // only elements of the list's class get in
  // Room up front: bodies grow in fixed steps, and a big list would regrow many times.
  CPackedData out(1 << 20);
  list->pack(&out);
  CPackedData again(out.data(), static_cast<int>(out.size()));
  igSmartPointer<qenFuzzPolyList> back = qenFuzzPolyList::_instantiateRef();
  back->unpack(&again);
  if (back->getCount() != list->getCount()) std::abort();
  return 0;
}
