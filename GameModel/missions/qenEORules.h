#pragma once
// What the objective requirements and results share: the objective they name (its template's
// name, the kind of list that holds it, a side list's name) with the prefixing of both names,
// and the property-registry entry that the by-variable kinds read their number from. Both are
// class templates over the rule base, so each registered rule class owns the fields it lists.
#include "BaseKit/config/qenEnums.h"
#include "GameModel/missions/qenEO.h"

namespace Zez::Qen {

class qenRuleParameters;

namespace qenEORules {

// For a set prefix both names take it; an empty name becomes the prefix alone.
void prefixBoth(const char* prefix, igStringRef& templateName, igStringRef& sideName);
// The registry entry of that type and name through single precision, as the servers compare it;
// 0 without a context, a registry of the type or the entry.
double registryValue(const qenRuleParameters* parameters, qenEnums::PROPREG_TYPE type, const igStringRef& name);

}  // namespace qenEORules

template <class RuleBase>
class qenTEONamed : public RuleBase {
  IG_TEMPLATE_FIELDS(qenTEONamed)

 public:
  IG_FIELD(igStringRef, templateName);
  IG_FIELD(qenEO::EOOwnership, list);
  IG_FIELD(igStringRef, sideName);

  IG_GETSET(templateName, TemplateName)
  IG_GETSET(list, List)
  IG_GETSET(sideName, SideName)

  void prefixNames(const char* prefix) override { qenEORules::prefixBoth(prefix, _templateName, _sideName); }
  // The template of that name, or null.
  virtual igSmartPointer<qenEOTemplate> getTemplate() const {
    return qenEOTemplate::getTemplate(_templateName.c_str());
  }
};

template <class RuleBase>
class qenTEOVariable : public RuleBase {
  IG_TEMPLATE_FIELDS(qenTEOVariable)

 public:
  IG_FIELD(igStringRef, variable);
  IG_FIELD(qenEnums::PROPREG_TYPE, registryType);

  IG_GETSET(variable, Variable)
  IG_GETSET(registryType, RegistryType)

  double getVariableValue(const qenRuleParameters* parameters) const {
    return qenEORules::registryValue(parameters, _registryType, _variable);
  }
};

}  // namespace Zez::Qen
