#include "GameModel/missions/qenSOMadlibParameters.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "GameModel/captain/qenCaptainInfo.h"
#include "GameModel/character/qenCharacter.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "GameModel/world/qenControlledZoneObject.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenSOMadlibParameters, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringKeyDescArgument))
void qenSOMadlibParameters::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(gender).def(qenEnums::GENDER_UNKNOWN);
  IG_F(age).def(30);
  IG_F(charType).def(qenEnums::CT_OBJECT);
  IG_F(honor).def(qenEnums::HONOR_NORMAL);
  IG_F(declensionId).def(0);
  IG_F(tempArg).construct().transient();
  IG_F(owner).transient();
}

namespace soMadlib {

const char* textOf(const igStringRef& text) { return text.c_str() ? text.c_str() : ""; }

}  // namespace soMadlib

void qenSOMadlibParameters::calculateParameters(const qenCaptainInfo* captain) {
  if (captain == nullptr) return;
  _nation = captain->_nation;
  _gender = captain->_gender;
  _charType = captain->_characterType;
  _honor = captain->_honor;
  _age = captain->_age;
  _declensionId = captain->_declensionId;

  if (!_stringDesc) _stringDesc = qenStringKeyDesc::_instantiateRef();
  // The marked-up names are made on demand by the captain itself.
  auto* source = const_cast<qenCaptainInfo*>(captain);
  _stringDesc->addNames(source->getMarkedUpFirstName(), soMadlib::textOf(captain->_lastName), false);
  _stringDesc->addStringKey("TITLE", soMadlib::textOf(captain->_title));
  _stringDesc->addStringKey("NICKNAME", soMadlib::textOf(captain->_nickname));
  _stringDesc->addStringKey("FACTION", soMadlib::textOf(captain->_factionName));
  _stringDesc->addStringKey("RANK_NAME", soMadlib::textOf(captain->_factionTitle));
  const char* career = qenEnums::getCAREERMetaEnum()->getEnumName(captain->_career);
  _stringDesc->addStringKey("CAREER", career ? career : "");
  const char* nation = qenEnums::getNationMetaEnum()->getEnumName(captain->_nation);
  _stringDesc->addStringKey("NATION", nation ? nation : "");
  _stringDesc->addFormattedString("LEVEL", "%d", captain->_level);
  _stringDesc->addStringKey("LANDMARKGOVERNED", soMadlib::textOf(captain->_landmarkGoverned));

  // The owner, once found, stays for every later calculation on this set.
  if (captain->_ownerId != -1 && !_owner && g_pObjectManager != nullptr) {
    igSmartPointer<qenSharedObject> found = g_pObjectManager->find(captain->_ownerId);
    _owner = qenCaptainInfo::dynamicCast(found.get());
  }
  if (_owner) _stringDesc->addStringLiteral("OWNERFULLNAME", _owner->getMarkedUpFullName(true));
  _stringDesc->cacheBeforeEval();
}

void qenSOMadlibParameters::calculateParameters(const qenCharacter* character) {
  if (character != nullptr) calculateParameters(character->getCaptainInfo());
}

void qenSOMadlibParameters::calculateParameters(const qenControlledZoneObject* object) {
  if (object != nullptr) calculateParameters(static_cast<const qenCaptainInfo*>(object->getCaptainInfo()));
}

void qenSOMadlibParameters::calculateParameters(const qenZoneObject* object) {
  if (const auto* controlled = qenControlledZoneObject::dynamicCast(object)) calculateParameters(controlled);
}

void qenSOMadlibParameters::calculateParameters(qenPersona* persona) {
  if (persona == nullptr) return;
  _nation = persona->getCitizenship();
  _gender = persona->getGender();
  _charType = persona->getCharacterType();
  _honor = persona->getHonor();
  _age = persona->getAge();
  _declensionId = 0;
  if (!_stringDesc) _stringDesc = qenStringKeyDesc::_instantiateRef();
  persona->fillStringArgList(_stringDesc.get());
  _stringDesc->cacheBeforeEval();
}

bool qenSOMadlibParameters::setNPCArgument(qenStringKeyDescArgument* argument) {
  if (argument == nullptr || !_stringDesc) return false;
  auto* fullName = qenStringKeyDescArgument::dynamicCast(_stringDesc->findByName("FULLNAME"));
  if (fullName == nullptr) return false;
  const char* cached = fullName->getCache();
  if (cached != nullptr && cached[0] != '\0') {
    argument->setFormat(cached, false, false);
  } else {
    argument->setFormat(fullName->getFormat(), fullName->getIsKey(), false);
  }
  argument->setLocalization(1, _gender, _charType, _honor, _age);
  return true;
}

qenStringKeyDescArgument* qenSOMadlibParameters::getBaseArgument() {
  _tempArg->clear();
  return setNPCArgument(_tempArg.get()) ? _tempArg.get() : nullptr;
}

qenStringKeyDescArgument* qenSOMadlibParameters::addNPCArgument(const char* name, qenStringKeyDesc* desc) {
  if (desc == nullptr) return nullptr;
  igSmartPointer<qenStringKeyDescArgument> argument = qenStringKeyDescArgument::_instantiateRef();
  argument->setName(name);
  if (!setNPCArgument(argument.get())) argument = qenStringKeyDesc::createNarratorArg(name);
  return desc->addArgument(argument.get());
}

// --- a stage's madlibs ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(qenMissionMadlibs, GameModel, IG_CONCRETE, IG_DEPENDS(qenStringKeyDesc, qenSOMadlibParameters))
void qenMissionMadlibs::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(stringDesc).construct();
  IG_F(patronParams).construct();
  IG_F(personaParams).construct();
}

void qenMissionMadlibs::pack(CPackedData* data) const {
  _stringDesc->pack(data);
  _patronParams->pack(data);
  _personaParams->pack(data);
}

void qenMissionMadlibs::unpack(CPackedData* data) {
  _stringDesc->unpack(data);
  _stringDesc->cacheBeforeEval();
  _patronParams->unpack(data);
  _personaParams->unpack(data);
}

}  // namespace Zez::Qen
