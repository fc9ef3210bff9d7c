#pragma once
// Counted holder of an engine object, and the typed markers that create objects into one.
//
//   igSmartPointer<T> p = T::_instantiateRef();          // new instance, count 1, held by p
//   auto p = igSmartPointer<T>::adopt(T::_instantiate());  // the same, from a raw new instance
//
// Never write `igSmartPointer<T> p = T::_instantiate();`: the new instance already carries its
// creator's reference and the pointer adds a second one, so it leaks.
#include <concepts>
#include <cstddef>
#include <utility>

#include "platform/engine/core/igCoreFwd.h"

namespace Zez {
inline namespace Core {

// Empty marker returned by T::_instantiateRef(); a smart pointer built from it holds a new T.
template <class T>
struct igTypeWrapper {};

// Marker that carries only the memory pool the new instance comes from.
template <class T>
struct igTypeWrapperWithMemoryPool {
  igMemoryPool* pool = nullptr;
};

template <class T>
class igSmartPointer {
 public:
  using element_type = T;

  igSmartPointer() noexcept = default;
  igSmartPointer(std::nullptr_t) noexcept {}
  igSmartPointer(T* p) : _p(p) {
    if (_p) _p->addRef();
  }
  igSmartPointer(const igSmartPointer& o) : _p(o._p) {
    if (_p) _p->addRef();
  }
  igSmartPointer(igSmartPointer&& o) noexcept : _p(o._p) { o._p = nullptr; }
  template <class U>
  requires std::derived_from<U, T> igSmartPointer(const igSmartPointer<U>& o) : _p(o.get()) {
    if (_p) _p->addRef();
  }
  igSmartPointer(igTypeWrapper<T>) : _p(T::_instantiate()) {}
  igSmartPointer(igTypeWrapperWithMemoryPool<T> w) : _p(T::_instantiateFromPool(w.pool)) {}
  ~igSmartPointer() {
    if (_p) _p->release();
  }

  // The new reference is taken before the old one is dropped, so assigning the object the
  // pointer already holds keeps it alive.
  igSmartPointer& operator=(T* p) {
    if (p) p->addRef();
    T* old = _p;
    _p = p;
    if (old) old->release();
    return *this;
  }
  igSmartPointer& operator=(const igSmartPointer& o) { return *this = o._p; }
  igSmartPointer& operator=(igSmartPointer&& o) noexcept {
    if (this != &o) {
      T* old = _p;
      _p = o._p;
      o._p = nullptr;
      if (old) old->release();
    }
    return *this;
  }
  template <class U>
  requires std::derived_from<U, T> igSmartPointer& operator=(const igSmartPointer<U>& o) {
    return *this = static_cast<T*>(o.get());
  }
  igSmartPointer& operator=(std::nullptr_t) {
    reset();
    return *this;
  }
  igSmartPointer& operator=(igTypeWrapper<T> w) { return *this = igSmartPointer(w); }
  igSmartPointer& operator=(igTypeWrapperWithMemoryPool<T> w) { return *this = igSmartPointer(w); }

  // Takes over the reference the caller holds (for example a new instance's creator reference).
  static igSmartPointer adopt(T* p) noexcept {
    igSmartPointer s;
    s._p = p;
    return s;
  }
  // Gives up the held reference to the caller without releasing it.
  T* detach() noexcept { return std::exchange(_p, nullptr); }
  void reset() {
    if (T* old = std::exchange(_p, nullptr)) old->release();
  }

  T* get() const noexcept { return _p; }
  T* operator->() const noexcept { return _p; }
  T& operator*() const noexcept { return *_p; }
  operator T*() const noexcept { return _p; }

 private:
  T* _p = nullptr;
};

}  // namespace Core
}  // namespace Zez
