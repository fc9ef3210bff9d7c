#pragma once
// Trigger tests: a placer that records what triggers tell it, a result and a requirement that
// carry a tag to watch prefixing and answer their init and post-load hooks as a test says, an
// encounter that answers rule parameters, and a fixture that puts the current encounter back.
#include <string>
#include <vector>

#include "GameModel/encounters/qenEncounter.h"
#include "GameModel/rooms/qenRoomPlacer.h"
#include "GameModel/triggers/qenTrigger.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

class qenTestTriggerPlacer : public qenRoomPlacer {
  IG_DECLARE_CLASS(qenTestTriggerPlacer, qenRoomPlacer)

 public:
  std::vector<std::string> calls;
  void addTriggerName(const char* name) override { calls.push_back(std::string("name ") + (name ? name : "")); }
  void addTriggerMarker(qenTrigger::MarkerType marker) override { calls.push_back("marker " + std::to_string(marker)); }
  void addTriggerRadius(float radius) override {
    calls.push_back("radius " + std::to_string(static_cast<int>(radius)));
  }
};

class qenTestTriggerResult : public qenResult {
  IG_DECLARE_CLASS(qenTestTriggerResult, qenResult)

 public:
  IG_FIELD(igStringRef, tag);
  IG_FIELD(int32_t, amount);

  bool initAnswer = true;
  bool loadAnswer = true;
  RESULT_TYPE type = RES_ZONE;
  int inits = 0;
  int loads = 0;
  int applied = 0;
  RESULT_TYPE getResultType() const override { return type; }
  bool postObjectsInit() override {
    ++inits;
    return initAnswer;
  }
  bool postLoadEncounter(qenEncounter*) override {
    ++loads;
    return loadAnswer;
  }
  void prefixNames(const char* prefix) override {
    _tag = (std::string(prefix) + (_tag.c_str() ? _tag.c_str() : "")).c_str();
  }
  Error apply(qenRuleParameters*) override {
    ++applied;
    return ErrorCode::None;
  }
};

class qenTestTriggerRequirement : public qenRequirement {
  IG_DECLARE_CLASS(qenTestTriggerRequirement, qenRequirement)

 public:
  IG_FIELD(igStringRef, tag);

  Error verdict = ErrorCode::None;
  REQUIREMENT_TYPE type = REQ_ZONE;
  bool initAnswer = true;
  int inits = 0;
  int tests = 0;
  REQUIREMENT_TYPE getRequirementType() const override { return type; }
  Error validate(const qenRuleParameters*) override { return ErrorCode::None; }
  igStringRef getDescriptionInternal() override { return igStringRef("test requirement"); }
  Error testInternal(const qenRuleParameters*) override {
    ++tests;
    return verdict;
  }
  bool postObjectsInit() override {
    ++inits;
    return initAnswer;
  }
  void prefixNames(const char* prefix) override {
    _tag = (std::string(prefix) + (_tag.c_str() ? _tag.c_str() : "")).c_str();
  }
};

class qenTestTriggerEncounter : public qenEncounter {
  IG_DECLARE_CLASS(qenTestTriggerEncounter, qenEncounter)

 public:
  bool answers = true;
  igSmartPointer<qenRuleParameters> parameters = qenRuleParameters::_instantiateRef();
  igSmartPointer<qenRuleParameters> buildRuleParam(qenControlledZoneObject*) override {
    return answers ? parameters : nullptr;
  }
};

}  // namespace Zez::Qen

class TriggerTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  static Zez::igSmartPointer<Zez::Qen::qenTestTriggerPlacer> makePlacer(const char* name, uint32_t id = 0);
  static std::vector<std::string> namesOf(const Zez::igStringRefList* list);
  static void fill(Zez::igStringRefList* list, std::initializer_list<const char*> names);

  Zez::igSmartPointer<Zez::Qen::qenEncounter> savedEncounter;
};
