#pragma once
// Proximity tests: an encounter that answers rule parameters (the library's answers none),
// requirements and results whose verdicts a test sets, an enter callback that counts, observers
// of each kind, and a fixture that puts the current encounter and the template manager back.
#include <string>
#include <vector>

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rules/qenRequirement.h"
#include "GameModel/rules/qenResult.h"
#include "GameModel/triggers/qenProximityZoneObject.h"
#include "tests/GameModel/world/WorldTestSupport.h"

namespace Zez::Qen {

class qenTestProximityEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenTestProximityEncounter, qenEncounter)
 public:
  bool answers = true;
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject*) override {
    return answers ? parameters : nullptr;
  }
};

class qenTestProximityRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenTestProximityRequirement, qenRequirement)
 public:
  Error verdict = ErrorCode::None;
  Error validity = ErrorCode::None;
  REQUIREMENT_TYPE type = REQ_ZONE;
  int tests = 0;
  REQUIREMENT_TYPE getRequirementType() const override { return type; }
  Error validate(const qenRuleParameters*) override { return validity; }
  igStringRef getDescriptionInternal() override { return igStringRef("test requirement"); }
  Error testInternal(const qenRuleParameters*) override {
    ++tests;
    return verdict;
  }
};

// Writes its label into the journal each time it is applied.
class qenTestProximityResult : public qenResult {
  IG_DECLARE_CLASS(qenTestProximityResult, qenResult)
 public:
  static std::vector<std::string>& journal();
  std::string label;
  Error validity = ErrorCode::None;
  RESULT_TYPE type = RES_ZONE;
  RESULT_TYPE getResultType() const override { return type; }
  Error validate(const qenRuleParameters*) override { return validity; }
  Error apply(qenRuleParameters*) override {
    journal().push_back(label);
    return ErrorCode::None;
  }
};

struct TestEnterCallback : ProxObjectCallback {
  explicit TestEnterCallback(int* calls, int* freed) : calls(calls), freed(freed) {}
  ~TestEnterCallback() override { ++*freed; }
  void onEntered(qenProximityZoneObject*) override { ++*calls; }
  int* calls;
  int* freed;
};

}  // namespace Zez::Qen

class ProximityTest : public WorldTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A template whose four lists each hold one result labelled with the list's event.
  static Zez::igSmartPointer<Zez::Qen::qenProximityZoneObjectTemplate> makeTemplate(const char* name);
  static Zez::igSmartPointer<Zez::Qen::qenTestControlledObject> makeObserver(Zez::Qen::qenEnums::INTERACTION_TYPE type);
  // Installs a manager holding these templates, in order.
  static void installTemplates(const std::vector<Zez::igSmartPointer<Zez::Qen::qenProximityZoneObjectTemplate>>& list);

  Zez::igSmartPointer<Zez::Qen::qenEncounter> savedEncounter;
  Zez::igSmartPointer<Zez::Qen::qenProximityZoneObjectMgr> savedManager;
};
