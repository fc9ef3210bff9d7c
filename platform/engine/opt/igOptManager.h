#pragma once
// The optimiser's manager: the registry of optimisation classes (every registered, concrete
// subclass of igOptBase), the interface that creates an optimisation by class name, and the
// log interface every optimisation prints into.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/opt/igLogInterface.h"

namespace Zez {
inline namespace Core {

class igOptBase;
class igOptManager;

class igOptManager : public igObject {
  IG_DECLARE_CLASS(igOptManager, igObject)

 public:
  IG_FIELD(igSmartPointer<igMetaObjectList>, optList);

  // Collects the optimisation classes registered so far (classes registered later are found
  // by the next call); how many there are.
  int32_t updateOptList();
  igMetaObjectList* getOptList() const { return _optList.get(); }
  // The optimisation class of that exact name, or null (the list is refreshed once when the
  // name is not in it, so a class registered after the last refresh is found).
  igMetaObject* findOpt(const char* className);
};

class igOptInterface : public igObject {
  IG_DECLARE_CLASS(igOptInterface, igObject)

 public:
  IG_FIELD(igSmartPointer<igLogInterface>, logInterface);
  IG_FIELD(igOptManager*, optManager);
  IG_GETSET(logInterface, LogInterface)
  IG_GETSET(optManager, OptManager)

  // A new optimisation of that class, using this interface; null (and a line in the log)
  // when no optimisation class has the name.
  igSmartPointer<igOptBase> createOptBase(const igStringRef& className);
};

class igDefaultManager : public igObject {
  IG_DECLARE_CLASS(igDefaultManager, igObject)

 public:
  // Vertex-cache size the strip pass is given.
  static constexpr int32_t kDefaultVertexCacheSize = 24;

  IG_FIELD(igSmartPointer<igOptManager>, optManager);
  IG_FIELD(igSmartPointer<igOptInterface>, optInterface);
  IG_FIELD(int32_t, vertexCacheSize);
  IG_GET(vertexCacheSize, VertexCacheSize)

  // Sets up the parts: the interface learns the registry, a default log is made when none was
  // set. Runs once more harmlessly.
  virtual void initialize();

  igOptManager* getOptManager() const { return _optManager.get(); }
  igOptInterface* getOptInterface() const { return _optInterface.get(); }
  igLogInterface* getLogInterface() const;
  // The log every optimisation made through this manager prints into.
  void setLogInterface(igLogInterface* log);
};

}  // namespace Core
}  // namespace Zez
