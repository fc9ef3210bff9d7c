#pragma once
// Mission qualifiers: named markers a character earns while a stage runs (a score qualifier
// also sums a score), the stage's replicated list of them, against which result lists are
// compiled, and the packable infos that award them.
#include <cstdint>

#include "BaseKit/data/qenPackedContainers.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "ModelBase/collections/qenSharedObjectList.h"
#include "ModelBase/shared/qenSharedObject.h"

namespace Zez::Qen {

class qenMissionQualifierInfoList;
class qenMissionQualifierList;

class qenMissionQualifier : public qenSharedObject {
  IG_DECLARE_CLASS(qenMissionQualifier, qenSharedObject)

 public:
  IG_FIELD(igStringRef, qualifierName);
  IG_FIELD(bool, isMultiStage);
  IG_FIELD(uint32_t, qualifierNameID);  // replicated, never stored: recomputed from the name

  IG_GETSET(qualifierName, QualifierName)
  IG_GETSET(isMultiStage, IsMultiStage)
  IG_GETSET(qualifierNameID, QualifierNameID)

  void initQualifier();
  void preAddToDatabase() override;
  void fillFieldList(qenSharedMeta* classData) override;
  void postReadFromDatabase() override;
  // Whether this qualifier's award went into one already in the list (score qualifiers only).
  virtual bool updateQualifier(qenMissionQualifierList*) { return false; }
};

class qenScoreQualifier : public qenMissionQualifier {
  IG_DECLARE_CLASS(qenScoreQualifier, qenMissionQualifier)

 public:
  IG_FIELD(int32_t, score);
  IG_GETSET(score, Score)

  // Adds the score to the first score qualifier of the same name id in the list.
  bool updateQualifier(qenMissionQualifierList* list) override;
};

class qenMissionQualifierList : public qenSharedObjectList<qenMissionQualifier> {
  IG_DECLARE_CLASS(qenMissionQualifierList, qenSharedObjectList<qenMissionQualifier>)

 public:
  // False, and the qualifier dropped, when one of its name is there already.
  bool addQualifier(igSmartPointer<qenMissionQualifier> qualifier);
  // The last qualifier whose name id is that of the name.
  qenMissionQualifier* findMissionQualifier(const char* name) const;
  bool checkQualifier(const char* name) const;
  // Out of the database and the list.
  bool removeMissionQualifier(qenMissionQualifier* qualifier);
  bool removeMissionQualifier(const char* name);
  // Awards: score infos raise held score qualifiers, the rest become new qualifiers.
  void addOrUpdate(qenMissionQualifierInfoList* infos);
  // Moves everything of `other` here; scores merge, names already here stay out.
  bool mergeLists(qenMissionQualifierList* other);
};

// Sorted by an unsigned field the caller names; nothing uses it beyond holding qualifiers.
class qenMissionQualifierMap : public qenTKeyObjectList<qenMissionQualifier, uint32_t, igUnsignedIntMetaField> {
  using KeyedList = qenTKeyObjectList<qenMissionQualifier, uint32_t, igUnsignedIntMetaField>;
  IG_DECLARE_CLASS(qenMissionQualifierMap, KeyedList)

 public:
  bool isLessThan(const uint32_t& a, const uint32_t& b) const override { return a < b; }
};

class qenMissionQualifierInfo : public qenCustomPackObject {
  IG_DECLARE_CLASS(qenMissionQualifierInfo, qenCustomPackObject)

 public:
  IG_FIELD(igStringRef, qualifier);
  IG_FIELD(bool, isMultiStage);

  IG_GETSET(qualifier, Qualifier)
  IG_GETSET(isMultiStage, IsMultiStage)

  // A new qualifier configured from the info, without a name id yet.
  virtual igSmartPointer<qenMissionQualifier> createQualifier();
  virtual bool updateQualifier(qenMissionQualifierList*) { return false; }
  virtual bool updateQualifierInfo(qenMissionQualifierInfoList*) { return false; }
  virtual void configureQualifier(qenMissionQualifier* qualifier);
};

class qenScoreQualifierInfo : public qenMissionQualifierInfo {
  IG_DECLARE_CLASS(qenScoreQualifierInfo, qenMissionQualifierInfo)

 public:
  IG_FIELD(int32_t, score);
  IG_GETSET(score, Score)

  igSmartPointer<qenMissionQualifier> createQualifier() override;
  bool updateQualifier(qenMissionQualifierList* list) override;
  // Adds the score to the first score info of the same name, ASCII case aside.
  bool updateQualifierInfo(qenMissionQualifierInfoList* infos) override;
  void configureQualifier(qenMissionQualifier* qualifier) override;
};

// Mixed infos, each packed after the string id of its class name.
class qenMissionQualifierInfoList : public qenTPolyPackObjectList<qenMissionQualifierInfo> {
  IG_DECLARE_CLASS(qenMissionQualifierInfoList, qenTPolyPackObjectList<qenMissionQualifierInfo>)

 public:
  // Appends the info unless a score info of its name absorbed it.
  void addOrUpdateInfo(igSmartPointer<qenMissionQualifierInfo> info);
};

}  // namespace Zez::Qen
