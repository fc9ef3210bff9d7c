#include "UI/widgets/qenUIStyle.h"

#include <string>

#include "UI/core/qenUIObjectManager.h"
#include "UI/drawing/qenUIAppearance.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

namespace uiStyle {

// One piece: its name, image, peg, place and size (a size of -1 keeps the image's).
struct Piece {
  const char* name;
  std::string image;
  CORNER_PIECES peg;
  bool pegWidth;
  bool pegHeight;
  int32_t x, y, width, height;
};

int32_t imageWidth(const std::string& name) {
  const qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  return manager ? manager->getImageWidth(name.c_str()) : 0;
}

int32_t imageHeight(const std::string& name) {
  const qenUIObjectManager* manager = qenUIObjectManager::s_pInstance;
  return manager ? manager->getImageHeight(name.c_str()) : 0;
}

void place(qenUIStyle& style, const Piece& piece) {
  igSmartPointer<qenUIStyleElement> element = qenUIStyleElement::_instantiateRef();
  element->setPegPos(piece.peg);
  element->setPegWidth(piece.pegWidth);
  element->setPegHeight(piece.pegHeight);
  // A missing image is reported by setImage; the piece is still placed with the sizes known.
  element->setImage(piece.image.c_str());
  element->setPosition(piece.x, piece.y);
  if (piece.width != -1) element->resize(piece.width, piece.height);
  element->setName(piece.name);
  style.replaceChild(element);
}

}  // namespace uiStyle

IG_IMPLEMENT_CLASS(qenUIStyle, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyle)

void qenUIStyle::setColor(uint32_t colour) {
  for (int32_t i = 0; i < getChildCount(); ++i)
    if (qenUIObject* child = getChild(i); child && child->isOfType(qenUIStyleElement::getClassMetaSafe()))
      child->setColor(colour);
  qenUIObject::setColor(0);
}

void qenUIStyle::replaceChild(qenUIObject* element) {
  if (!element) return;
  igSmartPointer<qenUIObject> hold(element);
  qenUIObject* existing = findChild(element->getName());
  if (!existing || existing == element) {
    if (!existing) addChild(element, -1);
    return;
  }
  const int32_t index = removeChild(existing);
  addChild(element, index);
}

void qenUIStyle::populateBoxStyle(const char* name) {
  qenUIObject::setColor(0);
  const std::string base = name ? name : "";
  const int32_t w = getWidth(), h = getHeight();
  const int32_t ulW = uiStyle::imageWidth(base + "_ul"), ulH = uiStyle::imageHeight(base + "_ul");
  const int32_t urW = uiStyle::imageWidth(base + "_ur"), urH = uiStyle::imageHeight(base + "_ur");
  const int32_t llW = uiStyle::imageWidth(base + "_ll"), llH = uiStyle::imageHeight(base + "_ll");
  const int32_t lrW = uiStyle::imageWidth(base + "_lr"), lrH = uiStyle::imageHeight(base + "_lr");
  const uiStyle::Piece pieces[] = {
      {"Box_ULCorner", base + "_ul", TOPLEFT, false, false, 0, 0, -1, -1},
      {"Box_URCorner", base + "_ur", TOPRIGHT, false, false, w - urW, 0, -1, -1},
      {"Box_LLCorner", base + "_ll", BOTTOMLEFT, false, false, 0, h - llH, -1, -1},
      {"Box_LRCorner", base + "_lr", BOTTOMRIGHT, false, false, w - lrW, h - lrH, -1, -1},
      {"Box_Top", base + "_top", TOPLEFT, true, false, ulW, 0, w - urW - ulW, ulH},
      {"Box_Bottom", base + "_bottom", BOTTOMLEFT, true, false, llW, h - llH, w - lrW - llW, llH},
      {"Box_Left", base + "_left", TOPLEFT, false, true, 0, ulH, ulW, h - llH - ulH},
      {"Box_Right", base + "_right", TOPRIGHT, false, true, w - urW, urH, urW, h - lrH - urH},
      {"Box_Back", base + "_back", TOPLEFT, true, true, ulW, ulH, w - urW - ulW, h - lrH - ulH},
  };
  for (const uiStyle::Piece& piece : pieces) uiStyle::place(*this, piece);
}

void qenUIStyle::populateHorizontalStyle(const char* name, const char* suffix) {
  qenUIObject::setColor(0);
  const std::string base = name ? name : "", tail = suffix ? suffix : "";
  const int32_t w = getWidth();
  const std::string left = base + "_left" + tail, back = base + "_back" + tail, right = base + "_right" + tail;
  const int32_t l = uiStyle::imageWidth(left), r = uiStyle::imageWidth(right), b = uiStyle::imageHeight(back);
  const uiStyle::Piece pieces[] = {
      {"Horiz_Left", left, LEFTCENTER, false, false, 0, 0, -1, -1},
      {"Horiz_Back", back, LEFTCENTER, true, false, l, 0, w - r - l, b},
      {"Horiz_Right", right, RIGHTCENTER, false, false, w - r, 0, -1, -1},
  };
  for (const uiStyle::Piece& piece : pieces) uiStyle::place(*this, piece);
}

IG_IMPLEMENT_CLASS(qenUIStyleElement, UI, IG_CONCRETE)
IG_NO_FIELDS(qenUIStyleElement)

}  // namespace Zez::Qen
