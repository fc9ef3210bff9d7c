#pragma once
// The class table file ("data\shared\classes.ini"): one registrar per section, kept in a list
// sorted by class name ignoring case, each turning its section into the class data of a
// replicated engine class.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/text/qenKeyObjectList.h"
#include "NetBase/logger/Errors.h"
#include "platform/engine/core/igNamedObject.h"

namespace Zez::Qen {

class qenClassRegistrar : public igNamedObject {
  IG_DECLARE_CLASS(qenClassRegistrar, igNamedObject)

 public:
  IG_FIELD(int32_t, dbid);
  IG_FIELD(qenEnums::ProcessType, owner);
  IG_FIELD(qenEnums::ProcessType, converter);
  IG_FIELD(bool, explicitIds);

  int getDbid() const { return _dbid; }
  qenEnums::ProcessType getOwner() const { return _owner; }
  qenEnums::ProcessType getConverter() const { return _converter; }
  bool getExplicitIds() const { return _explicitIds; }

  Error registerClass() const;
};

class qenClassRegistrarList : public qenTStringKeyObjectList<qenClassRegistrar> {
  IG_DECLARE_CLASS(qenClassRegistrarList, qenTStringKeyObjectList<qenClassRegistrar>)

 public:
  static constexpr const char* kClassFile = "data\\shared\\classes.ini";

  // Reads the class table file of the game directory and registers every class.
  static Error readAndRegister();
  // The same from a named file.
  static Error readAndRegisterFile(const char* path);
  Error registerAll() const;
  static int findClassDbIdByName(const char* className, bool warn);
  static void cleanup();
  static qenClassRegistrarList* getInstance() { return sm_instance.get(); }

  int32_t insertByName(qenClassRegistrar* registrar);
  qenClassRegistrar* findByName(const char* name) const;

 private:
  static igSmartPointer<qenClassRegistrarList> sm_instance;
  igStringRef _fileName;
};

}  // namespace Zez::Qen
