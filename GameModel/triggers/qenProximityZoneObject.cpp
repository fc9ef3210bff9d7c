#include "GameModel/triggers/qenProximityZoneObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/config/qenXMLObjectFile.h"
#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/skills/effects/qenGameEffect.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/GamePaths.h"
#include "NetBase/util/PerfCounter.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

// --- templates and their manager -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenProximityZoneObjectTemplate, GameModel, IG_CONCRETE, IG_DEPENDS(qenResultList))
void qenProximityZoneObjectTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name);
  IG_F(detectResults).construct();
  IG_F(disregardResults).construct();
  IG_F(enterResults).construct();
  IG_F(exitResults).construct();
  IG_F(maxEntered).def(0);
}

IG_IMPLEMENT_CLASS(qenProximityZoneObjectTemplateList, GameModel,
                   IG_CONCRETE | IG_ELEMENT(qenProximityZoneObjectTemplate))
IG_NO_FIELDS(qenProximityZoneObjectTemplateList)

IG_IMPLEMENT_CLASS(qenProximityZoneObjectMgr, GameModel, IG_CONCRETE, IG_DEPENDS(qenProximityZoneObjectTemplateList))
void qenProximityZoneObjectMgr::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(templateList);
}

bool qenProximityZoneObjectMgr::init() {
  PerfLogCounter counter("qenProximityZoneObjectMgr::init()", Log::ManagerPerf, 0);
  s_instance = qenProximityZoneObjectMgr::_instantiateRef();
  s_instance->loadTemplates();
  return true;
}

void qenProximityZoneObjectMgr::cleanup() { s_instance = nullptr; }

bool qenProximityZoneObjectMgr::loadTemplates() {
  const std::string path = GetFullPath(kTemplateFile);
  igSmartPointer<igObject> root = readObjectFromXML(path.c_str(), false);
  auto* list = qenProximityZoneObjectTemplateList::dynamicCast(root.get());
  if (list == nullptr) {
    NETBASE_LOG(LogSevFatal, Log::ZoneObject, "Could not read qenProximityZoneObject templates");
    _templateList = qenProximityZoneObjectTemplateList::_instantiateRef();
    return false;
  }
  _templateList = list;
  return true;
}

qenProximityZoneObjectTemplate* qenProximityZoneObjectMgr::findTemplate(const char* name) const {
  if (name == nullptr || !_templateList) return nullptr;
  for (int32_t i = 0; i < _templateList->getCount(); ++i) {
    qenProximityZoneObjectTemplate* candidate = _templateList->get(i);
    const char* candidateName = candidate ? candidate->getName() : nullptr;
    if (candidateName != nullptr && std::strcmp(candidateName, name) == 0) return candidate;
  }
  return nullptr;
}

// --- proximity objects ---------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenProximityZoneObject, GameModel, IG_ABSTRACT, IG_DEPENDS(qenProximityZoneObjectTemplate))
void qenProximityZoneObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(template);
  IG_F(enterCallback);
}

void qenProximityZoneObject::initialize(const char* templateName) {
  qenProximityZoneObjectMgr* manager = qenProximityZoneObjectMgr::getInstance();
  initialize(manager ? manager->findTemplate(templateName) : nullptr);
}

void qenProximityZoneObject::setEnterCallback(ProxObjectCallback* callback) {
  if (callback == _enterCallback) return;
  delete _enterCallback;
  _enterCallback = callback;
}

void qenProximityZoneObject::userRelease() {
  delete _enterCallback;
  _enterCallback = nullptr;
  qenZoneObject::userRelease();
}

void qenProximityZoneObject::userCopyFrom(const igObject* source, igCopyMap* map) {
  qenZoneObject::userCopyFrom(source, map);
  _enterCallback = nullptr;
}

bool qenProximityZoneObject::isBlocked(const qenZoneObject* observer) {
  static const uint32_t blockTypeId = makeStringID(kBlockType);
  return observer != nullptr && qenBlockingEffect::isBlockingEffect(*observer, blockTypeId);
}

void qenProximityZoneObject::applyResults(qenResultList* results, qenZoneObject* observer) {
  if (results == nullptr || results->getCount() == 0) return;
  qenControlledZoneObject* controlled = qenControlledZoneObject::dynamicCast(observer);
  qenEncounter* encounter = qenEncounter::getInstance();
  if (controlled == nullptr || encounter == nullptr) return;
  igSmartPointer<qenRuleParameters> parameters = encounter->buildRuleParam(controlled);
  if (!parameters) return;
  const Error error = results->apply(parameters.get(), RES_ZONE);
  if (error != ErrorCode::None) {
    NETBASE_LOG(LogSevError, Log::ZoneObject, "qenProximityZoneObject unable to apply result list due to error %s.",
                Error_ValueToName(error));
  }
}

void qenProximityZoneObject::onDetect(qenZoneObject* observer) {
  if (isBlocked(observer)) return;
  applyResults(_template ? _template->getDetectResults() : nullptr, observer);
}

void qenProximityZoneObject::onDisregard(qenZoneObject* observer) {
  if (isBlocked(observer)) return;
  applyResults(_template ? _template->getDisregardResults() : nullptr, observer);
}

void qenProximityZoneObject::onEnter(qenZoneObject* observer) {
  if (isBlocked(observer)) return;
  igSmartPointer<qenProximityZoneObject> self(this);
  applyResults(_template ? _template->getEnterResults() : nullptr, observer);
  if (_enterCallback != nullptr) _enterCallback->onEntered(this);
}

void qenProximityZoneObject::onExit(qenZoneObject* observer) {
  if (isBlocked(observer)) return;
  applyResults(_template ? _template->getExitResults() : nullptr, observer);
}

// --- ranged proximity objects --------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenRangedProximityZoneObject, GameModel, IG_CONCRETE, IG_DEPENDS(qenRequirementList))
void qenRangedProximityZoneObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(position);
  IG_F(detectRange).def(0.0f);
  IG_F(disregardRange).def(0.0f);
  IG_F(enterRange).def(0.0f);
  IG_F(exitRange).def(0.0f);
  IG_F(requirements);
  IG_F(bounds);
}

void qenRangedProximityZoneObject::setPosition(const igVec3f& position) {
  _position = position;
  publishSweepReach();
}

void qenRangedProximityZoneObject::setDetectRange(float range) {
  _detectRange = range;
  publishSweepReach();
}

void qenRangedProximityZoneObject::setEnterRange(float range) {
  _enterRange = range;
  publishSweepReach();
}

void qenRangedProximityZoneObject::enterRoom(const NavPosition& position) {
  // Ranges read from a file or copied arrive without the setters.
  publishSweepReach();
  qenProximityZoneObject::enterRoom(position);
}

void qenRangedProximityZoneObject::publishSweepReach() {
  // A range that is not a number is never met; std::max keeps a first argument that is not a
  // number, which the map reads as no bound.
  setSweepReach(std::max(std::fabs(_detectRange), std::fabs(_enterRange)));
}

float qenRangedProximityZoneObject::filterRange(float range, qenZoneObject* observer) const {
  if (!_requirements || _requirements->getCount() == 0 || observer == nullptr) return range;
  qenEncounter* encounter = qenEncounter::getInstance();
  if (encounter == nullptr) return range;
  igSmartPointer<qenRuleParameters> parameters =
      encounter->buildRuleParam(qenControlledZoneObject::dynamicCast(observer));
  if (parameters && _requirements->test(parameters.get(), REQ_UNKNOWN) != ErrorCode::None) return 0.0f;
  return range;
}

float qenRangedProximityZoneObject::getDetectRange(qenZoneObject* observer) {
  if (observer != nullptr && observer->isNPC()) return 0.0f;
  return filterRange(_detectRange, observer);
}

float qenRangedProximityZoneObject::getDisregardRange(qenZoneObject* observer) {
  return filterRange(_disregardRange, observer);
}

float qenRangedProximityZoneObject::getEnterRange(qenZoneObject* observer) {
  return filterRange(_enterRange, observer);
}

float qenRangedProximityZoneObject::getExitRange(qenZoneObject* observer) { return filterRange(_exitRange, observer); }

}  // namespace Zez::Qen
