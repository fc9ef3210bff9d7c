#pragma once
// Handlers of hover-text windows and of dragged nodes. Their links to nodes are run-time
// state, so they are neither stored nor bound by name.
#include <cstdint>
#include <string>

#include "UI/core/qenUIHoverTextInfo.h"
#include "UI/text/qenUIText.h"
#include "UI/tree/qenUIHandler.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igStringRef.h"

namespace Zez::Qen {

class qenUIObject;
class qenUIDefaultHoverText;
class qenUIHoverTextList;

// A tooltip window: the handler of a layout's root. Every attached tooltip registers in one
// list, so that showing one hides the others.
class qenUIHoverText : public qenUIHandler {
  IG_DECLARE_CLASS(qenUIHoverText, qenUIHandler)

 public:
  IG_FIELD(qenUIObject*, self);
  IG_FIELD(bool, fixedPosition);  // false: shown next to the pointer
  IG_FIELD(igStringRef, tooltipID);
  IG_GETSET(tooltipID, TooltipID)
  IG_GETSET(fixedPosition, FixedPosition)
  qenUIObject* getSelf() const { return _self; }

  // Every registered tooltip, from the first registration until cleanup.
  static igSmartPointer<qenUIHoverTextList> s_registry;

  // Instantiates "hovertext.xml" (the tooltip windows) as a top-level object of the UI manager.
  static void startup();
  // Drops the registry.
  static void cleanup();
  static void registerHandler(qenUIHoverText* hoverText);
  // Ignoring case; an empty or null name means "default".
  static qenUIHoverText* findByName(const char* name);
  static qenUIDefaultHoverText* getDefault();
  static qenUIHoverText* getVisibleHoverText();
  static void hideAll();

  // The name of the tooltip's own node; "" without one.
  const char* getName() const;
  bool getVisibility() const;
  void attach(qenUIObject* object) override;
  // Places the tooltip for `object` and makes it the only visible one.
  virtual void show(qenUIObject* object);
  virtual void hide();
  // Beside the cursor, flipped or pinned to stay on the screen.
  virtual void setInitialPosition(qenUIObject* object);
};

// The structured tooltip named "default": 38 lines in fixed roles, stacked and sized to fit.
class qenUIDefaultHoverText : public qenUIHoverText {
  IG_DECLARE_CLASS(qenUIDefaultHoverText, qenUIHoverText)

 public:
  // Bound to the children named after the slots when the handler is attached.
  IG_FIELD_ARRAY(igSmartPointer<qenUIText>, field, HOVER_TEXT_MAX);
  IG_FIELD_ARRAY(uint32_t, defaultColors, HOVER_COLOR_COUNT);  // per HOVER_COLOR class

  // The child name of each line ("title", "item3", "list0", ...).
  static std::string lineName(int32_t type);
  // The HOVER_COLOR a line shows by default.
  static HOVER_COLOR defaultColorOf(int32_t type);

  void attach(qenUIObject* object) override;
  void show(qenUIObject* object) override;

  // A plain text in the title line alone.
  void set(const uint16_t* text);
  void setField(int32_t type, const qenStringKeyDesc* text);
  void setField(int32_t type, const char* stringKey, bool isKey);
  void setFieldColor(int32_t type, HOVER_COLOR choice, uint32_t customColor);
  void hideField(int32_t type);
  void clear();
  // Swaps the title between the short and the verbose text; false when it shows neither.
  bool handleAltKey(const uint16_t* hoverText, const uint16_t* verboseHoverText);
  // Stacks the visible lines with a gap before each section; true when any line is visible.
  bool fixChildren();
  qenUIText* getField(int32_t type) const { return type >= 0 && type < HOVER_TEXT_MAX ? _field[type].get() : nullptr; }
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
