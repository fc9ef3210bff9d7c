#include "GameModel/missions/qenMissionQualifier.h"

#include "BaseKit/config/qenStringID.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenMissionQualifier, GameModel, IG_CONCRETE)
void qenMissionQualifier::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(qualifierName).def("");
  IG_F(isMultiStage).def(false);
  IG_F(qualifierNameID).def(0u);
}

void qenMissionQualifier::initQualifier() { _qualifierNameID = makeStringID(_qualifierName.c_str()); }

void qenMissionQualifier::preAddToDatabase() {
  qenSharedObject::preAddToDatabase();
  initQualifier();
}

void qenMissionQualifier::postReadFromDatabase() {
  qenSharedObject::postReadFromDatabase();
  initQualifier();
}

void qenMissionQualifier::fillFieldList(qenSharedMeta* classData) {
  if (classData == nullptr) return;
  qenSharedObject::fillFieldList(classData);
  if (qenSharedMetaField* id = classData->getField(k_qualifierNameID)) id->setStoreInDb(false);
}

IG_IMPLEMENT_CLASS(qenScoreQualifier, GameModel, IG_CONCRETE)
void qenScoreQualifier::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(score).def(0);
}

namespace missionQualifier {

// The score qualifier of that name id, looked for from the first element.
qenScoreQualifier* findScore(qenMissionQualifierList* list, uint32_t id) {
  if (list == nullptr) return nullptr;
  for (int i = 0; i < list->getCount(); ++i) {
    auto* score = qenScoreQualifier::dynamicCast(list->getUntyped(i));
    if (score != nullptr && score->getQualifierNameID() == id) return score;
  }
  return nullptr;
}

}  // namespace missionQualifier

bool qenScoreQualifier::updateQualifier(qenMissionQualifierList* list) {
  qenScoreQualifier* held = missionQualifier::findScore(list, _qualifierNameID);
  if (held == nullptr) return false;
  held->setScore(held->getScore() + _score);
  held->markDirty();
  return true;
}

// --- the stage's list ---------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionQualifierList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionQualifier),
                   IG_DEPENDS(qenMissionQualifier, qenScoreQualifier))
IG_NO_FIELDS(qenMissionQualifierList)

bool qenMissionQualifierList::addQualifier(igSmartPointer<qenMissionQualifier> qualifier) {
  if (!qualifier || findMissionQualifier(qualifier->getQualifierName()) != nullptr) return false;
  append(qualifier.get(), false);
  return true;
}

qenMissionQualifier* qenMissionQualifierList::findMissionQualifier(const char* name) const {
  const uint32_t id = makeStringID(name);
  for (int i = getCount() - 1; i >= 0; --i) {
    qenMissionQualifier* qualifier = get(i);  // another class is reported and skipped
    if (qualifier != nullptr && qualifier->getQualifierNameID() == id) return qualifier;
  }
  return nullptr;
}

bool qenMissionQualifierList::checkQualifier(const char* name) const {
  const uint32_t id = makeStringID(name);
  for (int i = 0; i < getCount(); ++i) {
    qenMissionQualifier* qualifier = get(i);
    if (qualifier != nullptr && qualifier->getQualifierNameID() == id) return true;
  }
  return false;
}

bool qenMissionQualifierList::removeMissionQualifier(qenMissionQualifier* qualifier) {
  if (qualifier == nullptr) return false;
  igSmartPointer<qenMissionQualifier> held(qualifier);
  qualifier->removeFromDatabase();
  if (find(qualifier) >= 0) remove(qualifier, false);
  markDirty();
  return true;
}

bool qenMissionQualifierList::removeMissionQualifier(const char* name) {
  if (name == nullptr || name[0] == '\0') return false;
  qenMissionQualifier* found = findMissionQualifier(name);
  return found != nullptr && removeMissionQualifier(found);
}

void qenMissionQualifierList::addOrUpdate(qenMissionQualifierInfoList* infos) {
  if (infos == nullptr) return;
  for (int i = 0; i < infos->getCount(); ++i) {
    qenMissionQualifierInfo* info = infos->get(i);
    if (info == nullptr || info->updateQualifier(this)) continue;
    igSmartPointer<qenMissionQualifier> qualifier = info->createQualifier();
    qualifier->addToDatabase(-1);
    addQualifier(qualifier);
  }
}

bool qenMissionQualifierList::mergeLists(qenMissionQualifierList* other) {
  if (other == nullptr || other == this) return true;
  for (int i = other->getCount() - 1; i >= 0; --i) {
    igSmartPointer<qenMissionQualifier> qualifier(other->get(i));
    if (!qualifier) continue;
    if (qualifier->updateQualifier(this)) {
      other->removeMissionQualifier(qualifier.get());
      continue;
    }
    addQualifier(qualifier);
    other->remove(qualifier.get(), false);
    other->markDirty();
  }
  return true;
}

IG_IMPLEMENT_CLASS(qenMissionQualifierMap, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionQualifier),
                   IG_DEPENDS(qenMissionQualifier, igUnsignedIntMetaField))
IG_NO_FIELDS(qenMissionQualifierMap)

// --- infos --------------------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionQualifierInfo, GameModel, IG_CONCRETE)
void qenMissionQualifierInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(qualifier).def("");
  IG_F(isMultiStage).def(false);
}

igSmartPointer<qenMissionQualifier> qenMissionQualifierInfo::createQualifier() {
  igSmartPointer<qenMissionQualifier> made = qenMissionQualifier::_instantiateRef();
  configureQualifier(made.get());
  return made;
}

void qenMissionQualifierInfo::configureQualifier(qenMissionQualifier* qualifier) {
  if (qualifier == nullptr) return;
  qualifier->_qualifierName = _qualifier;
  qualifier->setIsMultiStage(_isMultiStage);
}

IG_IMPLEMENT_CLASS(qenScoreQualifierInfo, GameModel, IG_CONCRETE)
void qenScoreQualifierInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(score).def(0);
}

igSmartPointer<qenMissionQualifier> qenScoreQualifierInfo::createQualifier() {
  igSmartPointer<qenScoreQualifier> made = qenScoreQualifier::_instantiateRef();
  configureQualifier(made.get());
  return igSmartPointer<qenMissionQualifier>(made.get());
}

void qenScoreQualifierInfo::configureQualifier(qenMissionQualifier* qualifier) {
  qenMissionQualifierInfo::configureQualifier(qualifier);
  if (auto* score = qenScoreQualifier::dynamicCast(qualifier)) score->setScore(_score);
}

bool qenScoreQualifierInfo::updateQualifier(qenMissionQualifierList* list) {
  qenScoreQualifier* held = missionQualifier::findScore(list, makeStringID(_qualifier.c_str()));
  if (held == nullptr) return false;
  held->setScore(held->getScore() + _score);
  held->markDirty();
  return true;
}

bool qenScoreQualifierInfo::updateQualifierInfo(qenMissionQualifierInfoList* infos) {
  if (infos == nullptr) return false;
  const char* mine = _qualifier.c_str() ? _qualifier.c_str() : "";
  for (int i = 0; i < infos->getCount(); ++i) {
    auto* score = qenScoreQualifierInfo::dynamicCast(infos->getUntyped(i));
    if (score == nullptr) continue;
    const char* theirs = score->getQualifier() ? score->getQualifier() : "";
    if (qplat::_stricmp(mine, theirs) != 0) continue;
    score->setScore(score->getScore() + _score);
    return true;
  }
  return false;
}

IG_IMPLEMENT_CLASS(qenMissionQualifierInfoList, GameModel, IG_CONCRETE | IG_ELEMENT(qenMissionQualifierInfo),
                   IG_DEPENDS(qenMissionQualifierInfo, qenScoreQualifierInfo))
IG_NO_FIELDS(qenMissionQualifierInfoList)

void qenMissionQualifierInfoList::addOrUpdateInfo(igSmartPointer<qenMissionQualifierInfo> info) {
  if (!info) return;
  if (!info->updateQualifierInfo(this)) append(info.get());
}

}  // namespace Zez::Qen
