#pragma once
// Builds the process's class-id map over every class of the library (test classes included)
// for the life of a scope: polymorphic lists find their element classes through it.
#include "BaseKit/BaseKitLibrary.h"
#include "BaseKit/frame/qenMetaMap.h"

struct MetaMapScope {
  MetaMapScope() {
    Zez::Qen::libBaseKit_arkRegister();
    Zez::Qen::qenMetaMap::init();
  }
  ~MetaMapScope() { Zez::Qen::qenMetaMap::cleanup(); }
  MetaMapScope(const MetaMapScope&) = delete;
  MetaMapScope& operator=(const MetaMapScope&) = delete;
};
