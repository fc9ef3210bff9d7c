#include "GameModel/missions/qenDeliveryStage.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenStringKeyManager.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace deliveryStage {

bool isPlayerNation(qenEnums::Nation nation) { return nation >= qenEnums::ENGLAND && nation <= qenEnums::PIRATE; }

// A text without a usable key falls back to the default recipient line.
void fallBack(igStringRef* field, const char* fallback) {
  if (!isSet(field->c_str()) || !qenStringKeyManager::keyExists(field->c_str())) *field = fallback;
}

const char* text(const igStringRef& value) { return value.c_str() ? value.c_str() : ""; }

}  // namespace deliveryStage

// --- template ---------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDeliveryStageTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenDeliveryCatTemplateList))
void qenDeliveryStageTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(persona).def("");
  IG_F(role).def("");
  IG_F(categoryTemplates).construct();
  IG_F(allowPartial).def(true);
  IG_F(deliverToPatron).def(false);
  IG_F(locus).def("");
  IG_F(zoneAlias).def("");
  IG_F(deliveryUnderway).def("");
  IG_F(deliveryNothing).def("");
  IG_F(deliveryPartial).def("");
  IG_F(deliveryNoPartial).def("");
  IG_F(deliveryComplete).def("");
}

qenDeliveryCatTemplate* qenDeliveryStageTemplate::getCategoryTemplate(int index) const {
  if (!_categoryTemplates || index < 0 || index >= _categoryTemplates->getCount()) return nullptr;
  return _categoryTemplates->get(index);
}

void qenDeliveryStageTemplate::initForNation(const char* keyPrefix, qenEnums::Nation nation,
                                             qenSubstRequirementList* substitutions,
                                             qenMissionStageTemplate* previous) {
  qenMissionStageTemplate::initForNation(keyPrefix, nation, substitutions, previous);
  if (!deliveryStage::isPlayerNation(nation)) {
    NETBASE_LOG(LogSevAssert, Log::Mission, "Trying to nationalize to bogus nation %d", static_cast<int>(nation));
    return;
  }
  CheckForSTKOverride(DELIVERTYRECIPIENTGREETING, keyPrefix, &_deliveryUnderway);
  CheckForSTKOverride(DELIVERTYRECIPIENTNOTHING, keyPrefix, &_deliveryNothing);
  CheckForSTKOverride(DELIVERTYRECIPIENTNOPARTIAL, keyPrefix, &_deliveryNoPartial);
  CheckForSTKOverride(DELIVERTYRECIPIENTPARTIAL, keyPrefix, &_deliveryPartial);
  CheckForSTKOverride(DELIVERTYRECIPIENTCOMPLETE, keyPrefix, &_deliveryComplete);
  deliveryStage::fallBack(&_deliveryNothing, "W_Patron_NoDelivery");
  deliveryStage::fallBack(&_deliveryNoPartial, "W_Patron_NoPartial");
  const qenMSTNationOverride* o = getNationOverride(nation);
  const uint64_t flags = o ? o->getFlags() : 0;
  if (flags & qenMSTNationOverride::OverrideLocus) _locus = o->getLocus();
  if (flags & qenMSTNationOverride::OverrideDeliveryTemplates) _categoryTemplates = o->getDeliveryTemplates();
  if (flags & qenMSTNationOverride::OverrideTargetPersona) _persona = o->getTargetPersona();
}

igSmartPointer<qenMissionStage> qenDeliveryStageTemplate::makeStage() {
  return igSmartPointer<qenDeliveryStage>(qenDeliveryStage::_instantiateRef()).get();
}

// --- counts -----------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDeliveryCategoryList, GameModel, IG_CONCRETE)
IG_NO_FIELDS(qenDeliveryCategoryList)

// --- stage ------------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenDeliveryStage, GameModel, IG_CONCRETE, IG_DEPENDS(qenDeliveryCategoryList))
void qenDeliveryStage::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(targetPersona).def("");
  IG_F(categoryCounts).construct();
  IG_F(lastZoneObjID).def(int64_t{-1});
}

void qenDeliveryStage::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenMissionStage::fillFieldList(classData);
  // Server bookkeeping.
  classData->removeField(k_lastZoneObjID);
}

igMetaObject* qenDeliveryStage::getTemplateMeta() const { return qenDeliveryStageTemplate::getClassTypeSafe(); }

const qenDeliveryStageTemplate* qenDeliveryStage::getDeliveryTemplate() const {
  return qenDeliveryStageTemplate::dynamicCast(getTemplate());
}

bool qenDeliveryStage::initializeCategories() {
  const qenDeliveryStageTemplate* stageTemplate = getDeliveryTemplate();
  if (stageTemplate == nullptr || !_categoryCounts) {
    const qenMissionStageTemplate* any = getTemplate();
    NETBASE_LOG(LogSevAssert, Log::Mission, "Mission %s is a delivery stage but does not have a matching template",
                any && any->getName() ? any->getName() : "");
    return false;
  }
  const qenDeliveryCatTemplateList* categories = stageTemplate->getCategoryTemplates();
  const int count = categories ? categories->getCount() : 0;
  for (int i = 0; i < count; ++i) _categoryCounts->append(0);
  if (_categoryCounts->getCount() == 0) {
    NETBASE_LOG(LogSevAssert, Log::Mission, "Must have more than one category on a delivery stage");
    return false;
  }
  return true;
}

int qenDeliveryStage::getDeliveryCount(int categoryIndex) const {
  return _categoryCounts ? _categoryCounts->get(categoryIndex) : 0;
}

int qenDeliveryStage::getCategoryCount() const {
  const qenDeliveryStageTemplate* stageTemplate = getDeliveryTemplate();
  const qenDeliveryCatTemplateList* categories = stageTemplate ? stageTemplate->getCategoryTemplates() : nullptr;
  return categories ? categories->getCount() : 0;
}

bool qenDeliveryStage::handleCategoryDeposit(int categoryIndex, int amount) {
  const qenDeliveryStageTemplate* stageTemplate = getDeliveryTemplate();
  const qenDeliveryCatTemplate* category = stageTemplate ? stageTemplate->getCategoryTemplate(categoryIndex) : nullptr;
  const int current = getDeliveryCount(categoryIndex);
  // A category without a stored count was never initialised: nothing can be recorded for it.
  const bool stored = _categoryCounts && categoryIndex >= 0 && categoryIndex < _categoryCounts->getCount();
  if (current == -1 || category == nullptr || !stored) {
    NETBASE_LOG(LogSevAssert, Log::Mission, "Some category not initialized in checkDelivery()");
    return false;
  }
  const int target = category->getDeliveryTarget();
  if (current >= target) return true;
  if (amount <= 0) return false;
  // Widened: a huge deposit must not wrap round below the target.
  const int64_t reached = static_cast<int64_t>(current) + amount;
  const bool complete = reached >= target;
  _categoryCounts->set(categoryIndex, complete ? target : static_cast<int>(reached));
  return complete;
}

namespace deliveryStage {

const char* templateText(const qenDeliveryStageTemplate* stageTemplate,
                         const char* (qenDeliveryStageTemplate::*getter)() const) {
  return stageTemplate ? (stageTemplate->*getter)() : nullptr;
}

}  // namespace deliveryStage

const char* qenDeliveryStage::getDeliveryUnderway() const {
  return deliveryStage::templateText(getDeliveryTemplate(), &qenDeliveryStageTemplate::getDeliveryUnderway);
}
const char* qenDeliveryStage::getDeliveryNothing() const {
  return deliveryStage::templateText(getDeliveryTemplate(), &qenDeliveryStageTemplate::getDeliveryNothing);
}
const char* qenDeliveryStage::getDeliveryPartial() const {
  return deliveryStage::templateText(getDeliveryTemplate(), &qenDeliveryStageTemplate::getDeliveryPartial);
}
const char* qenDeliveryStage::getDeliveryNoPartial() const {
  return deliveryStage::templateText(getDeliveryTemplate(), &qenDeliveryStageTemplate::getDeliveryNoPartial);
}
const char* qenDeliveryStage::getDeliveryComplete() const {
  return deliveryStage::templateText(getDeliveryTemplate(), &qenDeliveryStageTemplate::getDeliveryComplete);
}

void qenDeliveryStage::createDeliveryMadlibs() {
  qenMissionMadlibs* madlibs = getMadlibs();
  qenStringKeyDesc* desc = madlibs ? madlibs->getStringDesc() : nullptr;
  const qenDeliveryStageTemplate* stageTemplate = getDeliveryTemplate();
  if (desc == nullptr || stageTemplate == nullptr) return;
  for (int i = 0; i < getCategoryCount(); ++i) {
    const qenDeliveryCatTemplate* category = stageTemplate->getCategoryTemplate(i);
    if (category == nullptr) continue;
    int delivered = getDeliveryCount(i);
    if (delivered == -1) delivered = 0;
    const std::string stem = category->getName() ? category->getName() : "";
    const int target = category->getDeliveryTarget();
    desc->addStringKey((stem + "_NAME").c_str(), category->getDisplayName());
    desc->addFormattedString((stem + "_COUNT").c_str(), "%d", delivered);
    // Widened: a received count may lie anywhere in its range.
    desc->addFormattedString((stem + "_LEFT").c_str(), "%lld",
                             static_cast<long long>(target) - static_cast<long long>(delivered));
    desc->addFormattedString((stem + "_TARGET").c_str(), "%d", target);
  }
}

void qenDeliveryStage::postCreate() {
  qenMissionStage::postCreate();
  createDeliveryMadlibs();
}

void qenDeliveryStage::postUpdate() {
  qenMissionStage::postUpdate();
  createDeliveryMadlibs();
}

void qenDeliveryStage::appendMissionToReport(qenStringBuffer& out, const char* indent) const {
  qenMissionStage::appendMissionToReport(out, indent);
  const char* in = indent ? indent : "";
  out.appendPrintf("%sTarget Persona: %s\n", in, deliveryStage::text(_targetPersona));
  out.appendPrintf("%sDelivery Progress:\n", in);
  const int count = _categoryCounts ? _categoryCounts->getCount() : 0;
  for (int i = 0; i < count; ++i) out.appendPrintf("%s\tItem #%d: %d Delivered\n", in, i + 1, _categoryCounts->get(i));
}

}  // namespace Zez::Qen
