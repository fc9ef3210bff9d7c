#pragma once
// Static text on a node of the UI tree.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "UI/tree/qenUIObject.h"

namespace Zez::Qen {

class qenFont;

QEN_ENUM(HORIZALIGN, LEFT = 0, RIGHT = 1, HMIDDLE = 2)
QEN_ENUM(VERTALIGN, TOP = 0, BOTTOM = 1, VMIDDLE = 2)

class qenUIText : public qenUIObject {
  IG_DECLARE_CLASS(qenUIText, qenUIObject)

 public:
  IG_FIELD(bool, multiline);
  IG_FIELD(HORIZALIGN, hAlign);
  IG_FIELD(VERTALIGN, vAlign);
  IG_FIELD(igSmartPointer<qenFont>, font);
  IG_FIELD(bool, scaleToFit);
  IG_FIELD(int32_t, marginHoriz);
  IG_FIELD(int32_t, marginVert);
  IG_FIELD_RAW(void*, pText);  // UTF-16
  IG_FIELD(uint16_t, maxLength);
  // Computed placement of the text within the node.
  IG_FIELD(int32_t, textOffsetX);
  IG_FIELD(int32_t, textOffsetY);
  IG_FIELD(int32_t, textWidth);
  IG_FIELD(int32_t, textHeight);
  IG_FIELD(uint32_t, enabledStateColor);
  IG_FIELD(uint32_t, disabledStateColor);

  IG_GETSET(hAlign, HAlign)
  IG_GETSET(vAlign, VAlign)
  IG_GETSET(marginHoriz, MarginHoriz)
  IG_GETSET(marginVert, MarginVert)
  IG_GETSET(maxLength, MaxLength)
};

}  // namespace Zez::Qen
