#pragma once
// Registers the library's classes and builds the meta map that XML readers find classes in;
// a map that did not exist before is removed again afterwards.
#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "platform/engine/core/igObject.h"

class MetaMapScope {
 public:
  MetaMapScope() {
    Zez::Qen::libBaseKit_arkRegister();
    _hadMap = Zez::Qen::qenMetaMap::findMeta("igObject") != nullptr;
    Zez::Qen::qenMetaMap::init();
  }
  ~MetaMapScope() {
    if (!_hadMap) Zez::Qen::qenMetaMap::cleanup();
  }
  MetaMapScope(const MetaMapScope&) = delete;
  MetaMapScope& operator=(const MetaMapScope&) = delete;

 private:
  bool _hadMap = false;
};
