#include "GameModel/ships/qenCombatant.h"

#include <cctype>
#include <string>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace combatant {
bool sameIgnoringCase(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  for (; *a && *b; ++a, ++b) {
    if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b))) return false;
  }
  return *a == *b;
}

std::string upper(const char* text) {
  std::string out = text ? text : "";
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

igSmartPointer<qenShipTypeConstantsList>& catalogue() {
  static igSmartPointer<qenShipTypeConstantsList> list;
  return list;
}
}  // namespace combatant

IG_IMPLEMENT_CLASS(qenCombatant, GameModel, IG_CONCRETE, IG_DEPENDS(qenShipTypeConstantsList, qenContainer))
void qenCombatant::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(inventory).construct();
  IG_F(containerID).def(-1);
}

int32_t qenCombatant::getConstantsCount() {
  const auto& list = combatant::catalogue();
  return list ? list->getCount() : 0;
}

qenShipTypeConstants* qenCombatant::getConstantsByIndex(int32_t index) {
  const auto& list = combatant::catalogue();
  if (!list || index < 0 || index >= list->getCount()) return nullptr;
  return list->get(index);
}

qenShipTypeConstants* qenCombatant::getConstantsByName(const char* name) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    if (combatant::sameIgnoringCase(entry->getName(), name)) return entry;
  }
  return nullptr;
}

int32_t qenCombatant::getShipTypeFromName(const char* friendlyName) {
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    if (combatant::sameIgnoringCase(getConstantsByIndex(i)->getShipTypeFriendlyName(), friendlyName)) return i;
  }
  return -1;
}

int32_t qenCombatant::getShipTypeFromFileName(const char* path) {
  const std::string haystack = combatant::upper(path);
  for (int32_t i = 0; i < getConstantsCount(); ++i) {
    qenShipTypeConstants* entry = getConstantsByIndex(i);
    // An empty name occurs in every path; it names no model, so it matches none.
    for (const char* name : {entry->getGraphicsFileName(), entry->getLowResGraphicsFileName()}) {
      const std::string needle = combatant::upper(name);
      if (!needle.empty() && haystack.find(needle) != std::string::npos) return i;
    }
  }
  return -1;
}

void qenCombatant::setConstantsList(qenShipTypeConstantsList* list) { combatant::catalogue() = list; }

void qenCombatant::cleanupShipData() {
  auto& list = combatant::catalogue();
  if (list) list->removeAll();
  list = nullptr;
}

}  // namespace Zez::Qen
