#pragma once
// Handlers of hover-text windows and of dragged nodes. Their links to nodes are run-time
// state, so they are neither stored nor bound by name.
#include <cstdint>

#include "UI/core/qenUIHoverTextInfo.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenUIObject;
class qenUIDefaultHoverText;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIHoverText : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIHoverText, qenUIHandler)

 public:
  IG_FIELD(qenUIObject*, self);
  IG_FIELD(bool, fixedPosition);  // false: shown next to the pointer
  IG_FIELD(igStringRef, tooltipID);
  IG_GETSET(tooltipID, TooltipID)

  // The registered tooltip named "default"; tooltips register themselves once they are laid
  // out, so there is none yet and objects' hover texts show nothing.
  static qenUIDefaultHoverText* getDefault() { return nullptr; }
  static void hideAll() {}
  // Start and end of the tooltips with the UI; nothing to make or drop yet.
  static void startup() {}
  static void cleanup() {}
  virtual void show(qenUIObject* /*object*/) {}
};

// The standard hover text: lays a qenUIHoverTextInfo out line by line, one text node per slot.
// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIDefaultHoverText : public qenUIHoverText {
  IG_DECLARE_CLASS(qenUIDefaultHoverText, qenUIHoverText)

 public:
  // Bound to the children named after the slots when the handler is attached.
  IG_FIELD_ARRAY(igSmartPointer<qenUIText>, field, HOVER_TEXT_MAX);
  IG_FIELD_ARRAY(uint32_t, defaultColors, HOVER_COLOR_COUNT);  // per HOVER_COLOR class

  // The title line's text and the Alt toggle between short and long text come with the lines.
  void set(const uint16_t* /*text*/) {}
  bool handleAltKey(const uint16_t* /*hoverText*/, const uint16_t* /*verboseHoverText*/) { return false; }
};

class qenUIHoverTextList : public igTObjectList<qenUIHoverText> {
  IG_DECLARE_CLASS(qenUIHoverTextList, igTObjectList<qenUIHoverText>)
};

class qenUIDragItem : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIDragItem, qenUIHandler)

 public:
  // The grip point: while dragging, the node sits at the pointer minus (hotX, hotY).
  IG_FIELD(int32_t, hotX);
  IG_FIELD(int32_t, hotY);
  IG_FIELD(int8_t, itemZ);  // the z-order the node gets back when dropped
  IG_FIELD(igSmartPointer<qenUIObject>, swapDragObject);
  IG_FIELD(qenUIObject*, uiObject);  // the dragged node
  IG_GETSET(hotX, HotX)
  IG_GETSET(hotY, HotY)
  IG_GETSET(itemZ, ItemZ)
  IG_GET(uiObject, UiObject)
  IG_GET(swapDragObject, SwapDragObject)
  void setSwapDragObject(qenUIObject* object) { _swapDragObject = object; }

  // The dragged node is the drag item's own node.
  igObjectRefMetaField* getSelfField() const override;
  virtual const char* getDragType() const { return ""; }
  // True when the game world took the drop.
  virtual bool dropOnScene(int32_t /*x*/, int32_t /*y*/) { return false; }
  virtual void setGlobalDragItem() {}
  // Keeps the grip point under the pointer.
  virtual void updatePosition(int32_t x, int32_t y);
  virtual void onDragBegin() {}
  // Takes the dragged node out of the tree and lets go of it.
  virtual void onDragEnd();
};

}  // namespace Zez::Qen
