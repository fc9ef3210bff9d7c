#pragma once
// Scene-graph nodes: a named node with a flag word, and groups that hold child nodes. An
// attribute set is the group under which a renderer keeps its scenes.
#include <cstdint>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"

namespace Zez {
inline namespace Core {

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igNode : public igNamedObject {
  IG_DECLARE_CLASS(igNode, igNamedObject)

 public:
  IG_FIELD(uint32_t, flags);
  IG_GETSET(flags, Flags)
  bool hasFlags(uint32_t mask) const { return (_flags & mask) != 0; }
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igNodeList : public igTObjectList<igNode> {
  IG_DECLARE_CLASS(igNodeList, igTObjectList<igNode>)
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igGroup : public igNode {
  IG_DECLARE_CLASS(igGroup, igNode)

 public:
  IG_FIELD(igSmartPointer<igNodeList>, childList);
  IG_GET(childList, ChildList)

  int32_t getChildCount() const { return _childList ? _childList->getCount() : 0; }
  igNode* getChild(int32_t index) const { return _childList ? _childList->get(index) : nullptr; }
  // Index of that very node among the children, or -1.
  int32_t indexOfChild(const igNode* node) const;
  void appendChild(igNode* node);
  // Removes the node once; false when it is not a child.
  bool removeChild(igNode* node);
};

// Built ahead of its owner (docs/ARCHITECTURE.md).
class igAttrSet : public igGroup {
  IG_DECLARE_CLASS(igAttrSet, igGroup)
};

}  // namespace Core
}  // namespace Zez
