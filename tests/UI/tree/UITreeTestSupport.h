#pragma once
// Small trees of UI objects for tests, and a UI manager made the process's one for a test.
#include <cstdint>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/tree/qenUIObject.h"

namespace uitreetest {

using Zez::igSmartPointer;
using Zez::Qen::qenUIObject;

// A node of the given size and place; added to `parent` (appended, so sorted) when given.
template <class T = qenUIObject>
igSmartPointer<T> makeNode(const char* name, int32_t x, int32_t y, int32_t w, int32_t h,
                           qenUIObject* parent = nullptr) {
  auto node = igSmartPointer<T>::adopt(T::_instantiate());
  node->setName(name);
  node->setPosition(x, y);
  node->resize(w, h);
  if (parent) parent->addChild(node, -1);
  return node;
}

// The registered UI manager for one test; the previous one (usually none) comes back after.
class ManagerScope {
 public:
  ManagerScope()
      : _previous(Zez::Qen::qenUIObjectManager::s_pInstance),
        _manager(Zez::Qen::qenUIObjectManager::_instantiateRef()) {
    Zez::Qen::qenUIObjectManager::s_pInstance = _manager.get();
  }
  ~ManagerScope() { Zez::Qen::qenUIObjectManager::s_pInstance = _previous; }
  ManagerScope(const ManagerScope&) = delete;
  ManagerScope& operator=(const ManagerScope&) = delete;
  Zez::Qen::qenUIObjectManager* operator->() const { return _manager.get(); }
  Zez::Qen::qenUIObjectManager* get() const { return _manager.get(); }

 private:
  Zez::Qen::qenUIObjectManager* _previous;
  igSmartPointer<Zez::Qen::qenUIObjectManager> _manager;
};

}  // namespace uitreetest
