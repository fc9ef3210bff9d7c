#include "ModelBase/names/qenNameMapping.h"

#include <cstdlib>
#include <string>

#include "BaseKit/config/qenStringID.h"
#include "BaseKit/text/qenString.h"
#include "BaseKit/text/qenUnicodeMapping.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenNameMapping, ModelBase, IG_ABSTRACT)
void qenNameMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def(nullptr);
  IG_F(targetLocalId).def(-1);
}

IG_IMPLEMENT_CLASS(qenCharacterNameMapping, ModelBase, IG_CONCRETE)
void qenCharacterNameMapping::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(markedUpFullName).def("");
}

IG_IMPLEMENT_CLASS(qenSocietyNameMapping, ModelBase, IG_CONCRETE)
IG_NO_FIELDS(qenSocietyNameMapping)

namespace nameMapping {

constexpr size_t kMaxUnits = 2047;

// The folding table is built on first use.
void ensureFoldingTable() {
  static const bool s_built = [] {
    initUnicodeHashTable();
    return true;
  }();
  (void)s_built;
}

// The UTF-16 form of `name`, each unit folded, copied out of the conversion's shared buffer.
std::u16string foldedUnitsOf(const char* name) {
  ensureFoldingTable();
  const uint16_t* shared = qenMBCSToUnicode(name ? name : "");
  std::u16string units;
  for (const uint16_t* u = shared; u && *u; ++u) units.push_back(static_cast<char16_t>(mapUnicodeValue(*u)));
  return units;
}

const char* shown(const char* text) { return text ? text : "(null)"; }

}  // namespace nameMapping

int qenNameMapping::getLocalIdFromName(const char* name) {
  using namespace nameMapping;
  std::u16string units = foldedUnitsOf(name);
  if (units.size() > kMaxUnits) units.resize(kMaxUnits);
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t folded : units) {
    if (folded >= 256) bytes.push_back(static_cast<char>(folded >> 8));
    if ((folded & 0xFF) != 0) bytes.push_back(static_cast<char>(folded & 0xFF));
  }
  return std::abs(static_cast<int>(hashData(bytes.c_str(), 0)));
}

int qenNameMapping::getSuggestedLocalId() const {
  const char* name = getName();
  return name == nullptr ? -1 : getLocalIdFromName(name);
}

bool qenNameMapping::isSameMappedName(const char* name) const {
  if (getName() == nullptr) return false;
  return isSameFoldedName(getName(), name);
}

bool qenNameMapping::isSameFoldedName(const char* a, const char* b) {
  using namespace nameMapping;
  const std::u16string first = foldedUnitsOf(a);
  const std::u16string second = foldedUnitsOf(b);
  return qplat::_wcsicmp16(first.c_str(), second.c_str()) == 0;
}

igSmartPointer<qenCharacterNameMapping> qenCharacterNameMapping::createMapping(const char* name,
                                                                               const char* markedUpFullName,
                                                                               int targetLocalId) {
  using namespace nameMapping;
  if (!isSet(name) || !isSet(markedUpFullName) || targetLocalId < 0) {
    NETBASE_LOG(LogSevAssert, Log::Names,
                "qenCharacterNameMapping: Got bad construction arguments in createMapping. sName = %s, "
                "sMarkedUpFullName = %s, iLocalId = %d",
                shown(name), shown(markedUpFullName), targetLocalId);
    return nullptr;
  }
  igSmartPointer<qenCharacterNameMapping> mapping = qenCharacterNameMapping::_instantiateRef();
  mapping->setName(name);
  mapping->setMarkedUpFullName(markedUpFullName);
  mapping->setTargetLocalId(targetLocalId);
  return mapping;
}

igSmartPointer<qenSocietyNameMapping> qenSocietyNameMapping::createMapping(const char* name, int targetLocalId) {
  using namespace nameMapping;
  if (!isSet(name) || targetLocalId < 0) {
    NETBASE_LOG(LogSevAssert, Log::Names,
                "qenSocietyNameMapping: Got bad construction arguments in createMapping. sName = %s, iLocalId = %d",
                shown(name), targetLocalId);
    return nullptr;
  }
  igSmartPointer<qenSocietyNameMapping> mapping = qenSocietyNameMapping::_instantiateRef();
  mapping->setName(name);
  mapping->setTargetLocalId(targetLocalId);
  return mapping;
}

}  // namespace Zez::Qen
