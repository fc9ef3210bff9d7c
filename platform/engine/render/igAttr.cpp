#include "platform/engine/render/igAttr.h"

#include <cstring>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igAttr, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igAttr)

IG_IMPLEMENT_CLASS(igAttrList, igCore, IG_CONCRETE | IG_ELEMENT(igAttr))
IG_NO_FIELDS(igAttrList)

IG_IMPLEMENT_CLASS(igVisualAttribute, igCore, IG_ABSTRACT)
IG_NO_FIELDS(igVisualAttribute)

void igVisualAttribute::apply(igVisualContext*) {}
void igVisualAttribute::synchronizeDefault(igVisualContext*) {}
int32_t igVisualAttribute::getUnitCount(igCapabilityManager*) const { return 1; }

IG_IMPLEMENT_CLASS(igPixelPipelineModeAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igPixelPipelineModeAttr)

IG_IMPLEMENT_CLASS(igPixelShaderBindAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igPixelShaderBindAttr)

IG_IMPLEMENT_CLASS(igVertexShaderBindAttr, igCore, IG_CONCRETE)
IG_NO_FIELDS(igVertexShaderBindAttr)

IG_IMPLEMENT_CLASS(igAttrPool, igCore, IG_CONCRETE | IG_NOT_PERSISTABLE, IG_DEPENDS(igAttrList))
void igAttrPool::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attrs).construct();
}

igAttrPool* igAttrPool::getStaticAttrPool() {
  static igAttrPool* pool = [] {
    igAttrPool* p = igAttrPool::_instantiate();
    return p;  // the creation reference is kept for the life of the process
  }();
  return pool;
}

bool igAttrPool::isAlike(const igObject* a, const igObject* b) {
  if (a == b) return true;
  if (!a || !b || a->getMeta() != b->getMeta()) return false;
  const igMetaObject* meta = a->getMeta();
  unsigned char ba[kIgRawScratchSize];
  unsigned char bb[kIgRawScratchSize];
  for (int32_t i = 0; i < meta->getMetaFieldCount(); ++i) {
    const igMetaField* f = meta->getIndexedMetaField(i);
    if (f->isReadOnly() || !f->isPersistent()) continue;
    if (auto* ref = igObjectRefMetaField::dynamicCast(const_cast<igMetaField*>(f))) {
      if (ref->get(a) != ref->get(b)) return false;
      continue;
    }
    const int32_t na = f->copyOut(a, ba, sizeof ba);
    const int32_t nb = f->copyOut(b, bb, sizeof bb);
    if (na != nb) return false;
    if (na > 0) {
      if (std::memcmp(ba, bb, static_cast<size_t>(na)) != 0) return false;
      continue;
    }
    const igStringRef ta = f->toText(a);
    const igStringRef tb = f->toText(b);
    if (std::strcmp(ta.c_str() ? ta.c_str() : "", tb.c_str() ? tb.c_str() : "") != 0) return false;
  }
  return true;
}

igAttr* igAttrPool::getSharedAttr(igAttr* attr) {
  if (!attr) return nullptr;
  if (!_attrs) _attrs = igAttrList::_instantiateRef();
  for (int32_t i = 0; i < _attrs->getCount(); ++i)
    if (isAlike(_attrs->get(i), attr)) return _attrs->get(i);
  _attrs->append(attr);
  return attr;
}

void igAttrPool::removeAll() {
  if (_attrs) _attrs->removeAll();
}

}  // namespace Core
}  // namespace Zez
