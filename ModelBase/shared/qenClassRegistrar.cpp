// Registration of replicated classes from the class table file, the class data they get, proxy
// classes, and the class-table message that a server and a client compare.
#include "ModelBase/shared/qenClassRegistrar.h"

#include <cstring>
#include <string>

#include "BaseKit/config/qenIniRegistry.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "ModelBase/shared/qenSharedClassTable.h"
#include "ModelBase/shared/qenSharedMeta.h"
#include "ModelBase/shared/qenSharedObject.h"
#include "NetBase/logger/Logger.h"
#include "NetBase/transport/PackedData.h"
#include "NetBase/util/GamePaths.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/io/igRegistry.h"
#include "platform/engine/system/igReport.h"

namespace Zez::Qen {

namespace classRegistrar {

// Class numbers travel as 16 bits in create messages and index a table, so only these register.
constexpr int kMaxClassNumber = 65535;
constexpr int32_t kMaxIndexSlot = 32767;

igStringMetaField* nameField() {
  igNamedObject::getClassTypeSafe();
  return igNamedObject::getk_name();
}

}  // namespace classRegistrar

IG_IMPLEMENT_CLASS(qenClassRegistrar, ModelBase, IG_CONCRETE)
void qenClassRegistrar::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(dbid).def(-1);
  IG_F(owner).def(qenEnums::Unknown_Server);
  IG_F(converter).def(qenEnums::Unknown_Server);
  IG_F(explicitIds).def(false);
}

IG_IMPLEMENT_CLASS(qenClassRegistrarList, ModelBase, IG_CONCRETE | IG_ELEMENT(qenClassRegistrar))
IG_NO_FIELDS(qenClassRegistrarList)

igSmartPointer<qenClassRegistrarList> qenClassRegistrarList::sm_instance;

int32_t qenClassRegistrarList::insertByName(qenClassRegistrar* registrar) {
  return insertByKey(classRegistrar::nameField(), registrar);
}

qenClassRegistrar* qenClassRegistrarList::findByName(const char* name) const {
  return findByKey(classRegistrar::nameField(), name);
}

Error qenClassRegistrarList::readAndRegister() { return readAndRegisterFile(GetFullPath(kClassFile).c_str()); }

Error qenClassRegistrarList::readAndRegisterFile(const char* path) {
  igSmartPointer<igRegistry> registry = createInsensitiveRegistry();
  if (path == nullptr || !registry->load(path, ".")) {
    igReport(kReportError, "Failed loading file \"%s\".", path ? path : "");
    return ErrorCode::Generic;
  }
  sm_instance = qenClassRegistrarList::_instantiateRef();
  sm_instance->_fileName = path;
  const int sections = registry->getSectionCount();
  for (int i = 0; i < sections; ++i) {
    igSmartPointer<qenClassRegistrar> registrar = qenClassRegistrar::_instantiateRef();
    registrar->setName(registry->getSectionName(i));
    // By index: two sections whose names differ only in case are both read as written.
    readObjectFromRegistry(registrar, registry, i, false, true);
    sm_instance->insertByName(registrar);
  }
  return sm_instance->registerAll();
}

Error qenClassRegistrarList::registerAll() const {
  NETBASE_LOG(LogSevInfo, Log::SharedObject_Conversion, "Registering %d classes from %s", getCount(),
              _fileName.c_str() ? _fileName.c_str() : "");
  Error result = ErrorCode::None;
  for (int32_t i = 0; i < getCount(); ++i) {
    const Error e = get(i)->registerClass();
    if (e != ErrorCode::None) result = e;
  }
  return result;
}

int qenClassRegistrarList::findClassDbIdByName(const char* className, bool warn) {
  const qenClassRegistrar* registrar = sm_instance && className ? sm_instance->findByName(className) : nullptr;
  if (registrar) return registrar->getDbid();
  if (warn)
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Unable to find DbId for class %s in the class registrar.",
                className ? className : "");
  return -1;
}

void qenClassRegistrarList::cleanup() { sm_instance = nullptr; }

Error qenClassRegistrar::registerClass() const {
  igMetaObject* engineClass = qenMetaMap::findMeta(getName());
  if (engineClass == nullptr) {
    NETBASE_LOG(LogSevInfo, Log::SharedObject_Conversion, "Adding class DbId %d to the list of unhandled classes.",
                _dbid);
    qenSharedObject::registerUnhandledClass(_dbid);
    return ErrorCode::None;
  }
  const igMetaObject::ProxyFn proxy = engineClass->getAbstractProxy();
  engineClass->setAbstractProxy(nullptr);
  qenSharedMeta* classData = qenSharedObject::registerClass(_dbid, engineClass, _owner, _converter);
  engineClass->setAbstractProxy(proxy);
  if (classData == nullptr) return ErrorCode::SORegisterClassFailed;
  classData->setExplicitIds(_explicitIds);
  if (proxy == nullptr) return ErrorCode::None;
  igMetaObject* proxyClass = proxy();
  if (proxyClass == nullptr) {
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "qenClassRegistrar::registerClass: Class '%s' defines an abstract proxy function, but that function "
                "did not return a valid igMetaObject.",
                getName());
    return ErrorCode::SORegisterClassFailed;
  }
  if (qenClassRegistrarList::findClassDbIdByName(proxyClass->getName(), false) != -1) return ErrorCode::None;
  return qenSharedObject::registerProxyClass(classData, proxyClass, proxy);
}

// --- class data of a registered class ---------------------------------------------------------------------

qenSharedMeta* qenSharedObject::registerClass(int dbId, igMetaObject* engineClass, qenEnums::ProcessType owner,
                                              qenEnums::ProcessType converter) {
  using namespace classRegistrar;
  if (engineClass == nullptr) return nullptr;
  if (engineClass->getIndexSlot() > kMaxIndexSlot) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Class id %d for %s is too high (can't be packed)",
                engineClass->getIndexSlot(), engineClass->getName());
    return nullptr;
  }
  if (dbId < 0 || dbId > kMaxClassNumber) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Class %s has the invalid DbId %d and is not registered",
                engineClass->getName(), dbId);
    return nullptr;
  }
  bool inRange = false;
  if (qenSharedMeta* other = qenSharedMetaTable::entryByDbId(dbId, inRange)) {
    // A second class under one number would make create messages build the wrong class.
    NETBASE_LOG(LogSevError, Log::SharedObject,
                "Class %s has DbId %d, which class %s already has; it is not registered", engineClass->getName(), dbId,
                other->getName());
    return nullptr;
  }

  igSmartPointer<qenSharedMeta> classData = qenSharedMeta::_instantiateRef();
  classData->setConvertObjectsProcessType(owner);
  classData->setConvertMetaProcessType(owner != qenEnums::Unknown_Server ? owner : converter);
  const int32_t fieldCount = engineClass->getMetaFieldCount();
  for (int32_t i = 0; i < fieldCount; ++i) {
    igMetaField* field = engineClass->getIndexedMetaField(i);
    igSmartPointer<qenSharedMetaField> descriptor = qenSharedMetaField::chooseSharedMetaField(field);
    if (!descriptor) continue;
    descriptor->setField(field);
    descriptor->setDbSize(field->getSize());
    classData->getFieldList()->append(descriptor.get());
  }
  classData->setIGMetaObject(engineClass);
  classData->setDbId(dbId);

  igSmartPointer<qenSharedObject> shared = qenSharedObject::instantiate(engineClass);
  if (!shared) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "qenSharedObject::registerClass: %s is not of type qenSharedObject",
                engineClass->getName());
    return nullptr;
  }
  shared->fillFieldList(classData);
  shared = nullptr;  // the sample instance goes before its class joins the table

  igObjectList* constructFields = classData->_constructFields.get();
  for (int32_t i = 0; i < fieldCount; ++i) {
    igMetaField* field = engineClass->getIndexedMetaField(i);
    const qenSharedMetaField* descriptor = classData->getField(field);
    if (descriptor && descriptor->getStoreInDb()) continue;
    const auto* ref = igObjectRefMetaField::dynamicCast(field);
    if (!field->isPersistent() || (ref && ref->getConstruct())) constructFields->append(field);
  }

  engineClass->setIndexSlot(qenSharedMetaTable::appendClass(classData));
  qenSharedMetaTable::storeByDbId(dbId, classData);
  return classData;
}

Error qenSharedObject::registerProxyClass(qenSharedMeta* classData, igMetaObject* proxyClass,
                                          igMetaObject* (*abstractProxy)()) {
  if (classData == nullptr || proxyClass == nullptr) return ErrorCode::SORegisterClassFailed;
  if (proxyClass->getIndexSlot() > classRegistrar::kMaxIndexSlot) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "Class id %d for %s is too high (can't be packed)",
                proxyClass->getIndexSlot(), proxyClass->getName());
    return ErrorCode::SORegisterClassFailed;
  }
  igMetaObject* base = classData->getIGMetaObject();
  if (base == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject,
                "Proxy class '%s' being registered to shared meta with no associated base class.",
                proxyClass->getName());
    return ErrorCode::SORegisterClassFailed;
  }
  if (classData->getAbstractProxy() != nullptr) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject,
                "Proxy class '%s' being registered to shared meta '%s' that already has a proxy class registered.",
                proxyClass->getName(), base->getName());
    return ErrorCode::SORegisterClassFailed;
  }
  classData->setAbstractProxy(abstractProxy);
  proxyClass->setIndexSlot(base->getIndexSlot());
  qenSharedMetaTable::noteProxyClass(proxyClass);
  igSmartPointer<qenSharedObject> shared = qenSharedObject::instantiate(proxyClass);
  if (!shared) {
    NETBASE_LOG(LogSevAssert, Log::SharedObject, "qenSharedObject::registerClass: %s is not of type qenSharedObject",
                proxyClass->getName());
    return ErrorCode::SORegisterClassFailed;
  }
  shared->fillFieldList(classData);
  return ErrorCode::None;
}

void qenSharedObject::clearClasses() { qenSharedMetaTable::clearAll(); }

// --- the class-table message ---------------------------------------------------------------------------------

void qenSharedObject::buildClassTable(CPackedData* packet) {
  if (packet == nullptr) return;
  const int n = getClassCount();
  packet->PutInt32(n);
  packet->PutInt32(getUnhandledClassCount());
  for (int i = 0; i < n; ++i) {
    qenSharedMeta* c = getClass(i);
    packet->PutString(c->getName());
    packet->PutInt32(c->getFieldCount());
    packet->PutInt32(c->getDbId());
  }
}

int qenSharedObject::parseClassTable(CPackedData* packet) {
  if (packet == nullptr) return -1;
  const int32_t classes = packet->GetInt32();
  const int32_t unhandled = packet->GetInt32();
  const int64_t total = static_cast<int64_t>(classes) + unhandled;
  // Negative counts could pass the sum test with any number of entries; they never match.
  if (classes < 0 || unhandled < 0 || total != getClassCount()) {
    NETBASE_LOG(LogSevError, Log::SharedObject, "Class count in class table(%d) doesn't match internal class count(%d)",
                static_cast<int>(total), getClassCount());
    return -1;
  }
  int result = 0;
  for (int32_t i = 0; i < classes; ++i) {
    const std::string name = packet->GetString();
    const int32_t fields = packet->GetInt32();
    const int32_t number = packet->GetInt32();
    qenSharedMeta* local = getClassByDbId(number);
    const char* localName = local ? local->getName() : nullptr;
    if (local == nullptr) {
      NETBASE_LOG(LogSevError, Log::SharedObject, "Class %d is not on the client.", number);
      result = -1;
    } else if (localName == nullptr || name != localName) {
      NETBASE_LOG(LogSevError, Log::SharedObject, "Class %d is %s on the server and %s on the client.", i, name.c_str(),
                  localName ? localName : "");
      result = -1;
    } else if (fields != local->getFieldCount()) {
      NETBASE_LOG(LogSevError, Log::SharedObject, "Class %s has %d fields on the server and %d on the client",
                  localName, fields, local->getFieldCount());
      result = -1;
    } else {
      NETBASE_LOG(LogSevInfo, Log::SharedObject, "Class %s has DbId %d", localName, number);
      local->setDbId(number);
    }
  }
  return result;
}

}  // namespace Zez::Qen
