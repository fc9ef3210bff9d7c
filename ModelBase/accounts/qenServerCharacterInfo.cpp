#include "ModelBase/accounts/qenServerCharacterInfo.h"

#include <string>

#include "BaseKit/text/qenStringKeyManager.h"
#include "ModelBase/accounts/qenAccount.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenServerCharacterInfo, ModelBase, IG_CONCRETE)
void qenServerCharacterInfo::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(firstName).def("");
  IG_F(lastName).def("");
  IG_F(fullName).def("");
  IG_F(declensionId).def(0);
  IG_F(location).def("");
  IG_F(characterID).def(int64_t{-1});
  IG_F(level).def(-1);
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(career).def(qenEnums::CAREER_UNKNOWN);
  IG_F(gender).def(qenEnums::GENDER_UNKNOWN);
  IG_F(age).def(30);
  IG_F(honor).def(qenEnums::HONOR_NORMAL);
  IG_F(creationTime).def(int64_t{0});
  IG_F(structureSlotsUsed).def(0);
  IG_F(markedUpFirstName).def(nullptr).transient();
  IG_F(markedUpFullName).def(nullptr).transient();
}

void qenServerCharacterInfo::setFirstName(const char* name) {
  _firstName = name;
  recalcFullName();
}

void qenServerCharacterInfo::setLastName(const char* name) {
  _lastName = name;
  recalcFullName();
}

void qenServerCharacterInfo::recalcFullName() {
  if (_firstName.isEmpty() || _lastName.isEmpty()) {
    _fullName = "";
    return;
  }
  const std::string full = std::string(_firstName.c_str()) + " " + _lastName.c_str();
  _fullName = full.c_str();
}

int qenServerCharacterInfo::getNameId() const { return getCharacterLocalIdFromName(getFullName()); }

const char* qenServerCharacterInfo::getMarkedUpFirstName() const {
  // The caches are filled from const getters, as the name is asked for.
  auto& cache = const_cast<igStringRef&>(_markedUpFirstName);
  return qenStringKeyManager::markupCharacterNameField(cache, getFirstName(), _gender, _declensionId, _honor, _age);
}

const char* qenServerCharacterInfo::getMarkedUpFullName() const {
  auto& cache = const_cast<igStringRef&>(_markedUpFullName);
  if (cache.isEmpty()) qenStringKeyManager::constructMarkedUpFullName(cache, getMarkedUpFirstName(), getLastName());
  return cache.c_str();
}

}  // namespace Zez::Qen
