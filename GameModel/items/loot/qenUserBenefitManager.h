#pragma once
// The account benefit catalogue: the static data set that reads "data\shared\userBenefits.xml" at
// start-up, owns the descriptions and answers look-ups by benefit id.
#include "BaseKit/frame/qenNugget.h"
#include "GameModel/items/lists/qenUserBenefitDescList.h"

namespace Zez::Qen {

class qenUserBenefitManager : public qenNugget {
  IG_DECLARE_CLASS(qenUserBenefitManager, qenNugget)

 public:
  // The descriptions as loaded, in file order.
  IG_FIELD(igSmartPointer<qenUserBenefitDescList>, benefitList);

  // The installed catalogue, or null (none built, or after cleanup).
  static qenUserBenefitManager* getInstance() { return s_instance.get(); }
  const qenUserBenefitDescList* getBenefitList() const { return _benefitList.get(); }

  // The first description of that id; null without one or without a catalogue.
  static qenUserBenefitDesc* findDesc(int id);
  // The same, when that description is claimable.
  static qenClaimableItemDesc* findClaimableDesc(int id);

  // Reads the file; false (and an empty list) when its root is not a benefit list.
  bool buildNuggetFromXML(igRegistry* registry) override;
  // Installs this catalogue, releasing the one installed before.
  bool initFromNugget(igRegistry* registry) override;
  // Prepares every description, all of them even after a failure; true when all succeeded.
  bool finalInit(igRegistry* registry) override;
  // Releases the installed catalogue.
  void cleanup() override;

 private:
  static igSmartPointer<qenUserBenefitManager> s_instance;
};

}  // namespace Zez::Qen
