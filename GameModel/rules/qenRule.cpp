#include "GameModel/rules/qenRule.h"

#include <algorithm>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenRule, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList, qenResultList))
void qenRule::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
  IG_F(reqs).construct();
  IG_F(results).construct();
}

void qenRule::apply(qenRuleParameters* parameters) const {
  if (_reqs && _reqs->test(parameters, REQ_UNKNOWN) != ErrorCode::None) return;
  if (_results) _results->apply(parameters, RES_UNKNOWN);
}

IG_IMPLEMENT_CLASS(qenRuleList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRule))
void qenRuleList::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(id).def(0);
  IG_F(idMax).def(-1).transient();
}

int32_t qenRuleList::apply(qenRuleParameters* parameters, int32_t lastId) const {
  if (lastId == -2) return _idMax;
  for (int32_t i = 0; i < getCount(); ++i) {
    const qenRule* rule = get(i);
    if (rule != nullptr && rule->getId() > lastId) rule->apply(parameters);
  }
  return _idMax;
}

igSmartPointer<qenRuleList> qenRuleList::loadFromXML(const char* file) {
  igSmartPointer<igObject> read = readObjectFromXML(file, false);
  igSmartPointer<qenRuleList> list(qenRuleList::dynamicCast(read.get()));
  if (!list) {
    if (read)
      NETBASE_LOG(LogSevWarning, Log::XML, "XML file %s contained object of type %s (not %s) which is being ignored",
                  file, read->getMeta()->getName(), "qenRuleList");
    return list;
  }
  bool any = false;
  int32_t highest = -1;
  for (int32_t i = 0; i < list->getCount(); ++i) {
    const qenRule* rule = list->get(i);
    if (rule == nullptr) continue;
    highest = any ? std::max(highest, rule->getId()) : rule->getId();
    any = true;
  }
  list->setIdMax(highest);
  return list;
}

IG_IMPLEMENT_CLASS(qenRuleListList, GameModel, IG_CONCRETE | IG_ELEMENT(qenRuleList))
IG_NO_FIELDS(qenRuleListList)

}  // namespace Zez::Qen
