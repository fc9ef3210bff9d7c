#pragma once
// The nodes of the UI tree: every visible element is a qenUIObject under a qenUIScene; a
// node's behaviour lives apart from it, in the handler bound to it.
#include <cstdint>
#include <vector>

#include "BaseKit/config/qenEnumDecl.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"
#include "platform/engine/core/igObjectList.h"
#include "platform/engine/core/igSmartPointer.h"
#include "platform/engine/core/igStringRef.h"
#include "platform/engine/math/igMath.h"

namespace Zez::Qen {

class qenUIAppearance;
class qenUIHandler;
class qenUITextureInfo;
class qenUIObjectList;

// Bit numbers in a node's _state.
QEN_ENUM(STATE, VISIBLE = 0, ENABLED = 1, FOCUSED = 2)
// The point of the parent whose movement a node follows on a resize; SMARTPOS picks one of the
// other nine from where the node lies at the time.
QEN_ENUM(CORNER_PIECES, TOPLEFT = 0, TOPRIGHT = 1, BOTTOMLEFT = 2, BOTTOMRIGHT = 3, TOPCENTER = 4, BOTTOMCENTER = 5,
         LEFTCENTER = 6, RIGHTCENTER = 7, CENTER = 8, SMARTPOS = 9)
// Control notifications a node sends to its handler and, when passed through, to its ancestors.
QEN_ENUM(UI_NOTIFICATION_TYPES, UI_NOTIFICATION_UNKNOWN = -1, UI_NOTIFICATION_FIRED = 0, UI_NOTIFICATION_DISMISSED = 1,
         UI_NOTIFICATION_VISIBILITY = 2, UI_NOTIFICATION_SCROLL = 3, UI_NOTIFICATION_MOVED = 4,
         UI_NOTIFICATION_RESIZED = 5, UI_NOTIFICATION_DRAG_CHECK = 6, UI_NOTIFICATION_DRAG_ENTER = 7,
         UI_NOTIFICATION_DRAG_LEAVE = 8, UI_NOTIFICATION_LBUTTON_DOWN = 9, UI_NOTIFICATION_RBUTTON_DOWN = 10,
         UI_NOTIFICATION_XBUTTON1_DOWN = 11, UI_NOTIFICATION_XBUTTON2_DOWN = 12, UI_NOTIFICATION_HOVER = 13,
         UI_NOTIFICATION_MOUSEWHEEL_UP = 14, UI_NOTIFICATION_MOUSEWHEEL_DOWN = 15, UI_NOTIFICATION_MODIFIED = 16,
         UI_NOTIFICATION_LOST_FOCUS = 17, UI_NOTIFICATION_CARET_MOVED = 18, UI_NOTIFICATION_DBL_CLICK = 19,
         UI_NOTIFICATION_ANIM_COMPLETE = 20, UI_NOTIFICATION_POPUP_INIT = 21, UI_NOTIFICATION_POPUP_MODIFIED = 22,
         UI_NOTIFICATION_POPUP_SET = 23, UI_NOTIFICATION_BUTTON_STATE_CHANGED = 24, UI_NOTIFICATION_CONFIRM = 25)

class qenUIDragItem;
class qenUIFrame;
class qenMessage;
class qenStringKeyDesc;
class qenLimitedLogSite;

// Input operations answer true when they did not consume the event (it goes on to the next
// candidate) and false when they consumed it.
class qenUIObject : public igObject {
  IG_DECLARE_CLASS(qenUIObject, igObject)

 public:
  IG_FIELD(igSmartPointer<qenUIAppearance>, appearance);
  IG_FIELD(bool, canGetFocus);
  IG_FIELD(qenUIObject*, parent);  // a back-link: children do not keep their parent alive
  IG_FIELD(igSmartPointer<qenUIObjectList>, children);
  IG_FIELD(bool, childNotificationPassthrough);
  IG_FIELD(CORNER_PIECES, pegPos);
  IG_FIELD(bool, pegWidth);
  IG_FIELD(bool, pegHeight);
  IG_FIELD(igVec2f, position);
  IG_FIELD(igVec3f, rotation);
  // Owned UTF-16 copies (null: no text); copies of the object copy them.
  IG_FIELD_RAW(uint16_t*, hoverText);
  IG_FIELD_RAW(uint16_t*, verboseHoverText);
  IG_FIELD(int8_t, zOrder);
  IG_FIELD(igStringRef, name);
  IG_FIELD(igStringRef, helpName);
  IG_FIELD(bool, dropThrough);
  IG_FIELD(bool, dragable);
  IG_FIELD(bool, dropTarget);
  IG_FIELD(bool, sortChildren);
  IG_FIELD(igSmartPointer<qenUIHandler>, handler);
  IG_FIELD(bool, activeOnStickyDrag);
  IG_FIELD(igStringRef, handlerArgs);
  IG_FIELD(int32_t, state);  // bit n set: STATE n is on

  IG_GET(name, Name)
  IG_GETSET(helpName, HelpName)
  IG_GETSET(parent, Parent)
  IG_GET(zOrder, ZOrder)
  IG_GETSET(pegPos, PegPos)
  IG_GETSET(pegWidth, PegWidth)
  IG_GETSET(pegHeight, PegHeight)
  IG_GETSET(childNotificationPassthrough, ChildNotificationPassthrough)
  IG_GETSET(dropTarget, DropTarget)
  IG_GET(dropThrough, DropThrough)
  IG_GET(sortChildren, SortChildren)
  IG_GET(appearance, Appearance)
  IG_GET(children, Children)
  IG_GET(handler, Handler)
  IG_GETSET(state, State)
  IG_GET(position, Position)
  IG_GET(rotation, Rotation)
  IG_GET(handlerArgs, HandlerArgs)
  void setHandlerArgs(const char* text) { _handlerArgs = text; }
  void setCanGetFocus(bool on) { _canGetFocus = on; }
  void setDropThrough(bool on) { _dropThrough = on; }
  void setDragable(bool on) { _dragable = on; }
  void setActiveOnStickyDrag(bool on) { _activeOnStickyDrag = on; }
  bool getActiveOnStickyDrag() const { return _activeOnStickyDrag; }
  // The focus needs the flag and ENABLED.
  bool getCanGetFocus() const { return _canGetFocus && getState(ENABLED); }

  bool isStateOn(STATE bit) const { return (_state & (1 << bit)) != 0; }

  // Member operations walked over a subtree.
  using TreeOp = void (qenUIObject::*)();
  using PointOp = bool (qenUIObject::*)(int32_t, int32_t);

  virtual const uint16_t* getHoverText() const { return _hoverText; }
  virtual void parentResize(int32_t newWidth, int32_t newHeight, int32_t oldWidth, int32_t oldHeight);
  virtual void resizeChildren(int32_t newWidth, int32_t newHeight);
  virtual void resizeToChildren();
  // The children first (list order; only visible ones with the flag), then the object itself.
  virtual void recurseDown(TreeOp operation, bool onlyVisible);
  virtual bool recurseUp(PointOp operation, int32_t x, int32_t y);
  virtual bool getDragable() const { return _dragable; }
  virtual int32_t internalGetChildCount() const;
  virtual const qenUIObject* internalGetChild(int32_t index) const;
  virtual qenUIObject* internalGetChild(int32_t index);
  // Screen coordinates; the left and top edges lie outside.
  virtual bool pointInside(int32_t x, int32_t y, bool ignoreState);
  virtual void setHoverText(const char* stringKey);
  virtual void update() {}
  // The front-most visible object under the screen point, or null.
  virtual qenUIObject* findObject(int32_t x, int32_t y);
  virtual void recalcFrameScrollAreas();
  virtual CORNER_PIECES calcSmartPos(int32_t parentWidth, int32_t parentHeight);
  virtual bool isDialog() const { return false; }
  virtual igVec3f getObjectCenter() const;
  virtual void onStateChanged(STATE /*state*/, bool /*on*/) {}
  virtual bool childControlNotification(qenUIObject* source, UI_NOTIFICATION_TYPES type);
  virtual void setState(STATE state, bool on);
  virtual bool getState(STATE state) const { return isStateOn(state); }
  virtual void resize(int32_t width, int32_t height);
  virtual void move(int32_t dx, int32_t dy);
  virtual void setPosition(int32_t x, int32_t y);
  virtual void setAppearance(qenUIAppearance* appearance);
  virtual void setText(const char* /*stringKey*/) {}
  virtual void setNonlocalizedText(const uint16_t* /*text*/) {}
  virtual void appendText(const uint16_t* /*text*/) {}
  virtual void appendStringTableText(const char* /*stringKey*/) {}
  virtual const uint16_t* getText() const;
  // Index -1 appends and sorts by z-order; any other index inserts there unsorted.
  virtual void addChild(qenUIObject* child, int32_t index);
  // The index the child had, or -1 when it is not a child.
  virtual int32_t removeChild(qenUIObject* child);
  // False when a handler took the event.
  virtual bool notifySimpleEvent(const char* eventName);
  // False when a handler stopped the broadcast.
  virtual bool notifyMessage(qenMessage* message);
  virtual bool onKey(uint32_t key, uint32_t flags);
  virtual bool wantKeyboardInput() const { return false; }
  virtual bool wantKey(uint32_t /*key*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/) const { return false; }
  virtual bool onLButtonDown(int32_t x, int32_t y);
  virtual bool onLButtonHeld(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMouseEnter(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMouseLeave(int32_t x, int32_t y);
  virtual bool onMouseHover(int32_t x, int32_t y);
  virtual bool onLButtonUp(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onLButtonDblClk(int32_t x, int32_t y);
  virtual bool onRButtonDown(int32_t x, int32_t y);
  virtual bool onRButtonUp(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onRButtonDblClk(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMButtonDown(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMButtonUp(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMButtonDblClk(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onXButton1Down(int32_t x, int32_t y);
  virtual bool onXButton1Up(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onXButton2Down(int32_t x, int32_t y);
  virtual bool onXButton2Up(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onSetFocus() { return true; }
  virtual bool onLoseFocus() { return true; }
  virtual bool onLostFocus();
  virtual bool onCheckDrag(int32_t x, int32_t y);
  virtual bool onEndDrag(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual bool onMouseMove(int32_t /*x*/, int32_t /*y*/) { return true; }
  virtual void setColor(uint32_t colour);
  virtual void setOutlineColor(uint32_t colour);
  virtual bool setImage(const char* imageId);
  virtual bool setImageNoResize(const char* imageId);
  virtual igMatrix44f getTransform() const;
  virtual int32_t getX() const { return static_cast<int32_t>(_position.x); }
  virtual int32_t getY() const { return static_cast<int32_t>(_position.y); }
  virtual uint32_t getColor() const;
  virtual int32_t getWidth() const;
  virtual int32_t getHeight() const;
  virtual void setRotationX(float radians);
  virtual void setRotationY(float radians);
  virtual void setRotationZ(float radians);
  virtual void setRotationRadians(float x, float y, float z);
  virtual void rotateAboutPoint(float x, float y, float z);
  virtual void setScale(float sx, float sy);
  virtual void setVerboseHoverText(const char* stringKey);
  virtual const uint16_t* getVerboseHoverText() const { return _verboseHoverText; }
  virtual bool onDragEnter(int32_t x, int32_t y);
  virtual bool onDragLeave(int32_t x, int32_t y);
  virtual bool onDrop(qenUIDragItem* dragItem, qenUIObject* target);
  virtual bool onMouseWheel(int32_t delta, int32_t y);
  virtual bool onEnterChar();
  virtual void setName(const char* name);
  virtual void setSortChildren(bool on) { _sortChildren = on; }

  // --- the tree ---------------------------------------------------------------------------
  int32_t getChildCount() const { return internalGetChildCount(); }
  qenUIObject* getChild(int32_t index) { return internalGetChild(index); }
  const qenUIObject* getChild(int32_t index) const { return internalGetChild(index); }
  int32_t getIndexForChild(const qenUIObject* child) const;
  // True when `other` is this object or one of its ancestors.
  bool isAnyChildOf(const qenUIObject* other) const;
  qenUIObject* findParentObject(const igMetaObject* meta);
  qenUIFrame* getParentFrame();
  qenUIObject* getParentDialog();
  // The manager's game or pre-game root at or above this object, or null.
  qenUIObject* getParentRoot();
  const char* getClassName() const;

  // Names compare ignoring case. findAnyChild searches depth-first, each child before its own
  // children; with stopAtHandlers it does not look inside a child that has a handler.
  qenUIObject* findChild(const char* name);
  qenUIObject* findAnyChild(const char* name, bool stopAtHandlers);
  qenUIObject* findChildByHelpName(const char* helpName);
  // A new list of the direct children whose name contains `include` and not `exclude`.
  igSmartPointer<qenUIObjectList> findAllChildren(const char* include, const char* exclude);

  // The right (bottom) extent of the children; a child of width (height) 0 counts its own.
  int32_t getMaxChildX(bool includeInvisible);
  int32_t getMaxChildY(bool includeInvisible);

  // Between the object's own frame and the screen; results truncated toward zero.
  void toScreen(int32_t& x, int32_t& y) const;
  void toRelative(int32_t& x, int32_t& y) const;
  void getScreenPos(igVec3f& out) const;
  void getScreenPosCenter(igVec3f& out) const;
  // This object's transform times its ancestors' up to the root.
  igMatrix44f getScreenMatrix() const;

  // --- notifications ------------------------------------------------------------------------
  // True when some handler on the way up took it.
  bool controlNotification(UI_NOTIFICATION_TYPES type) { return childControlNotification(this, type); }
  void notifyVisibilityChanged();

  // --- ordering -----------------------------------------------------------------------------
  void setZOrder(int8_t z);
  void sortByZ();
  void placeOnTop();
  void placeUnder(qenUIObject* sibling);

  void setHandler(qenUIHandler* handler);

  // --- hover texts --------------------------------------------------------------------------
  void setHoverText(const qenStringKeyDesc* desc);
  void setHoverTextMB(const char* text);
  void suppressHoverText();
  bool showDefaultHoverText();
  void setTextDesc(const qenStringKeyDesc* desc);

  // --- the appearance -----------------------------------------------------------------------
  void setAlphaOverride(float alpha);
  void setUVs(float u, float v, float u2, float v2, bool rotated);
  void setCropU(bool on);
  void setCropV(bool on);
  float getDefaultU() const;
  float getDefaultV() const;
  float getDefaultU2() const;
  float getDefaultV2() const;
  const char* getImageName() const;
  // The appearance's texture info, or null.
  qenUITextureInfo* getShownTextureInfo() const;
  void setScreenSpaceDepth(float depth);
  float getScreenSpaceDepth() const;
  void unsetScreenSpaceDepth();

  // --- animation and scroll areas -----------------------------------------------------------
  // 0 when started, -1 when no animation has that name.
  int32_t animate(const char* animationName, bool loop, bool reverse);
  void stopAnimation();
  void resetAnimation();
  bool isAnimating();
  void lockFrameScrollAreas();
  void unlockFrameScrollAreas();

  void userInstantiate(bool reset) override;
  void userRelease() override;
  void userCopyFrom(const igObject* source, igCopyMap* map) override;

  // The transform's once-per-run log lines.
  static qenLimitedLogSite& noAppearanceLog();

 protected:
  void dropHoverText();
  void dropVerboseHoverText();

 private:
  // The hover text as set, before the tooltip suffix that setVerboseHoverText appends.
  std::vector<uint16_t> _hoverTextBase;
};

class qenUIObjectList : public igTObjectList<qenUIObject> {
  IG_DECLARE_CLASS(qenUIObjectList, igTObjectList<qenUIObject>)
};

// The root node of a UI tree.
// A scene registers itself with the UI manager when made while one exists; its hit test never
// answers the scene itself.
class qenUIScene : public qenUIObject {
  IG_DECLARE_CLASS(qenUIScene, qenUIObject)

 public:
  virtual void updateAppearance() {}
};

// A node drawn through an appearance made of several parts.
class qenUILayerObject : public qenUIObject {
  IG_DECLARE_CLASS(qenUILayerObject, qenUIObject)

 public:
  IG_FIELD_REDECLARE(igSmartPointer<qenUIAppearance>, appearance);
};

// A node that clips what hangs under its scroll transform; moving that transform scrolls.
class qenUIClipRegion : public qenUIObject {
  IG_DECLARE_CLASS(qenUIClipRegion, qenUIObject)

 public:
  IG_FIELD_REDECLARE(igSmartPointer<qenUIAppearance>, appearance);
  IG_FIELD(igSmartPointer<qenUIObject>, scrollTransform);
  IG_GET(scrollTransform, ScrollTransform)

  // Also sorts what hangs under the scroll transform.
  void setSortChildren(bool on) override;
  void userInstantiate(bool reset) override;
};

// The base of the small actions a control runs when it fires.
class qenUIAction : public igObject {
  IG_DECLARE_CLASS(qenUIAction, igObject)

 public:
  // Runs the action; the argument is the kind's own (a held key's seconds, a value).
  virtual void doIt(float /*value*/) {}
};

}  // namespace Zez::Qen
