#pragma once
// Trade between two players: the replicated trade record with its two sides, each side's offer
// container, and the copies of offered units that fill an offer while the units themselves stay,
// flagged as trading, in their owners' containers.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "GameModel/items/containers/qenContainer.h"
#include "GameModel/items/items/qenInventoryUnit.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Errors.h"

namespace Zez::Qen {

class qenControlledZoneObject;
class qenRuleParameters;

// A copy of an offered unit in an offer container; the original stays with its owner.
class qenTempTradeUnit : public qenInventoryUnit {
  IG_DECLARE_CLASS(qenTempTradeUnit, qenInventoryUnit)

 public:
  IG_FIELD(igSmartPointer<qenInventoryUnit>, originalUnit);

  qenInventoryUnit* getOriginalUnit() const { return _originalUnit.get(); }
  void setOriginalUnit(qenInventoryUnit* unit) { _originalUnit = unit; }

  // An offered copy is never traded on, split or merged.
  bool getTradable() const override { return false; }
  Error canSplit(const qenRuleParameters*) const override { return ErrorCode::InvalidOperation; }
  Error canCombineAll(const qenRuleParameters*) const override { return ErrorCode::InvalidOperation; }
  void fillFieldList(qenSharedMeta* classData) override;
};

// One side's offer: what is moved in is copied, never taken from its owner.
class qenTradingContainer : public qenContainer {
  IG_DECLARE_CLASS(qenTradingContainer, qenContainer)

 public:
  // Nothing offered may be used; the rest as for any container.
  Error checkOperation(const qenRuleParameters* parameters, qenEnums::CONTAINER_OP operation) const override;
  // A move into an offer goes through internalMoveFrom.
  bool getDoMove() const override { return true; }
  // Only a tradable unit of a player's character's container, and only what the offer holds.
  Error canAddItem(qenInventoryUnit* unit, bool combine) override;
  // None of a type that is never traded.
  int canAddHowMany(const qenInventoryType* type) const override;

 protected:
  // Places a copy of the unit here and flags the unit as trading where it lies. No audit record:
  // nothing has changed hands yet.
  bool internalMoveFrom(const CContainerFlogHelper& context, qenContainer* source, qenInventoryUnit* unit,
                        bool database, bool combine, bool force) override;
};

// A trade in progress between two controlled zone objects (ships or avatars). Side 1 is the
// object whose id is _owner1; any other object is side 2. Every change of gold or influence is a
// new version and clears both acceptances; an acceptance names the version it accepts.
class qenTradingInProgress : public qenSharedObject {
  IG_DECLARE_CLASS(qenTradingInProgress, qenSharedObject)

 public:
  IG_FIELD(int64_t, owner1);
  IG_FIELD(igSmartPointer<qenTradingContainer>, container1);
  IG_FIELD(int64_t, money1);
  IG_FIELD(bool, accepted1);
  IG_FIELD(qenEnums::INV_DESTINATION, dest1);
  IG_FIELD(int16_t, connectionID1);
  IG_FIELD(int32_t, clientID1);
  IG_FIELD(qenEnums::Nation, nation1);
  IG_FIELD(int64_t, influence1);
  IG_FIELD(int64_t, owner2);
  IG_FIELD(igSmartPointer<qenTradingContainer>, container2);
  IG_FIELD(int64_t, money2);
  IG_FIELD(bool, accepted2);
  IG_FIELD(qenEnums::INV_DESTINATION, dest2);
  IG_FIELD(int16_t, connectionID2);
  IG_FIELD(int32_t, clientID2);
  IG_FIELD(qenEnums::Nation, nation2);
  IG_FIELD(int64_t, influence2);
  IG_FIELD(int32_t, version);
  IG_FIELD(bool, successful);
  IG_FIELD(bool, finishing);

  // Fills both sides from the two traders: ids, connection, client, nation, and a permissions
  // record for each offer owned by the side's captain.
  void initialize(qenControlledZoneObject* first, qenControlledZoneObject* second);

  // --- by side ----------------------------------------------------------------------------------
  // Null for a null object.
  qenTradingContainer* getContainer(const qenControlledZoneObject* object) const;
  int64_t getMoney(const qenControlledZoneObject* object) const;
  int64_t getInfluence(const qenControlledZoneObject* object) const;
  bool getAccepted(const qenControlledZoneObject* object) const;
  qenEnums::INV_DESTINATION getDestination(const qenControlledZoneObject* object) const;
  // The other side's owner id.
  int64_t getPartnerID(const qenControlledZoneObject* object) const;
  // A new version when the figure changes; the same figure changes nothing.
  void setMoney(const qenControlledZoneObject* object, int64_t money);
  void setInfluence(const qenControlledZoneObject* object, int64_t influence);
  // Never a new version: the acceptance is of the current one.
  void setAccepted(const qenControlledZoneObject* object, bool accepted, qenEnums::INV_DESTINATION destination);
  bool bothAccepted() const { return _accepted1 && _accepted2; }
  // The next version: both acceptances cleared.
  void makeNewVersion();

  // --- accessors --------------------------------------------------------------------------------
  IG_GET(owner1, Owner1)
  IG_GET(owner2, Owner2)
  IG_GET(connectionID1, ConnectionID1)
  IG_GET(connectionID2, ConnectionID2)
  IG_GET(clientID1, ClientID1)
  IG_GET(clientID2, ClientID2)
  IG_GET(nation1, Nation1)
  IG_GET(nation2, Nation2)
  IG_GET(version, Version)
  IG_GETSET(successful, Successful)
  IG_GETSET(finishing, Finishing)

  // Both offers get the trading container description.
  void preAddToDatabase() override;
  // Where each side wants its goods is the server's business.
  void fillFieldList(qenSharedMeta* classData) override;

 protected:
  // Stores `amount` in `field` and makes a new version when it differs.
  void setAmount(int64_t& field, int64_t amount);

 private:
  bool isSide1(const qenControlledZoneObject* object) const;
};

}  // namespace Zez::Qen
