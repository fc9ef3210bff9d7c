#include "UI/tree/qenUIObject.h"

#include <algorithm>
#include <climits>

#include "BaseKit/config/qenEnumsMeta.h"
#include "NetBase/logger/Logger.h"
#include "UI/core/qenLimitedLogSite.h"
#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "UI/drawing/qenUIAnimation.h"
#include "UI/drawing/qenUITextureInfo.h"
#include "UI/drawing/qenUITextureManager.h"
#include "UI/tree/qenUIHandler.h"
#include "UI/widgets/qenUIFrame.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igMetaObject.h"
#include "platform/os/AsciiText.h"
#include "platform/os/Crt.h"

namespace Zez::Qen {

namespace uiObject {

bool sameName(const char* a, const char* b) { return a && b && qplat::_stricmp(a, b) == 0; }

// Whether `text` contains `part`, letters compared ignoring case.
bool containsNoCase(const char* text, const char* part) {
  if (!text || !part) return false;
  const std::string_view t(text), p(part);
  if (p.size() > t.size()) return false;
  for (size_t i = 0; i + p.size() <= t.size(); ++i)
    if (qplat::equalsNoCase(t.substr(i, p.size()), p)) return true;
  return false;
}

}  // namespace uiObject

QEN_ENUM_DEFINE_META(STATE)
QEN_ENUM_DEFINE_META(CORNER_PIECES)
QEN_ENUM_DEFINE_META(UI_NOTIFICATION_TYPES)

IG_IMPLEMENT_CLASS(qenUIObject, UI, IG_CONCRETE, IG_DEPENDS(qenUIObjectList, qenUIAppearance, qenUIHandler))
void qenUIObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(appearance).construct().copyMethod(igObjectRefMetaField::kCopyOwnedPart);
  IG_F(canGetFocus).def(false);
  IG_F(parent).copyMethod(igObjectRefMetaField::kCopyNone);
  IG_F(children).construct().copyMethod(igObjectRefMetaField::kCopyKeepOwn);
  IG_F(childNotificationPassthrough).def(true);
  IG_F(pegPos).def(TOPLEFT);
  IG_F(pegWidth).def(false);
  IG_F(pegHeight).def(false);
  IG_F(position).def(igVec2f{0.0f, 0.0f});
  IG_F(rotation).def(igVec3f{0.0f, 0.0f, 0.0f});
  IG_F(hoverText);
  IG_F(verboseHoverText);
  IG_F(zOrder).def(static_cast<int8_t>(0));
  IG_F(name).def("unnamed");
  IG_F(helpName).def("");
  IG_F(dropThrough).def(false);
  IG_F(dragable).def(false);
  IG_F(dropTarget).def(false);
  IG_F(sortChildren).def(true);
  IG_F(handler);
  IG_F(activeOnStickyDrag).def(false);
  IG_F(handlerArgs).def("");
  IG_F(state).def((1 << VISIBLE) | (1 << ENABLED));
}

qenLimitedLogSite& qenUIObject::noAppearanceLog() {
  static qenLimitedLogSite site(2);
  return site;
}

void qenUIObject::userInstantiate(bool reset) {
  igObject::userInstantiate(reset);
  _position = {0.0f, 0.0f};
  if (isOfType(qenUIScene::getClassMetaSafe()))
    if (qenUIObjectManager* manager = qenUIObjectManager::s_pInstance) manager->addUIObject(this);
}

void qenUIObject::userRelease() {
  qenUIObjectManager::cleanupDeadObject(this);
  setHandler(nullptr);
  if (_children)
    for (int32_t i = 0; i < _children->getCount(); ++i)
      if (qenUIObject* child = _children->get(i); child && child->_parent == this) child->_parent = nullptr;
  dropHoverText();
  dropVerboseHoverText();
  igObject::userRelease();
}

// --- the tree --------------------------------------------------------------------------------

int32_t qenUIObject::internalGetChildCount() const { return _children ? _children->getCount() : 0; }

const qenUIObject* qenUIObject::internalGetChild(int32_t index) const {
  return _children ? _children->get(index) : nullptr;
}

qenUIObject* qenUIObject::internalGetChild(int32_t index) { return _children ? _children->get(index) : nullptr; }

int32_t qenUIObject::getIndexForChild(const qenUIObject* child) const {
  return _children && child ? _children->find(child) : -1;
}

bool qenUIObject::isAnyChildOf(const qenUIObject* other) const {
  for (const qenUIObject* up = this; up; up = up->_parent)
    if (up == other) return true;
  return false;
}

qenUIObject* qenUIObject::findParentObject(const igMetaObject* meta) {
  for (qenUIObject* up = this; up; up = up->_parent)
    if (up->isOfType(meta)) return up;
  return nullptr;
}

qenUIFrame* qenUIObject::getParentFrame() {
  return static_cast<qenUIFrame*>(findParentObject(qenUIFrame::getClassMetaSafe()));
}

qenUIObject* qenUIObject::getParentDialog() {
  for (qenUIObject* up = this; up; up = up->_parent)
    if (up->isDialog()) return up;
  return nullptr;
}

qenUIObject* qenUIObject::getParentRoot() {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (!manager) return nullptr;
  qenUIObject* game = manager->getGameRoot();
  qenUIObject* pregame = manager->getPregameRoot();
  for (qenUIObject* up = this; up; up = up->_parent)
    if (up == game || up == pregame) return up;
  return nullptr;
}

const char* qenUIObject::getClassName() const { return getMeta()->getName(); }

qenUIObject* qenUIObject::findChild(const char* name) {
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (qenUIObject* child = getChild(i); child && uiObject::sameName(child->getName(), name)) return child;
  return nullptr;
}

qenUIObject* qenUIObject::findAnyChild(const char* name, bool stopAtHandlers) {
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child) continue;
    if (uiObject::sameName(child->getName(), name)) return child;
    if (stopAtHandlers && child->_handler) continue;
    if (qenUIObject* found = child->findAnyChild(name, stopAtHandlers)) return found;
  }
  return nullptr;
}

qenUIObject* qenUIObject::findChildByHelpName(const char* helpName) {
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child) continue;
    if (uiObject::sameName(child->getHelpName(), helpName)) return child;
    if (qenUIObject* found = child->findChildByHelpName(helpName)) return found;
  }
  return nullptr;
}

igSmartPointer<qenUIObjectList> qenUIObject::findAllChildren(const char* include, const char* exclude) {
  igSmartPointer<qenUIObjectList> found = qenUIObjectList::_instantiateRef();
  const bool excluding = exclude && *exclude;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    const char* name = child ? child->getName() : nullptr;
    if (!name || !*name || !uiObject::containsNoCase(name, include)) continue;
    if (excluding && uiObject::containsNoCase(name, exclude)) continue;
    found->append(child);
  }
  return found;
}

int32_t qenUIObject::getMaxChildX(bool includeInvisible) {
  int32_t best = 0;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child || (!includeInvisible && !child->getState(VISIBLE))) continue;
    const int32_t w = child->getWidth() ? child->getWidth() : child->getMaxChildX(true);
    if (child->getX() + w > best) best = child->getX() + w;
  }
  return best;
}

int32_t qenUIObject::getMaxChildY(bool includeInvisible) {
  int32_t best = 0;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child || (!includeInvisible && !child->getState(VISIBLE))) continue;
    const int32_t h = child->getHeight() ? child->getHeight() : child->getMaxChildY(true);
    if (child->getY() + h > best) best = child->getY() + h;
  }
  return best;
}

void qenUIObject::recurseDown(TreeOp operation, bool onlyVisible) {
  // The child list itself, read afresh each step: an operation may change it. Each child is
  // held while its subtree runs.
  for (int32_t i = 0; _children && i < _children->getCount(); ++i) {
    igSmartPointer<qenUIObject> child(_children->get(i));
    if (child && (!onlyVisible || child->isStateOn(VISIBLE))) child->recurseDown(operation, onlyVisible);
  }
  (this->*operation)();
}

bool qenUIObject::recurseUp(PointOp operation, int32_t x, int32_t y) {
  const bool own = (this->*operation)(x, y);
  if (own && _parent) return _parent->recurseUp(operation, x, y);
  return own;
}

// --- adding, removing, ordering --------------------------------------------------------------

void qenUIObject::addChild(qenUIObject* child, int32_t index) {
  if (!child || child == this) return;
  igSmartPointer<qenUIObject> hold(child);
  if (child->_parent) child->_parent->removeChild(child);
  if (index == -1)
    _children->append(child);
  else
    _children->insert(index, child);
  child->_parent = this;
  if (_appearance && child->_appearance) _appearance->addChild(child->_appearance, index);
  if (index == -1) sortByZ();
}

int32_t qenUIObject::removeChild(qenUIObject* child) {
  const int32_t index = getIndexForChild(child);
  if (index < 0) return -1;
  igSmartPointer<qenUIObject> hold(child);
  child->_parent = nullptr;
  if (_appearance && child->_appearance) _appearance->deleteChild(child->_appearance);
  _children->remove(index);
  if (child == qenUIObjectManager::getFocus()) qenUIObjectManager::findAnotherFocus();
  return index;
}

void qenUIObject::sortByZ() {
  if (!_sortChildren) return;
  igSmartPointer<qenUIObject> focus(qenUIObjectManager::getFocus());
  for (int32_t i = getChildCount() - 1; i > 0; --i) {
    igSmartPointer<qenUIObject> c(getChild(i));
    bool moved = false;
    for (int32_t j = i - 1; j >= 0; --j) {
      qenUIObject* other = getChild(j);
      if (c && other && c->_zOrder < other->_zOrder) {
        removeChild(c);
        addChild(c, j);
        // The moved child left a gap at i: look at the same place again.
        if (!moved) ++i;
        moved = true;
      }
    }
  }
  if (focus && focus != qenUIObjectManager::getFocus()) qenUIObjectManager::setFocus(focus, false, false);
}

void qenUIObject::setZOrder(int8_t z) {
  const bool changed = z != _zOrder;
  _zOrder = z;
  if (changed && _parent) _parent->sortByZ();
}

void qenUIObject::placeOnTop() {
  qenUIObject* parent = _parent;
  if (!parent) return;
  igSmartPointer<qenUIObject> hold(this);
  parent->removeChild(this);
  parent->addChild(this, -1);
}

void qenUIObject::placeUnder(qenUIObject* sibling) {
  if (!sibling || !sibling->_parent) return;
  qenUIObject* target = sibling->_parent;
  if (_parent && _parent != target) {
    NETBASE_LOG(LogSevAssert, Log::UI, "placeUnder: Do you really want this object to change parents?");
    return;
  }
  if (target->getIndexForChild(sibling) < 0) {
    NETBASE_LOG(LogSevAssert, Log::UI, "placeUnder: Object is not in child list of parent");
    return;
  }
  igSmartPointer<qenUIObject> hold(this);
  if (_parent) _parent->removeChild(this);
  target->addChild(this, target->getIndexForChild(sibling));
}

// --- size and place --------------------------------------------------------------------------

int32_t qenUIObject::getWidth() const { return _appearance ? _appearance->getWidth() : 0; }
int32_t qenUIObject::getHeight() const { return _appearance ? _appearance->getHeight() : 0; }

void qenUIObject::resize(int32_t width, int32_t height) {
  resizeChildren(width, height);
  if (width == getWidth() && height == getHeight()) return;
  if (_appearance) _appearance->setSize(width, height);
  recalcFrameScrollAreas();
  controlNotification(UI_NOTIFICATION_RESIZED);
}

void qenUIObject::resizeChildren(int32_t newWidth, int32_t newHeight) {
  igSmartPointer<qenUIObject> hold(this);
  const int32_t oldWidth = getWidth(), oldHeight = getHeight();
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (qenUIObject* child = getChild(i)) child->parentResize(newWidth, newHeight, oldWidth, oldHeight);
}

void qenUIObject::parentResize(int32_t newWidth, int32_t newHeight, int32_t oldWidth, int32_t oldHeight) {
  const int32_t dx = newWidth - oldWidth, dy = newHeight - oldHeight;
  CORNER_PIECES peg = _pegPos;
  if (peg == SMARTPOS) peg = calcSmartPos(oldWidth, oldHeight);
  int32_t mx = 0, my = 0;
  if (oldWidth != 0) {
    if (peg == TOPRIGHT || peg == BOTTOMRIGHT || peg == RIGHTCENTER)
      mx = dx;
    else if (peg == TOPCENTER || peg == BOTTOMCENTER || peg == CENTER)
      mx = dx % 2 + dx / 2;
  }
  if (oldHeight != 0) {
    if (peg == BOTTOMLEFT || peg == BOTTOMRIGHT || peg == BOTTOMCENTER)
      my = dy;
    else if (peg == LEFTCENTER || peg == RIGHTCENTER || peg == CENTER)
      my = dy % 2 + dy / 2;
  }
  move(mx, my);
  const int32_t gw = _pegWidth && oldWidth != 0 ? dx : 0;
  const int32_t gh = _pegHeight && oldHeight != 0 ? dy : 0;
  if (gw != 0 || gh != 0) resize(getWidth() + gw, getHeight() + gh);
}

CORNER_PIECES qenUIObject::calcSmartPos(int32_t parentWidth, int32_t parentHeight) {
  const double cx = (getX() + getWidth() * 0.5) / parentWidth;
  const double cy = (getY() + getHeight() * 0.5) / parentHeight;
  const int column = cx < 0.4 ? 0 : (cx <= 0.6 ? 1 : 2);
  const int row = cy < 0.4 ? 0 : (cy <= 0.6 ? 1 : 2);
  static const CORNER_PIECES table[3][3] = {
      {TOPLEFT, LEFTCENTER, BOTTOMLEFT}, {TOPCENTER, CENTER, BOTTOMCENTER}, {TOPRIGHT, RIGHTCENTER, BOTTOMRIGHT}};
  return table[column][row];
}

void qenUIObject::resizeToChildren() {
  int32_t maxX = INT32_MIN, maxY = INT32_MIN;
  for (int32_t i = 0; i < getChildCount(); ++i) {
    qenUIObject* child = getChild(i);
    if (!child || !child->getState(VISIBLE)) continue;
    if (!child->_pegWidth) maxX = std::max(maxX, child->getWidth() + child->getX());
    if (!child->_pegHeight) maxY = std::max(maxY, child->getHeight() + child->getY());
  }
  if (getChildCount() == 0 || maxX == INT32_MIN) return;
  // An axis no child counted toward keeps its extent.
  if (maxY == INT32_MIN) maxY = getHeight();
  resize(maxX, maxY);
}

void qenUIObject::move(int32_t dx, int32_t dy) { setPosition(getX() + dx, getY() + dy); }

void qenUIObject::setPosition(int32_t x, int32_t y) {
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  if (fx == _position.x && fy == _position.y) return;
  _position = {fx, fy};
  if (_appearance) _appearance->setPos(fx, fy);
  if (_rotation.x != 0.0f || _rotation.y != 0.0f || _rotation.z != 0.0f)
    setRotationRadians(_rotation.x, _rotation.y, _rotation.z);
  recalcFrameScrollAreas();
  controlNotification(UI_NOTIFICATION_MOVED);
}

void qenUIObject::recalcFrameScrollAreas() {
  if (qenUIFrame* frame = getParentFrame()) frame->recalcScrollAreas();
}

void qenUIObject::lockFrameScrollAreas() {
  if (qenUIFrame* frame = getParentFrame()) frame->lockScrollAreas();
}

void qenUIObject::unlockFrameScrollAreas() {
  if (qenUIFrame* frame = getParentFrame()) frame->unlockScrollAreas();
}

igVec3f qenUIObject::getObjectCenter() const {
  return {static_cast<float>(getWidth()) * 0.5f, static_cast<float>(getHeight()) * 0.5f, 0.0f};
}

// --- rotation, transforms, coordinates -------------------------------------------------------

namespace uiObject {
// The rotation turns about the object's origin at its place.
void placeRotated(qenUIAppearance* appearance, const igVec2f& position) {
  igMatrix44f translation;
  translation.makeTranslation({position.x, position.y, 0.0f});
  appearance->setMatrix(appearance->getMatrix() * translation);
}
}  // namespace uiObject

void qenUIObject::setRotationRadians(float x, float y, float z) {
  _rotation = {x, y, z};
  if (!_appearance) return;
  _appearance->rotateRadians(x, y, z);
  uiObject::placeRotated(_appearance, _position);
}

void qenUIObject::setRotationX(float radians) { setRotationRadians(radians, _rotation.y, _rotation.z); }
void qenUIObject::setRotationY(float radians) { setRotationRadians(_rotation.x, radians, _rotation.z); }
void qenUIObject::setRotationZ(float radians) { setRotationRadians(_rotation.x, _rotation.y, radians); }

void qenUIObject::rotateAboutPoint(float x, float y, float z) {
  if (!_appearance) return;
  _appearance->rotateRadiansAboutPoint(x, y, z, 0.0f);
  uiObject::placeRotated(_appearance, _position);
}

void qenUIObject::setScale(float sx, float sy) {
  if (_appearance) _appearance->setScale(sx, sy);
}

igMatrix44f qenUIObject::getTransform() const {
  if (!_appearance) {
    if (noAppearanceLog().take(LogSevError, Log::UI))
      NETBASE_LOG(LogSevError, Log::UI, "Unable to get transform for UI object %s becuase it has no appearance.",
                  getName() ? getName() : "");
    return igMatrix44f::identity();
  }
  return _appearance->getMatrix();
}

igMatrix44f qenUIObject::getScreenMatrix() const {
  igMatrix44f m = getTransform();
  for (const qenUIObject* up = _parent; up; up = up->_parent) m = m * up->getTransform();
  return m;
}

void qenUIObject::toScreen(int32_t& x, int32_t& y) const {
  const igVec3f p = getScreenMatrix().transformPoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
  x = static_cast<int32_t>(p.x);
  y = static_cast<int32_t>(p.y);
}

void qenUIObject::toRelative(int32_t& x, int32_t& y) const {
  const igVec3f p = getScreenMatrix().inverse().transformPoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
  x = static_cast<int32_t>(p.x);
  y = static_cast<int32_t>(p.y);
}

void qenUIObject::getScreenPos(igVec3f& out) const { out = getScreenMatrix().getTranslation(); }

void qenUIObject::getScreenPosCenter(igVec3f& out) const {
  igMatrix44f centre;
  centre.makeTranslation(getObjectCenter());
  out = (centre * getScreenMatrix()).getTranslation();
}

// --- hit testing -----------------------------------------------------------------------------

bool qenUIObject::pointInside(int32_t x, int32_t y, bool ignoreState) {
  if (!ignoreState && (!getState(VISIBLE) || _dropThrough)) return false;
  toRelative(x, y);
  return x > 0 && x < getWidth() && y > 0 && y < getHeight();
}

qenUIObject* qenUIObject::findObject(int32_t x, int32_t y) {
  if (!getState(VISIBLE)) return nullptr;
  const bool inside = pointInside(x, y, false);
  const int32_t w = getWidth(), h = getHeight();
  if (w != 0 && !inside) return nullptr;
  if (w == 0 && h != 0 && !inside) return nullptr;
  for (int32_t i = getChildCount() - 1; i >= 0; --i)
    if (qenUIObject* child = getChild(i))
      if (qenUIObject* found = child->findObject(x, y)) return found;
  if (isOfType(qenUIScene::getClassMetaSafe())) return nullptr;
  return inside ? this : nullptr;
}

// --- state, handler, appearance --------------------------------------------------------------

void qenUIObject::setState(STATE state, bool on) {
  if (getState(state) == on) return;
  igSmartPointer<qenUIObject> hold(this);
  _state = on ? (_state | (1 << state)) : (_state & ~(1 << state));
  if (_appearance) _appearance->setVisible(getState(VISIBLE));
  qenUIObject* focus = qenUIObjectManager::getFocus();
  if (focus && focus->isAnyChildOf(this) && !getState(VISIBLE)) qenUIObjectManager::findAnotherFocus();
  if (state == VISIBLE) {
    if (_parent) _parent->sortByZ();
    if (qenUIObjectManager* manager = qenUIObjectManager::s_pInstance) {
      controlNotification(UI_NOTIFICATION_VISIBILITY);
      recurseDown(&qenUIObject::notifyVisibilityChanged, false);
      manager->objectVisibilityChange(this);
    }
  }
  onStateChanged(state, on);
}

void qenUIObject::notifyVisibilityChanged() {
  if (_handler) _handler->controlNotification(this, this, UI_NOTIFICATION_VISIBILITY);
}

void qenUIObject::setHandler(qenUIHandler* handler) {
  igSmartPointer<qenUIHandler> hold(handler);
  if (_handler) {
    igSmartPointer<qenUIHandler> old = _handler;
    _handler = nullptr;
    old->attach(nullptr);
  }
  _handler = handler;
  if (handler) {
    handler->attach(this);
    handler->finalRegisterForMessages();
  }
}

void qenUIObject::setName(const char* name) {
  _name = name;
  if (_appearance) _appearance->setName(name);
}

void qenUIObject::setAppearance(qenUIAppearance* appearance) {
  if (!appearance || appearance == _appearance.get()) return;
  igSmartPointer<qenUIAppearance> fresh(appearance);
  igSmartPointer<qenUIAppearance> old = _appearance;
  if (old) {
    for (int32_t i = 0; i < getChildCount(); ++i) {
      qenUIObject* child = getChild(i);
      if (!child || !child->_appearance) continue;
      old->deleteChild(child->_appearance);
      fresh->addChild(child->_appearance, -1);
    }
  }
  int32_t index = -1;
  if (old && old->getParent()) {
    qenUIAppearance* above = old->getParent();
    index = above->indexOfChild(old);
    above->deleteChild(old);
  }
  if (_parent && _parent->_appearance) _parent->_appearance->addChild(fresh, index);
  _appearance = fresh;
  fresh->setVisible(getState(VISIBLE));
  // Both go into the new matrix; the stored values equal, so apply them directly.
  fresh->setPos(_position.x, _position.y);
  setRotationRadians(_rotation.x, _rotation.y, _rotation.z);
}

void qenUIObject::setColor(uint32_t colour) {
  if (_appearance) _appearance->setColor(colour);
}

uint32_t qenUIObject::getColor() const { return _appearance ? _appearance->getColor() : 0xFFFFFFFFu; }

void qenUIObject::setOutlineColor(uint32_t colour) {
  auto* outline = qenUIOutlineAppearance::dynamicCast(_appearance.get());
  const uint32_t fill = getColor();
  if (!outline) {
    igSmartPointer<qenUIOutlineAppearance> made = qenUIOutlineAppearance::_instantiateRef();
    if (_appearance) made->setSize(_appearance->getWidth(), _appearance->getHeight());
    made->setPos(_position.x, _position.y);
    setAppearance(made);
    outline = made.get();
  }
  outline->setOutlineColor(colour);
  outline->setColor(fill);
}

namespace uiObject {
// The image of that id, or null after logging that `operation` could not find it.
qenUITextureInfo* findImage(const qenUIObject* object, const char* imageId, const char* operation) {
  qenUITextureManager* textures = qenUITextureManager::getInstance();
  qenUITextureInfo* info = textures ? textures->getTextureInfo(imageId) : nullptr;
  if (!info)
    NETBASE_LOG(LogSevAssert, Log::UI, "qenUIObject::%s for %s couldn't find the image with id %s", operation,
                object->getName() ? object->getName() : "", imageId);
  return info;
}
}  // namespace uiObject

bool qenUIObject::setImage(const char* imageId) {
  if (!imageId || !*imageId) {
    if (_appearance) _appearance->setTextureInfo(nullptr, true);
    return true;
  }
  qenUITextureInfo* info = uiObject::findImage(this, imageId, "setImage");
  if (!info) return false;
  if (_appearance) _appearance->setTextureInfo(info, true);
  if (info->getRotated())
    resize(info->getStoredHeight(), info->getStoredWidth());
  else
    resize(info->getStoredWidth(), info->getStoredHeight());
  return true;
}

bool qenUIObject::setImageNoResize(const char* imageId) {
  if (!imageId || !*imageId) {
    if (_appearance) _appearance->setTextureInfo(nullptr, true);
    return true;
  }
  qenUITextureInfo* info = uiObject::findImage(this, imageId, "setImageNoResize");
  if (!info) return false;
  if (_appearance) _appearance->setTextureInfo(info, false);
  return true;
}

void qenUIObject::setAlphaOverride(float alpha) {
  if (_appearance) _appearance->setAlphaOverride(alpha);
}

void qenUIObject::setUVs(float u, float v, float u2, float v2, bool rotated) {
  if (_appearance) _appearance->setUVs(u, v, u2, v2, rotated);
}

void qenUIObject::setCropU(bool on) {
  if (_appearance) _appearance->setCropU(on);
}

void qenUIObject::setCropV(bool on) {
  if (_appearance) _appearance->setCropV(on);
}

qenUITextureInfo* qenUIObject::getShownTextureInfo() const {
  return _appearance ? _appearance->getTextureInfo() : nullptr;
}

float qenUIObject::getDefaultU() const { return getShownTextureInfo() ? getShownTextureInfo()->getU() : 0.0f; }
float qenUIObject::getDefaultV() const { return getShownTextureInfo() ? getShownTextureInfo()->getV() : 0.0f; }
float qenUIObject::getDefaultU2() const { return getShownTextureInfo() ? getShownTextureInfo()->getU2() : 0.0f; }
float qenUIObject::getDefaultV2() const { return getShownTextureInfo() ? getShownTextureInfo()->getV2() : 0.0f; }

const char* qenUIObject::getImageName() const {
  qenUITextureInfo* info = getShownTextureInfo();
  return info && info->getName() ? info->getName() : "";
}

void qenUIObject::setScreenSpaceDepth(float depth) {
  if (_appearance) _appearance->setDepth(depth);
}

float qenUIObject::getScreenSpaceDepth() const { return _appearance ? _appearance->getDepth() : 0.0f; }

void qenUIObject::unsetScreenSpaceDepth() {
  if (_appearance) _appearance->unsetDepth();
}

int32_t qenUIObject::animate(const char* animationName, bool loop, bool reverse) {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  qenUIAnimationManager* animations = manager ? manager->getAnimationMgr() : nullptr;
  return animations ? animations->startAnimation(this, animationName, loop, reverse) : -1;
}

void qenUIObject::stopAnimation() {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (qenUIAnimationManager* animations = manager ? manager->getAnimationMgr() : nullptr)
    animations->stopAnimation(this);
}

void qenUIObject::resetAnimation() {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  if (qenUIAnimationManager* animations = manager ? manager->getAnimationMgr() : nullptr)
    animations->resetAnimation(this);
}

bool qenUIObject::isAnimating() {
  qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  qenUIAnimationManager* animations = manager ? manager->getAnimationMgr() : nullptr;
  return animations && animations->isAnimating(this);
}

IG_IMPLEMENT_CLASS(qenUIObjectList, UI, IG_CONCRETE | IG_ELEMENT(qenUIObject))
IG_NO_FIELDS(qenUIObjectList)

IG_IMPLEMENT_CLASS(qenUIScene, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIScene)

IG_IMPLEMENT_CLASS(qenUILayerObject, UI, IG_CONCRETE, IG_DEPENDS(qenUICompoundAppearance))
void qenUILayerObject::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  f.redeclare("_appearance", k_appearance).refersTo<qenUICompoundAppearance>();
}

IG_IMPLEMENT_CLASS(qenUIClipRegion, UI, IG_CONCRETE, IG_DEPENDS(qenUIClipAppearance))
void qenUIClipRegion::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(scrollTransform).construct();
  f.redeclare("_appearance", k_appearance).refersTo<qenUIClipAppearance>();
}

void qenUIClipRegion::userInstantiate(bool reset) {
  qenUIObject::userInstantiate(reset);
  if (!_scrollTransform) _scrollTransform = qenUIObject::_instantiateRef();
  addChild(_scrollTransform, -1);
  // The scroll transform only carries the contents; its own quad stays undrawn.
  _scrollTransform->setColor(0);
  _scrollTransform->setChildNotificationPassthrough(true);
  _scrollTransform->setName("scrollTransform");
}

void qenUIClipRegion::setSortChildren(bool on) {
  _sortChildren = on;
  if (_scrollTransform) _scrollTransform->setSortChildren(on);
}

IG_IMPLEMENT_CLASS(qenUIAction, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIAction)

}  // namespace Zez::Qen
