#pragma once
// The requirements skills generate at load, made by class name so that a kind the rule engine
// does not offer is simply skipped.
#include <initializer_list>
#include <string>
#include <utility>

#include "GameModel/rules/qenRequirement.h"

namespace Zez::Qen::skillRequirements {

// A new requirement of that class with the named fields set from text; null when the class is
// not a registered requirement.
igSmartPointer<qenRequirement> make(const char* className,
                                    std::initializer_list<std::pair<const char*, std::string>> fields = {});
// Sets one field from text when the requirement has it.
void setField(igObject* object, const char* fieldName, const char* text);

}  // namespace Zez::Qen::skillRequirements
