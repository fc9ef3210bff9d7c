#pragma once
// Enumerations defined by data: one text file per enumeration in "data\shared\soft_enums",
// one value name per line, a value's number being its position. Look-ups by name go through
// the name's string id, so they cost a binary search over numbers.
#include <cstdint>

#include "BaseKit/frame/qenNugget.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRefList.h"

namespace Zez::Qen {

class qenSoftEnumValue : public igNamedObject {
  IG_DECLARE_CLASS(qenSoftEnumValue, igNamedObject)

 public:
  IG_FIELD(uint32_t, nameHash);
  IG_FIELD(uint32_t, index);
};

class qenSoftEnumValueByName : public qenTNamedObjectList<qenSoftEnumValue> {
  IG_DECLARE_CLASS(qenSoftEnumValueByName, qenTNamedObjectList<qenSoftEnumValue>)
};

using qenSoftEnumValueByUnsignedIntBase = qenTKeyObjectList<qenSoftEnumValue, uint32_t, igUnsignedIntMetaField>;
class qenSoftEnumValueByUnsignedInt : public qenSoftEnumValueByUnsignedIntBase {
  IG_DECLARE_CLASS(qenSoftEnumValueByUnsignedInt, qenSoftEnumValueByUnsignedIntBase)
};

class qenSoftEnumValueList : public igTObjectList<qenSoftEnumValue> {
  IG_DECLARE_CLASS(qenSoftEnumValueList, igTObjectList<qenSoftEnumValue>)
};

class qenSoftEnumList;

class qenSoftEnum : public igNamedObject {
  IG_DECLARE_CLASS(qenSoftEnum, igNamedObject)

 public:
  IG_FIELD(igSmartPointer<qenSoftEnumValueByName>, byName);
  IG_FIELD(igSmartPointer<qenSoftEnumValueByUnsignedInt>, byHash);
  IG_FIELD(igSmartPointer<qenSoftEnumValueList>, byIndex);

  // Replaces the global list with an empty one; with loadFiles, one enumeration per file.
  static void init(bool loadFiles);
  static qenSoftEnum* findEnum(const char* name);
  static qenSoftEnum* createFromStrings(const char* name, igStringRefList* values);
  static qenSoftEnum* createFromFile(const char* name, const char* path);
  static qenSoftEnumList* getSoftEnumList();
  static void setSoftEnumList(qenSoftEnumList* list);
  static void cleanup();

  int getEnumValue(const char* name) const;
  int getEnumValueByHash(unsigned int id) const;
  const char* getEnumName(int number) const;
  int getEnumCount() const { return _byIndex->getCount(); }
  int append(const char* name);
  bool writeToFile() const;

 private:
  void populate(const char* name, igStringRefList* values);
  static inline igSmartPointer<qenSoftEnumList> s_list;
};

class qenSoftEnumList : public qenTNamedObjectList<qenSoftEnum> {
  IG_DECLARE_CLASS(qenSoftEnumList, qenTNamedObjectList<qenSoftEnum>)
};

class qenSoftEnumNugget : public qenNugget {
  IG_DECLARE_CLASS(qenSoftEnumNugget, qenNugget)

 public:
  IG_FIELD(igSmartPointer<qenSoftEnumList>, softEnumList);

  bool buildNuggetFromXML(igRegistry*) override;
  bool initFromNugget(igRegistry*) override;
  bool postBuildInitFromNugget(igRegistry*) override { return true; }
  bool finalInit(igRegistry*) override { return true; }
  void cleanup() override;
  bool isOptional() override { return false; }
};

}  // namespace Zez::Qen
