#pragma once
// A side's objectives: the side's name paired with its objective list, and the list of a
// holder's side lists in name order, so that a side's objective list is found, or made on first
// use, by the side's name in any letter case.
#include "BaseKit/text/qenKeyObjectList.h"
#include "GameModel/missions/qenEO.h"

namespace Zez::Qen {

class qenEOSideList : public igObject {
  IG_DECLARE_CLASS(qenEOSideList, igObject)

 public:
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, prefix);  // the name prefix given when the side list was made
  IG_FIELD(igSmartPointer<qenEOList>, objectives);

  IG_GETSET(name, Name)
  IG_GETSET(prefix, Prefix)
  qenEOList* getObjectives() const { return _objectives.get(); }
};

class qenEOSideListList : public qenTStringKeyObjectList<qenEOSideList> {
  IG_DECLARE_CLASS(qenEOSideListList, qenTStringKeyObjectList<qenEOSideList>)

 public:
  int32_t findIndexByName(const char* name) const;
  qenEOSideList* findByName(const char* name) const;
  // At its place in name order; a side list already there stays where it is.
  int32_t insertByName(qenEOSideList* sideList);
  // The side's objective list, made with its side list (its objective list registered with the
  // object manager) when the name has none; a prefix for an existing name is ignored.
  qenEOList* findOrCreateByName(const char* name, const char* prefix);
  // Only when the side list found holds the very same interned name.
  void removeByName(const char* name);
};

}  // namespace Zez::Qen
