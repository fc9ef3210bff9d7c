#pragma once
// Structure deeds: the items a character uses to build an economic structure, each the static
// data of one kind of structure (name, icon, categories, slots, construction, upkeep, labour).
#include <cstdint>
#include <string>
#include <vector>

#include "GameModel/items/economy/qenEconResources.h"
#include "GameModel/items/items/qenInventoryType.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenContainerDescription;
class qenResultList;

namespace econStructureDeedType {
// Whether the parameters' character owns the cost, with the port's tax rate and without the gold
// multiplier.
Error ownsCost(const qenEconResources* cost, const qenRuleParameters* parameters);
// Whether the cost asks for nothing at all.
bool isEmptyCost(const qenEconResources* cost);
}  // namespace econStructureDeedType

// A deed that builds an economic structure, and the data of that kind of structure.
class qenEconStructureDeedType : public qenInventoryType {
  IG_DECLARE_CLASS(qenEconStructureDeedType, qenInventoryType)

 public:
  IG_FIELD_REDECLARE(igStringRef, keyTable);
  IG_FIELD_REDECLARE(igStringRef, useNameKey);
  IG_FIELD_REDECLARE(igStringRef, UIFilter);
  IG_FIELD_REDECLARE(igStringRef, showConfirmDialogName);
  IG_FIELD(igStringRef, structureNameKey);
  IG_FIELD(igStringRef, structureIcon);
  IG_FIELD(igSmartPointer<igStringRefList>, structureCategories);
  IG_FIELD(int8_t, slotsUsed);
  IG_FIELD(float, recipeLaborMult);
  IG_FIELD(int32_t, upkeepTimeSpan);
  IG_FIELD(int32_t, maxStoredLabor);
  IG_FIELD(igSmartPointer<igStringRefList>, portResourceReqs);
  IG_FIELD(int32_t, constructionTime);
  IG_FIELD(igSmartPointer<qenEconResources>, constructionResources);
  IG_FIELD(igSmartPointer<qenEconResources>, constructionOutput);
  IG_FIELD(igStringRef, constructionStructureReq);
  IG_FIELD(igSmartPointer<qenEconResources>, upkeepResources);
  IG_FIELD(int32_t, initialStoredLabor);
  IG_FIELD(igSmartPointer<qenResultList>, results);

  IG_GETSET(structureNameKey, StructureNameKey)
  IG_GETSET(structureIcon, StructureIcon)
  IG_GETSET(slotsUsed, SlotsUsed)
  IG_GETSET(constructionTime, ConstructionTime)
  IG_GETSET(constructionStructureReq, ConstructionStructureReq)
  igStringRefList* getStructureCategories() const { return _structureCategories.get(); }
  igStringRefList* getPortResourceReqs() const { return _portResourceReqs.get(); }
  qenEconResources* getConstructionResources() const { return _constructionResources.get(); }
  qenEconResources* getConstructionOutput() const { return _constructionOutput.get(); }
  qenEconResources* getUpkeepResources() const { return _upkeepResources.get(); }
  qenResultList* getResults() const { return _results.get(); }
  // Replaces the categories (the item data and tests set them this way).
  void setStructureCategories(const std::vector<std::string>& categories);
  IG_SET(recipeLaborMult, RecipeLaborMult)
  IG_SET(upkeepTimeSpan, UpkeepTimeSpan)
  IG_SET(maxStoredLabor, MaxStoredLabor)
  IG_SET(initialStoredLabor, InitialStoredLabor)

  // The deed's own value when 0 or more, else the economy configuration's.
  int32_t getInitialStoredLabor() const;
  // The deed's span; -1 means the configured one (kept when nothing is configured).
  int32_t getUpkeepTimeSpan() const;
  // The configured multiplier for -1, else the deed's times the configured one; the deed's own
  // value when nothing is configured.
  float getRecipeLaborMult() const;
  // The deed's cap; -1 means the configured one (the configuration's defaults when nothing is
  // configured, with an error logged).
  int32_t getMaxStoredLabor(const qenRuleParameters* parameters) const;
  bool canStoreLabor(const qenRuleParameters* parameters) const { return getMaxStoredLabor(parameters) > 0; }
  // Whether the categories hold `category`, letter case ignored.
  bool matchesCategory(const char* category) const;

  InventoryUseType getUseType() const override { return InventoryUse; }
  const char* getHoverTextName() const override { return "econStructureDeed"; }
  // The item's own check, then: a controlled object not blocked from building that owns the
  // construction cost.
  Error checkUse(qenRuleParameters* parameters, const qenInventoryUnit* unit, qenStringKeyDescList* descriptions,
                 igBoolList* met) override;
  // After the check: announces the build to the player, then asks the zone server to build.
  int use(const qenInventoryUnit* unit, qenRuleParameters* parameters) override;
  // The results, then the building conditions join the activation requirements.
  bool postObjectsInit() override;
  void preBuildPacket(CPackedData* data, qenEnums::PacketType type, qenObjectListener* listener) override;
  bool preParsePacket(CPackedData* data, qenEnums::PacketType type) override;
};

// The deed of a society warehouse: a structure deed naming the warehouse's container description.
class qenSocWarehouseDeedType : public qenEconStructureDeedType {
  IG_DECLARE_CLASS(qenSocWarehouseDeedType, qenEconStructureDeedType)

 public:
  IG_FIELD_REDECLARE(igStringRef, displayCategoryKey);
  IG_FIELD_REDECLARE(bool, tradable);
  IG_FIELD_REDECLARE(igStringRef, showConfirmDialogName);
  IG_FIELD(igSmartPointer<qenContainerDescription>, containerDesc);  // resolved from the key; never stored
  IG_FIELD(igStringRef, containerDescKey);

  qenContainerDescription* getContainerDesc() const { return _containerDesc.get(); }
  IG_GETSET(containerDescKey, ContainerDescKey)

  // The deed's set-up, then the container description is looked up by its key; false when the
  // key names none.
  bool postObjectsInit() override;
};

}  // namespace Zez::Qen
