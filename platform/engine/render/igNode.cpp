#include "platform/engine/render/igNode.h"

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igNode, igCore, IG_CONCRETE)
void igNode::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flags).def(0u);
}

IG_IMPLEMENT_CLASS(igNodeList, igCore, IG_CONCRETE | IG_ELEMENT(igNode))
IG_NO_FIELDS(igNodeList)

IG_IMPLEMENT_CLASS(igGroup, igCore, IG_CONCRETE, IG_DEPENDS(igNodeList))
void igGroup::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(childList).construct();
}

int32_t igGroup::indexOfChild(const igNode* node) const {
  if (!node || !_childList) return -1;
  const int32_t at = _childList->find(node);
  return at < 0 ? -1 : at;
}

void igGroup::appendChild(igNode* node) {
  if (!node) return;
  if (!_childList) _childList = igNodeList::_instantiateRef();
  _childList->append(node);
}

bool igGroup::removeChild(igNode* node) {
  const int32_t at = indexOfChild(node);
  if (at < 0) return false;
  _childList->remove(at);
  return true;
}

IG_IMPLEMENT_CLASS(igAttrSet, igCore, IG_CONCRETE)
IG_NO_FIELDS(igAttrSet)

}  // namespace Core
}  // namespace Zez
