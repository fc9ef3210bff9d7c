#include "GameModel/rooms/qenDynamicPlacer.h"

#include "BaseKit/config/qenStringID.h"
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/triggers/qenExit.h"
#include "GameModel/world/qenRoomMgrBase.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDynamicPlacer, GameModel, IG_CONCRETE, IG_DEPENDS(qenTrigger, qenRoomPlacer))
void qenDynamicPlacer::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(trigger);
  IG_F(placer);
  IG_F(controlsPlacer).def(false);
  IG_F(propFile).def("");
  IG_F(name).def("");
  IG_F(placerNameID).def(0u);
  IG_F(roomNameID).def(0u);
  IG_F(isNextTarget).def(false);
  IG_F(destLocus).def("");
  IG_F(landmarkNameID).def(0u);
  IG_F(doorProp).def("");
  IG_F(interactionRange).def(0.0f);
  IG_F(cursor).def("");
  IG_F(matrix).def(igMatrix44f::identity());
}

IG_IMPLEMENT_CLASS(qenDynamicPlacerList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDynamicPlacer))
IG_NO_FIELDS(qenDynamicPlacerList)

const char* qenDynamicPlacer::getPlacerName() const {
  const char* name = _placer ? _placer->getName() : nullptr;
  return name != nullptr ? name : "";
}

void qenDynamicPlacer::configure(qenTrigger* trigger, qenRoomPlacer* placer) {
  if (trigger == nullptr || placer == nullptr) return;
  _trigger = trigger;
  _placer = placer;
  _name = trigger->getDisplayName();
  _placerNameID = placer->getID();
  setMapIconName(trigger->getMapIcon());
  _roomNameID = trigger->getPlacerRoomID();
  _interactionRange = trigger->getInteractionRange();
  _cursor = trigger->getCursor();
  if (const qenExit* exit = qenExit::dynamicCast(trigger)) {
    if (isSet(exit->getLandmarkName())) _landmarkNameID = makeStringID(exit->getLandmarkName());
    if (isSet(exit->getDoorPropFile())) _doorProp = exit->getDoorPropFile();
  }
}

void qenDynamicPlacer::move(const igMatrix44f& matrix, qenRoom* room) {
  if (_placer) {
    if (_placer->getCollideable())
      NETBASE_LOG(LogSevAssert, Log::Room,
                  "trying to move collidable placer %s, this is a bad idea, so we're not moving it", getPlacerName());
    else
      _placer->setTransform(&matrix, room);
  }
  _matrix = matrix;
  markDirty();
  if (_placer && _placer->getActive()) {
    updatePositionOnMap();
    makeClean(false);
  }
}

void qenDynamicPlacer::postCreate() {
  qenZoneObject::postCreate();
  qenRoomMgrBase* manager = qenRoomMgrBase::getInstance();
  if (_roomNameID == 0 || manager == nullptr) return;
  if (qenRoomPlacer* placer = manager->findPlacer(_placerNameID, _roomNameID)) _placer = placer;
}

void qenDynamicPlacer::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  getClassTypeSafe();
  qenZoneObject::fillFieldList(classData);
  // Each side resolves these itself.
  classData->removeField(k_trigger);
  classData->removeField(k_placer);
}

igVec3f qenDynamicPlacer::getPosition() const {
  return _placer ? _placer->getMatrix().getTranslation() : _matrix.getTranslation();
}

void qenDynamicPlacer::logTestInfo() {
  const char* name = getDisplayName();
  NETBASE_LOG(LogSevInfo, Log::TestBuilder,
              "\n\t<MoveToPlacer>\n\t\t<name>%s</name>\n\t</MoveToPlacer>"
              "\n\t<InteractPlacer>\n\t\t<name>%s</name>\n\t</InteractPlacer>",
              name, name);
}

void qenDynamicPlacer::populateNameDesc(qenStringKeyDesc* desc) {
  if (qenRoomMgrBase* manager = qenRoomMgrBase::getInstance()) manager->computeExitName(this, desc);
}

float qenDynamicPlacer::getDetectRange(qenZoneObject* observer) {
  if (observer != nullptr && observer->isNPC()) return 0.0f;
  if (_trigger != nullptr && _trigger->isVisible(observer)) return _trigger->getVisibleRadius();
  return 0.0f;
}

float qenDynamicPlacer::getDisregardRange(qenZoneObject* observer) {
  if (_trigger != nullptr && _trigger->isVisible(observer)) return _trigger->getUnVisibleRadius();
  return 0.0f;
}

float qenDynamicPlacer::activationRange() const {
  const float radius = _trigger->getActivationRadius();
  return radius > 0.0f ? radius : _placer->getVolumeRadius();
}

float qenDynamicPlacer::getEnterRange(qenZoneObject*) {
  if (!_placer || _trigger == nullptr || _trigger->getActivationType() == qenEnums::ACTIVATION_CLICK) return 0.0f;
  return activationRange();
}

float qenDynamicPlacer::getExitRange(qenZoneObject*) {
  if (!_placer || _trigger == nullptr) return 0.0f;
  return activationRange();
}

float qenDynamicPlacer::getSpawnRange() const { return _placer ? _placer->getVolumeRadius() : 0.0f; }

void qenDynamicPlacer::runProc(const char* name, qenZoneObject* other) {
  igSmartPointer<qenProcArguments> arguments = qenProcArguments::_instantiateRef();
  arguments->setActorNom(other);
  arguments->setActorAcc(this);
  qenProcManagerBase::runProcSafe(name, arguments.get());
}

void qenDynamicPlacer::onEnter(qenZoneObject* other) { runProc("EnterTrigger", other); }

void qenDynamicPlacer::onExit(qenZoneObject* other) { runProc("ExitTrigger", other); }

igVolume* qenDynamicPlacer::getBounds() {
  if (!_placer) return nullptr;
  if (_trigger != nullptr && _trigger->getOverrideBounds() != nullptr)
    return const_cast<igVolume*>(_trigger->getOverrideBounds());
  return _placer->getBoundingVolume();
}

float qenDynamicPlacer::getDirectionRadians() const { return _placer ? _placer->getRotation() : 0.0f; }

qenEnums::ACTIVATION_TYPE qenDynamicPlacer::getActivationType() const {
  return _trigger != nullptr ? _trigger->getActivationType() : qenEnums::ACTIVATION_CLICK;
}

}  // namespace Zez::Qen
