// The account records that servers hand one another, read from arbitrary packed bodies; the
// first byte picks the record, and whatever was read must pack again.
#include <cstddef>
#include <cstdint>

#include "ModelBase/accounts/qenAccountMgrBase.h"
#include "ModelBase/accounts/qenCharacterNameInfo.h"
#include "ModelBase/accounts/qenLoginState.h"
#include "ModelBase/accounts/qenPrivilegeTracking.h"
#include "ModelBase/accounts/qenServerCharacterInfo.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"

using namespace Zez;
using namespace Zez::Qen;

namespace fuzzAccountRecords {

template <class T>
void fuzzAccountRecord(CPackedData& in) {
  igSmartPointer<T> record = T::_instantiateRef();
  record->unpack(&in);
  CPackedData out(1 << 16);
  record->pack(&out);
}

}  // namespace fuzzAccountRecords

using namespace fuzzAccountRecords;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  theLogger = nullptr;
  if (size < 1) return 0;
  CPackedData in(data + 1, static_cast<int>(size - 1));
  switch (data[0] % 6) {
    case 0:
      fuzzAccountRecord<qenAccountMgrBase>(in);
      break;
    case 1:
      fuzzAccountRecord<qenLoginState>(in);
      break;
    case 2:
      fuzzAccountRecord<qenServerCharacterInfo>(in);
      break;
    case 3:
      fuzzAccountRecord<qenPrivilegeTracking>(in);
      break;
    case 4:
      fuzzAccountRecord<qenCharacterNameInfo>(in);
      break;
    default:
      fuzzAccountRecord<qenAccountIdList>(in);
      break;
  }
  return 0;
}
