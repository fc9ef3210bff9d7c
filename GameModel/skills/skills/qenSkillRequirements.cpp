#include "GameModel/skills/skills/qenSkillRequirements.h"

#include "NetBase/logger/Logger.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen::skillRequirements {

igSmartPointer<qenRequirement> make(const char* className,
                                    std::initializer_list<std::pair<const char*, std::string>> fields) {
  igMetaObject* meta = igMetaObject::findByName(className);
  if (meta == nullptr || meta->isAbstract() || !meta->isOfType(qenRequirement::getClassMetaSafe())) {
    NETBASE_LOG(LogSevInfo, Log::Skills, "Requirement class %s is not available; the requirement is left out",
                className);
    return nullptr;
  }
  igSmartPointer<igObject> made = igSmartPointer<igObject>::adopt(meta->createInstance());
  igSmartPointer<qenRequirement> requirement(dynamic_cast<qenRequirement*>(made.get()));
  if (!requirement) return nullptr;
  for (const auto& [name, text] : fields) setField(requirement.get(), name, text.c_str());
  return requirement;
}

void setField(igObject* object, const char* fieldName, const char* text) {
  if (object == nullptr) return;
  if (igMetaField* field = object->getMeta()->getMetaField(fieldName)) field->fromText(object, text);
}

}  // namespace Zez::Qen::skillRequirements
