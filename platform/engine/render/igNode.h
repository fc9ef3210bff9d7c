#pragma once
// Scene-graph nodes: a named node with a flag word and the list of groups that hold it, groups
// that hold child nodes in drawing order, and attribute sets whose attributes apply to their
// children. A group keeps its children's parent lists as it gains and loses them.
#include <cstdint>
#include <vector>

#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igNamedObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/render/igAttr.h"

namespace Zez {
inline namespace Core {

class igGroup;

class igNode : public igNamedObject {
  IG_DECLARE_CLASS(igNode, igNamedObject)

 public:
  // Bits of the flag word.
  static constexpr uint32_t kFlagHidden = 0x20;  // skipped with its subtree
  static constexpr uint32_t kFlagNoShadow = 0x02000000;
  static constexpr uint32_t kFlagDeviceBuffers = 0x10000000;  // device copies of its arrays exist
  static constexpr uint32_t kFlagEntered = 0x20000000;        // reached by this frame's traversal
  static constexpr uint32_t kFlagSkipInScene = 0x40000000;
  static constexpr uint32_t kFlagNoReflection = 0x80000000;

  IG_FIELD(uint32_t, flags);
  IG_GETSET(flags, Flags)
  bool hasFlags(uint32_t mask) const { return (_flags & mask) != 0; }
  // Sets or clears the bits of `mask`.
  void setFlags(uint32_t mask, bool on) { _flags = on ? (_flags | mask) : (_flags & ~mask); }

  // The groups holding this node, in the order it joined them (a group holding it twice is
  // listed twice). No references are held: a group leaves the list when it lets the node go.
  int32_t getParentCount() const { return static_cast<int32_t>(_parents.size()); }
  igGroup* getParent(int32_t index) const;

 private:
  friend class igGroup;
  std::vector<igGroup*> _parents;
};

class igNodeList : public igTObjectList<igNode> {
  IG_DECLARE_CLASS(igNodeList, igTObjectList<igNode>)
};

class igGroup : public igNode {
  IG_DECLARE_CLASS(igGroup, igNode)

 public:
  IG_FIELD(igSmartPointer<igNodeList>, childList);
  IG_GET(childList, ChildList)

  int32_t getChildCount() const { return _childList ? _childList->getCount() : 0; }
  igNode* getChild(int32_t index) const { return _childList ? _childList->get(index) : nullptr; }
  // Index of that very node among the children, or -1.
  int32_t indexOfChild(const igNode* node) const;
  // Appends the node; its index, or -1 for null.
  int32_t appendChild(igNode* node);
  // Inserts at `index` (clamped to 0..count); its index, or -1 for null.
  int32_t insertChild(int32_t index, igNode* node);
  // Removes the node once; false when it is not a child.
  bool removeChild(igNode* node);
  bool removeChildAt(int32_t index);
  void removeAllChildren();

  // Children read from a file learn their parent here.
  void postFileRead() override;
  void userRelease() override;

 private:
  static void forgetParent(igNode* child, igGroup* parent);
};

class igAttrSet : public igGroup {
  IG_DECLARE_CLASS(igAttrSet, igGroup)

 public:
  IG_FIELD(igSmartPointer<igAttrList>, attributes);
  IG_GET(attributes, Attributes)

  int32_t getAttrCount() const { return _attributes ? _attributes->getCount() : 0; }
  igAttr* getAttr(int32_t index) const { return _attributes ? _attributes->get(index) : nullptr; }
  void attachAttr(igAttr* attr);
  // Removes the attribute once; false when the set does not hold it.
  bool detachAttr(igAttr* attr);
  // The attributes become those of `list`, in order (null empties the set).
  void setAttrs(igAttrList* list);
};

}  // namespace Core
}  // namespace Zez
