#pragma once
// Objectives for the tests: a template kind whose handler class the test names, a handler and an
// owner tracker that write what they are told into one journal, a listener that notes each update
// there, and a fixture with a pulse manager and the objective classes in the class table.
#include <string>
#include <vector>

#include "BaseKit/frame/qenPulseManager.h"
#include "GameModel/missions/qenEO.h"
#include "tests/GameModel/GameModelTestSupport.h"

namespace Zez::Qen {

class qenTestEO : public qenEO {
  IG_DECLARE_CLASS(qenTestEO, qenEO)
};

// Names whatever handler class the test sets (unset: none).
class qenTestEOTemplate : public qenEOTemplate {
  IG_DECLARE_CLASS(qenTestEOTemplate, qenEOTemplate)
 public:
  std::string handlerClass;
  igMetaObject* getEOMeta() const override { return qenTestEO::getClassMetaSafe(); }
  const char* getHandlerClass() const override { return handlerClass.c_str(); }
};

class qenTestEOHandler : public qenEOHandler {
  IG_DECLARE_CLASS(qenTestEOHandler, qenEOHandler)
 public:
  std::vector<std::string>* journal = nullptr;
  std::string tag;  // put in front of each entry when set
  bool relevant = true;
  void note(const std::string& what) {
    if (journal) journal->push_back(tag.empty() ? what : tag + ":" + what);
  }
  void onActivate() override { note("onActivate"); }
  void onShown() override { note("onShown"); }
  void onIncrement() override { note("onIncrement"); }
  void onComplete() override { note("onComplete"); }
  void onFailed() override { note("onFailed"); }
  void onSuccess() override { note("onSuccess"); }
  bool onCleanup() override {
    note("onCleanup");
    return true;
  }
  bool isRelevantZoneObject(qenZoneObject*) override { return relevant; }
  void runTargetResults(qenZoneObject*) override { note("runTargetResults"); }
};

// Something that is no handler, for the check of the class a template names.
class qenTestEONotAHandler : public igObject {
  IG_DECLARE_CLASS(qenTestEONotAHandler, igObject)
};

// Notes each list it is handed by the template's name for it and the multi flag.
class qenTestEOTracker : public qenEOListOwnerTracker {
  IG_DECLARE_CLASS(qenTestEOTracker, qenEOListOwnerTracker)
 public:
  std::vector<std::string>* journal = nullptr;
  const qenEOTemplate* names = nullptr;
  void applyResults(qenResultList* list, bool multi) override;
  void ownerReserved1() override {}
  void ownerReserved2() override {}
  void ownerReserved3() override {}
};

class qenTestEOListener : public qenObjectListener {
  IG_DECLARE_CLASS(qenTestEOListener, qenObjectListener)
 public:
  std::vector<std::string>* journal = nullptr;
  void update(qenSharedObject*) override {
    if (journal) journal->push_back("update");
  }
};

}  // namespace Zez::Qen

// A pulse manager of the test's own, the server clock put back afterwards, and the objective
// classes in the class table.
class ObjectiveTest : public GameModelTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A template of the test kind with the handler class named (none for "").
  Zez::igSmartPointer<Zez::Qen::qenTestEOTemplate> makeTemplate(const char* name, const char* handlerClass = "");
  // An objective made by the template, put into a list whose tracker and whose objective's
  // handler and listener write into `journal`.
  Zez::igSmartPointer<Zez::Qen::qenEO> makeTracked(Zez::Qen::qenTestEOTemplate* eoTemplate);
  // Moves the frozen global clock to `seconds` and runs the pulse manager's frame there.
  void frameAt(double seconds);

  std::vector<std::string> journal;
  Zez::igSmartPointer<Zez::Qen::qenEOList> list;
  Zez::igSmartPointer<Zez::Qen::qenTestEOTracker> tracker;
  Zez::igSmartPointer<Zez::Qen::qenPulseManager> savedPulse;
};

// The seconds a "TIMELEFT" time period stands for (its unit arguments added up).
int64_t secondsOfPeriod(const Zez::Qen::qenStringKeyDesc* period);
// The text of a literal argument, or "<none>".
std::string argumentText(const Zez::Qen::qenStringKeyDesc* desc, const char* name);
