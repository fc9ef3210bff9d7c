#pragma once
// Animation lengths and looping flags for processes that do not load avatar animations: one
// database per avatar skeleton, each in its own object archive
// "data\server\ServerAnimations\<name>.igb", loaded on first use and kept by name.
#include <cstdint>

#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igInfo.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenAvatarDesc;

class qenServerAnimation : public igNamedObject {
  IG_DECLARE_CLASS(qenServerAnimation, igNamedObject)

 public:
  IG_FIELD(float, duration);
  IG_FIELD(bool, looping);
  IG_GETSET(duration, Duration)
  IG_GETSET(looping, Looping)
};

// By name, ignoring case.
class qenServerAnimationList : public qenTNamedObjectList<qenServerAnimation> {
  IG_DECLARE_CLASS(qenServerAnimationList, qenTNamedObjectList<qenServerAnimation>)
};

class qenServerAnimationDatabase : public igInfo {
  IG_DECLARE_CLASS(qenServerAnimationDatabase, igInfo)

 public:
  IG_FIELD(igSmartPointer<qenServerAnimationList>, animations);

  void append(qenServerAnimation* animation);
  int getCount() const;
  const qenServerAnimation* get(int index) const;
  // The suffixed variant, then the gendered one, then the name itself; null when none is held.
  const qenServerAnimation* find(const char* name, const char* suffix, qenEnums::GENDER gender) const;
  // find's duration, or 0.
  float getAnimationLength(const char* name, const char* suffix, qenEnums::GENDER gender) const;
  qenServerAnimationList* getAnimations() const { return _animations.get(); }
};

// The databases loaded so far, by name ignoring case.
class qenServerAnimationDatabaseMgr : public qenTNamedObjectList<qenServerAnimationDatabase> {
  IG_DECLARE_CLASS(qenServerAnimationDatabaseMgr, qenTNamedObjectList<qenServerAnimationDatabase>)

 public:
  // Loads the database on first use; null (logged) when its file cannot be loaded or the name
  // is not a plain file name.
  qenServerAnimationDatabase* getDatabase(const char* name);
  qenServerAnimationDatabase* getDatabase(qenAvatarDesc* desc);
  // The skeleton of the descriptor's appearance database; null when there is none.
  const char* getSkeletonName(qenAvatarDesc* desc) const;
};

}  // namespace Zez::Qen
