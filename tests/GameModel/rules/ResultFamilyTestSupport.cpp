#include "ResultFamilyTestSupport.h"

#include <string>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRecordingResult, GameModelTests, IG_CONCRETE)
void qenRecordingResult::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(number).def(0);
}

igStringRef qenRecordingResult::getDescription() {
  return igStringRef(("Recorded " + std::to_string(_number)).c_str());
}

igSmartPointer<qenRecordingResult> makeRecordingResult(int number, std::vector<int>* record) {
  igSmartPointer<qenRecordingResult> made = qenRecordingResult::_instantiateRef();
  made->_number = number;
  made->record = record;
  return made;
}

igSmartPointer<qenResultList> makeRecordingList(int count, std::vector<int>* record) {
  igSmartPointer<qenResultList> list = qenResultList::_instantiateRef();
  for (int i = 0; i < count; ++i) list->append(makeRecordingResult(i, record).get());
  return list;
}

}  // namespace Zez::Qen
