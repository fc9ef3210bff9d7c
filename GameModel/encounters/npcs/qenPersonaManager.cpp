#include "GameModel/encounters/npcs/qenPersonaManager.h"

#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "ModelBase/shared/SharedObjectManager.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenPersonaManager, GameModel, IG_CONCRETE, IG_DEPENDS(qenNamedStaticList))
void qenPersonaManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(personaList).construct();
}

IG_IMPLEMENT_CLASS(qenPatronList, GameModel, IG_CONCRETE | IG_ELEMENT(qenPersona))
IG_NO_FIELDS(qenPatronList)

igSmartPointer<qenPersonaManager> qenPersonaManager::s_manager;

namespace personaManager {

// A persona's name becomes a file name inside the personas folder and must stay there.
bool isPlainFileName(const std::string& name) {
  return name.find_first_of("\\/:") == std::string::npos && name.find("..") == std::string::npos;
}

}  // namespace personaManager

bool qenPersonaManager::init() {
  s_manager = qenPersonaManager::_instantiateRef();
  return true;
}

void qenPersonaManager::cleanup() { s_manager = nullptr; }

qenPersona* qenPersonaManager::findPersona(const char* name) {
  if (!isSet(name)) return nullptr;
  igSmartPointer<qenSharedObject> known = qenNamedStatic::findByName(qenPersona::getClassMetaSafe(), name);
  if (known) return qenPersona::dynamicCast(known.get());
  if (!personaManager::isPlainFileName(name)) return nullptr;
  const std::string path = std::string("data\\personas\\") + name + ".per";
  igSmartPointer<igObject> read = readObjectFromXML(path.c_str(), false);
  igSmartPointer<qenPersona> persona = qenPersona::dynamicCast(read.get());
  if (!persona) return nullptr;
  if (persona->addToDatabase(-1) != ErrorCode::None) return nullptr;
  if (g_pObjectManager != nullptr) g_pObjectManager->addToObjectList(persona.get());
  if (_personaList) _personaList->append(persona.get());
  return persona.get();
}

}  // namespace Zez::Qen
