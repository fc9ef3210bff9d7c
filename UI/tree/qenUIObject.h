#pragma once
// The nodes of the UI tree: every visible element is a qenUIObject under a qenUIScene; a
// node's behaviour lives apart from it, in the handler bound to it.
#include <cstdint>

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
  IG_FIELD_RAW(void*, hoverText);
  IG_FIELD_RAW(void*, verboseHoverText);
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

  IG_GETSET(name, Name)
  IG_GETSET(helpName, HelpName)
  IG_GETSET(parent, Parent)
  IG_GETSET(zOrder, ZOrder)
  IG_GETSET(pegPos, PegPos)
  IG_GET(appearance, Appearance)
  IG_GET(children, Children)
  IG_GET(handler, Handler)
  IG_GETSET(state, State)

  bool isStateOn(STATE bit) const { return (_state & (1 << bit)) != 0; }
};

class qenUIObjectList : public igTObjectList<qenUIObject> {
  IG_DECLARE_CLASS(qenUIObjectList, igTObjectList<qenUIObject>)
};

// The root node of a UI tree.
class qenUIScene : public qenUIObject {
  IG_DECLARE_CLASS(qenUIScene, qenUIObject)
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
};

// The base of the small actions a control runs when it fires.
class qenUIAction : public igObject {
  IG_DECLARE_CLASS(qenUIAction, igObject)

 public:
  // Runs the action; the argument is the kind's own (a held key's seconds, a value).
  virtual void doIt(float /*value*/) {}
};

}  // namespace Zez::Qen
