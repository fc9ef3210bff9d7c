#pragma once
// Nuggets: one subclass per static data set, which builds itself from its source files and
// then makes what it built available to the game. A nugget list names the nuggets to load and
// their order; the cache information (qenCacheInfo.h) keeps the loaded nuggets and can be
// written as one cache file.
#include <cstdint>

#include "BaseKit/frame/qenPulseManager.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {
class igRegistry;
}

namespace Qen {

class qenNugget : public qenPulseObject {
  IG_DECLARE_CLASS(qenNugget, qenPulseObject)

 public:
  // The optional parameter the nugget list gave, "name(parameter)"; empty when none.
  IG_FIELD(igStringRef, param);
  IG_GETSET(param, Param)

  // Parses the set's source files into the nugget's fields.
  virtual bool buildNuggetFromXML(igRegistry* registry) = 0;
  // Makes the built data available to the game.
  virtual bool initFromNugget(igRegistry* registry) = 0;
  // After a build: initFromNugget.
  virtual bool postBuildInitFromNugget(igRegistry* registry);
  virtual bool finalInit(igRegistry* registry);
  virtual void cleanup();
  // Optional nuggets are skipped by a start-up from the source files alone.
  virtual bool isOptional();

  // Values of the ini section "ServerInstance", each with its default when the key is absent.
  static bool getInstanceBool(igRegistry* registry, const char* key, bool defaultValue);
  static int getInstanceInt(igRegistry* registry, const char* key, int defaultValue);
  static float getInstanceFloat(igRegistry* registry, const char* key, float defaultValue);
  static igStringRef getInstanceString(igRegistry* registry, const char* key, const char* defaultValue);
  static int64_t getInstanceLong(igRegistry* registry, const char* key, int64_t defaultValue);

  // buildNuggetFromXML and initFromNugget, each timed on the manager performance category.
  bool buildProfile(igRegistry* registry);
  bool initProfile(igRegistry* registry);

 protected:
  qenNugget() = default;
};

class qenNuggetList : public igTObjectList<qenNugget> {
  IG_DECLARE_CLASS(qenNuggetList, igTObjectList<qenNugget>)
};

// A nugget built from every file of one folder.
class qenDirectoryOfFilesNugget : public qenNugget {
  IG_DECLARE_CLASS(qenDirectoryOfFilesNugget, qenNugget)

 public:
  // processFile for each file of getFilePath() in listing order; true when every call was.
  bool buildNuggetFromXML(igRegistry* registry) override;
  virtual bool processFile(const char* fileName) = 0;
  virtual const char* getFilePath() = 0;

 protected:
  qenDirectoryOfFilesNugget() = default;
};

class qenNamedFloat : public igNamedObject {
  IG_DECLARE_CLASS(qenNamedFloat, igNamedObject)

 public:
  IG_FIELD(float, value);
  IG_GETSET(value, Value)
};

// Named floats kept sorted by name, ignoring case.
class qenNamedFloatList : public qenTNamedObjectList<qenNamedFloat> {
  IG_DECLARE_CLASS(qenNamedFloatList, qenTNamedObjectList<qenNamedFloat>)

 public:
  // One entry per key of the section: its name and its value as a float. False when a name
  // or value could not be read (the others are still read).
  bool readFromRegistry(igRegistry* registry, int section);
  // The value of that name ignoring case; 0 when absent.
  float findByName(const char* name) const;
};

}  // namespace Qen
}  // namespace Zez
