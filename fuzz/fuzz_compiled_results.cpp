// A compiled-results file on arbitrary bytes, read through the manager as the game reads it,
// with GameModel's classes mapped so that elements name real results, fields and lists: whatever
// list it holds is initialised, typed, described, and packed and read back.
#include <cstddef>
#include <cstdint>

#include "BaseKit/frame/qenMetaMap.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/rules/qenCompiledResults.h"
#include "NetBase/transport/PackedData.h"
#include "fuzz/FuzzGameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("compiled-results", "data/server/compiledResults");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write("data/server/compiledResults/list.xml", data, size);
  igSmartPointer<qenCompiledResultsManager> manager = qenCompiledResultsManager::_instantiateRef();
  qenResultList* list = manager->computeResultList("LIST.XML");
  if (list == nullptr) return 0;
  list->callPostObjectsInit();
  for (int32_t i = 0; i < list->getCount(); ++i)
    if (qenResult* result = list->get(i)) (void)result->getResultType();
  (void)list->getDescription();
  CPackedData packed;
  list->pack(&packed);
  CPackedData reader(packed.data(), packed.size());
  igSmartPointer<qenResultList> back = qenResultList::_instantiateRef();
  back->unpack(&reader);
  return 0;
}
