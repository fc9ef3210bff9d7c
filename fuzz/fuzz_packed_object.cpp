// Engine objects, string lists and data lists read from arbitrary packed bodies; whatever was
// read must pack again.
#include <cstddef>
#include <cstdint>

#include "BaseKit/data/qenPackedObject.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/logger/Logger.h"
#include "fuzz/FuzzPackSupport.h"

using namespace Zez;
using namespace Zez::Qen;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // No logger: a hostile count makes one tag-error line per missing entry, and formatting
  // them would leave little time for the reader itself.
  theLogger = nullptr;
  CPackedData in(data, static_cast<int>(size));
  igSmartPointer<qenFuzzSpecial> record = qenFuzzSpecial::_instantiateRef();
  record->unpack(&in);
  igSmartPointer<qenPackedLongList> longs = qenPackedLongList::_instantiateRef();
  longs->unpack(&in);
  igSmartPointer<qenStringRefList> strings = qenStringRefList::_instantiateRef();
  strings->unpack(&in);
  // Room up front: bodies grow in fixed steps, and a big list would regrow many times.
  CPackedData out(1 << 20);
  out.setDebug(true);
  record->pack(&out);
  longs->pack(&out);
  strings->pack(&out);
  return 0;
}
