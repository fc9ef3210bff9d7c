#pragma once
// Interaction services: named static data an NPC offers in its interaction menu (shops, the
// auction house, exit lists and the rest), each testing its requirements and adding its options.
// A server loads them all from "data\server\shops\" into one class-wide list; none of this runs
// on the client.
#include "GameModel/rules/qenProcManager.h"
#include "GameModel/rules/qenReqCompound.h"
#include "ModelBase/statics/qenNamedStatic.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenInteractMenu;
class qenRuleParameters;
class qenStringRefList;

class qenInteractService : public qenNamedStatic {
  IG_DECLARE_CLASS(qenInteractService, qenNamedStatic)

 public:
  IG_FIELD(igSmartPointer<qenSharedRequirements>, requirements);  // never sent

  qenSharedRequirements* getRequirements() const { return _requirements.get(); }

  // Adds the service's options to the menu.
  virtual void compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) = 0;
  // Whether the loaded service is usable.
  virtual bool validate() { return true; }

  // Adds the options when the zone server's requirements pass; otherwise nothing.
  void testAndCompileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu);

  // Loads the services folder, adds the real-money store and validates the list; true at once
  // when the list exists. A failure leaves no list.
  static bool init();
  static bool initRmtShop();
  static void cleanup();
  // A shop by its named-static id, else the first service of that name ignoring case.
  static qenInteractService* findInteractService(const char* name);
  // The names of the shops whose names contain `text`, in list order (`names` is emptied first).
  static void findAllShops(const char* text, qenStringRefList* names);
  static qenNamedStaticList* getServiceList() { return s_services.get(); }

  void fillFieldList(qenSharedMeta* classData) override;

 private:
  static bool validateServices();

  static inline igSmartPointer<qenNamedStaticList> s_services;
};

class qenAuctionService : public qenInteractService {
  IG_DECLARE_CLASS(qenAuctionService, qenInteractService)

 public:
  // The auction-house link, for a player with a character only.
  void compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) override;
};

class qenExitService : public qenInteractService {
  IG_DECLARE_CLASS(qenExitService, qenInteractService)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, externalExits);
  igStringRefList* getExternalExits() const { return _externalExits.get(); }

  // The exit-list link: a simple exit service without local mission doors, else a multiple one.
  void compileServiceInteract(qenRuleParameters* parameters, qenInteractMenu* menu) override;
};

// The arguments of "EnterExitService": the exits offered, copied from the service.
class qenEnterExitServiceArgs : public qenProcArguments {
  IG_DECLARE_CLASS(qenEnterExitServiceArgs, qenProcArguments)

 public:
  IG_FIELD(igSmartPointer<igStringRefList>, externalExits);
  igStringRefList* getExternalExits() const { return _externalExits.get(); }
};

}  // namespace Zez::Qen
