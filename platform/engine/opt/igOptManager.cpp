#include "platform/engine/opt/igOptManager.h"

#include <functional>

#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/engine/opt/igOptBase.h"
#include "platform/os/UserText.h"

namespace Zez {
inline namespace Core {

// --- igOptManager ------------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igOptManager, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igMetaObjectList))
void igOptManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(optList).construct();
}

int32_t igOptManager::updateOptList() {
  if (!_optList) _optList = igSmartPointer<igMetaObjectList>::adopt(igMetaObjectList::_instantiate());
  _optList->setCount(0);
  std::function<void(igMetaObject*)> collect = [&](igMetaObject* meta) {
    if (meta->isRegistered() && !meta->isAbstract()) _optList->append(meta);
    for (int32_t i = 0; i < meta->getSubclassCount(); ++i) collect(meta->getSubclass(i));
  };
  collect(igOptBase::getClassMetaSafe());
  return _optList->getCount();
}

igMetaObject* igOptManager::findOpt(const char* className) {
  if (!className || !*className) return nullptr;
  for (int pass = 0; pass < 2; ++pass) {
    for (int32_t i = 0; _optList && i < _optList->getCount(); ++i) {
      igMetaObject* meta = _optList->get(i);
      if (meta && std::string_view(meta->getName()) == className) return meta;
    }
    if (pass == 0) updateOptList();
  }
  return nullptr;
}

// --- igOptInterface -----------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igOptInterface, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igLogInterface, igOptManager))
void igOptInterface::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(logInterface);
  IG_F(optManager);
}

igSmartPointer<igOptBase> igOptInterface::createOptBase(const igStringRef& className) {
  igMetaObject* meta = nullptr;
  if (_optManager) {
    meta = _optManager->findOpt(className.c_str());
  } else if (!className.isEmpty()) {
    // Without a registry: any registered optimisation class.
    meta = igMetaObject::findByName(className.c_str());
    if (meta && !meta->isOfType(igOptBase::getClassMetaSafe())) meta = nullptr;
  }
  igSmartPointer<igOptBase> opt;
  if (meta) opt = igSmartPointer<igOptBase>::adopt(igOptBase::dynamicCast(meta->createInstance()));
  if (!opt) {
    // The name may come from a settings file: show it harmlessly.
    const std::string shown = qplat::printableText(className.c_str() ? className.c_str() : "", 120);
    if (_logInterface) _logInterface->printf("ERROR: unknown optimization class \"%s\"\n", shown.c_str());
    return {};
  }
  opt->setOptInterface(this);
  return opt;
}

// --- igDefaultManager ---------------------------------------------------------------------------

IG_IMPLEMENT_CLASS(igDefaultManager, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igOptManager, igOptInterface))
void igDefaultManager::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(optManager).construct();
  IG_F(optInterface).construct();
  IG_F(vertexCacheSize).def(kDefaultVertexCacheSize);
}

void igDefaultManager::initialize() {
  if (!_optManager) _optManager = igSmartPointer<igOptManager>::adopt(igOptManager::_instantiate());
  if (!_optInterface) _optInterface = igSmartPointer<igOptInterface>::adopt(igOptInterface::_instantiate());
  _optInterface->setOptManager(_optManager.get());
  if (!_optInterface->getLogInterface())
    _optInterface->setLogInterface(igSmartPointer<igLogInterface>::adopt(igLogInterface::_instantiate()).get());
  _optManager->updateOptList();
}

igLogInterface* igDefaultManager::getLogInterface() const {
  return _optInterface ? _optInterface->getLogInterface() : nullptr;
}

void igDefaultManager::setLogInterface(igLogInterface* log) {
  if (!_optInterface) _optInterface = igSmartPointer<igOptInterface>::adopt(igOptInterface::_instantiate());
  _optInterface->setLogInterface(log);
}

}  // namespace Core
}  // namespace Zez
