#pragma once
// The lines of one structured tooltip: a text per line type. Command checks fill the title
// and the error line.
#include <cstdint>

#include "BaseKit/text/qenStringKeyDesc.h"
#include "platform/engine/core/igClassMacros.h"
#include "platform/engine/core/igObject.h"

namespace Zez::Qen {

// Line types of a tooltip; 38 lines, the title first and the error last.
enum HOVER_TEXT_TYPE : int32_t { HOVER_TEXT_TITLE = 0, HOVER_TEXT_ERROR = 37, HOVER_TEXT_MAX = 38 };

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenUIHoverTextInfo : public igObject {
  IG_DECLARE_CLASS(qenUIHoverTextInfo, igObject)

 public:
  // Releases every line's text.
  virtual void reset();

  // Out-of-range types are refused (logged).
  void setHoverText(int32_t type, qenStringKeyDesc* text);
  void setHoverText(int32_t type, const char* stringKey, bool isKey);
  qenStringKeyDesc* getHoverText(int32_t type) const;
  bool hasHoverText() const;

 private:
  igSmartPointer<qenStringKeyDesc> m_text[HOVER_TEXT_MAX];
};

}  // namespace Zez::Qen
