#include "platform/engine/render/igNode.h"

#include <algorithm>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igNode, igCore, IG_CONCRETE)
void igNode::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(flags).def(0u);
}

igGroup* igNode::getParent(int32_t index) const {
  return index >= 0 && index < getParentCount() ? _parents[static_cast<size_t>(index)] : nullptr;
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

int32_t igGroup::appendChild(igNode* node) { return insertChild(getChildCount(), node); }

int32_t igGroup::insertChild(int32_t index, igNode* node) {
  if (!node) return -1;
  if (!_childList) _childList = igNodeList::_instantiateRef();
  index = std::clamp(index, 0, _childList->getCount());
  _childList->insert(index, node);
  node->_parents.push_back(this);
  return index;
}

void igGroup::forgetParent(igNode* child, igGroup* parent) {
  auto& ps = child->_parents;
  auto it = std::find(ps.begin(), ps.end(), parent);
  if (it != ps.end()) ps.erase(it);
}

bool igGroup::removeChild(igNode* node) { return removeChildAt(indexOfChild(node)); }

bool igGroup::removeChildAt(int32_t index) {
  igNode* child = getChild(index);
  if (!child) return false;
  forgetParent(child, this);
  _childList->remove(index);  // may free the child: nothing of it is read after this
  return true;
}

void igGroup::removeAllChildren() {
  while (getChildCount() > 0) removeChildAt(getChildCount() - 1);
}

void igGroup::postFileRead() {
  igNode::postFileRead();
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (igNode* child = getChild(i)) child->_parents.push_back(this);
}

void igGroup::userRelease() {
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (igNode* child = getChild(i)) forgetParent(child, this);
  igNode::userRelease();
}

IG_IMPLEMENT_CLASS(igAttrSet, igCore, IG_CONCRETE, IG_DEPENDS(igAttrList))
void igAttrSet::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(attributes).construct();
}

void igAttrSet::attachAttr(igAttr* attr) {
  if (!attr) return;
  if (!_attributes) _attributes = igAttrList::_instantiateRef();
  _attributes->append(attr);
}

bool igAttrSet::detachAttr(igAttr* attr) { return _attributes && _attributes->removeByValue(attr); }

void igAttrSet::setAttrs(igAttrList* list) {
  if (list && list == _attributes.get()) return;
  if (!_attributes) _attributes = igAttrList::_instantiateRef();
  _attributes->removeAll();
  if (list) _attributes->concatenate(list);
}

}  // namespace Core
}  // namespace Zez
