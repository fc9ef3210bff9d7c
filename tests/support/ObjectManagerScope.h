#pragma once
// Installs a shared-object manager as the process's g_pObjectManager and puts the previous one
// back: at the end of the scope, or earlier with restore() where a fixture's tear-down order
// needs it. Every test that swaps the manager goes through this.
#include "ModelBase/shared/SharedObjectManager.h"

class ObjectManagerScope {
 public:
  ObjectManagerScope() = default;
  explicit ObjectManagerScope(Zez::Qen::SharedObjectManager* manager) { install(manager); }
  ~ObjectManagerScope() { restore(); }
  ObjectManagerScope(const ObjectManagerScope&) = delete;
  ObjectManagerScope& operator=(const ObjectManagerScope&) = delete;

  // The first install remembers the manager to restore; later ones only switch.
  void install(Zez::Qen::SharedObjectManager* manager) {
    if (!_installed) _previous = Zez::Qen::g_pObjectManager;
    _installed = true;
    Zez::Qen::g_pObjectManager = manager;
  }
  void restore() {
    if (!_installed) return;
    Zez::Qen::g_pObjectManager = _previous;
    _installed = false;
  }

 private:
  Zez::Qen::SharedObjectManager* _previous = nullptr;
  bool _installed = false;
};
