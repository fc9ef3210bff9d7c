#pragma once
// The lines of one structured tooltip: a text per line type. Command checks fill the title
// and the error line.
#include <cstdint>

#include "BaseKit/config/qenEnumDecl.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igDataList.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Line slots of a tooltip; several names share a slot. Item lines run from ITEMLIST_START to
// ITEMLIST_END; slot 26 is the list header and the list's start, its lines proper 27 to 36.
QEN_ENUM(HOVER_TEXT_TYPE, HOVER_TEXT_TITLE = 0, HOVER_TEXT_STATUS = 1, HOVER_TEXT_SECURED = 2,
         HOVER_TEXT_DESCRIPTION = 3, HOVER_TEXT_FREQUENCY = 4, HOVER_TEXT_ITEMLIST_START = 5,
         HOVER_TEXT_ITEMLIST_END = 25, HOVER_TEXT_LIST_HEADER = 26, HOVER_TEXT_LIST_START = 26,
         HOVER_TEXT_LIST_BASE = 27, HOVER_TEXT_LIST_END = 36, HOVER_TEXT_ERROR = 37, HOVER_TEXT_MAX = 38)
// Colour classes of a line; CUSTOM takes the line's own colour.
QEN_ENUM(HOVER_COLOR, HOVER_COLOR_DEFAULT = 0, HOVER_COLOR_TITLE = 1, HOVER_COLOR_STATUS = 2, HOVER_COLOR_SECURED = 3,
         HOVER_COLOR_DESC = 4, HOVER_COLOR_FREQUENCY = 5, HOVER_COLOR_ITEMLIST = 6, HOVER_COLOR_LIST = 7,
         HOVER_COLOR_ERROR = 8, HOVER_COLOR_CUSTOM = 9, HOVER_COLOR_COUNT = 10)

class qenUIObject;
class qenUIHoverText;

class qenUIHoverTextInfo : public igObject {
  IG_DECLARE_CLASS(qenUIHoverTextInfo, igObject)

 public:
  // Every line back to no text, the default colour class and a white custom colour (a fresh
  // record's custom colours are 0).
  virtual void reset();

  // Out-of-range types are refused (logged).
  void setHoverText(int32_t type, qenStringKeyDesc* text);
  void setHoverText(int32_t type, qenStringKeyDesc* text, HOVER_COLOR color);
  void setHoverText(int32_t type, const char* stringKey, bool isKey);
  void setCustomColor(int32_t type, uint32_t color);
  // List line i (from HOVER_TEXT_LIST_BASE) gets text i, in the list colour when flag i is set
  // and in the error colour when not.
  void setListFields(const qenStringKeyDescList* texts, const igBoolList* flags);
  qenStringKeyDesc* getHoverText(int32_t type) const;
  HOVER_COLOR getHoverTextColor(int32_t type) const;
  uint32_t getCustomColor(int32_t type) const;
  bool hasHoverText() const;
  // Fills the default tooltip with the lines and shows it for `object`; the tooltip shown, or
  // null when no line has a text (the previous tooltip is left as it was).
  qenUIHoverText* showHoverText(qenUIObject* object, const char* tooltipID);

  // Indexed by HOVER_TEXT_TYPE.
  IG_FIELD_ARRAY(igSmartPointer<qenStringKeyDesc>, text, HOVER_TEXT_MAX);
  IG_FIELD_ARRAY(HOVER_COLOR, colors, HOVER_TEXT_MAX);
  IG_FIELD_ARRAY(uint32_t, customColors, HOVER_TEXT_MAX);  // lines whose class is CUSTOM
};

}  // namespace Zez::Qen
