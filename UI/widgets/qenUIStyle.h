#pragma once
// Styles: shapes of any size drawn from a few small images named after one base name. A box
// style has four corners, four edges and a centre; a horizontal style a left cap, a stretching
// middle and a right cap. The pieces are pegged to the style's sides, so resizing the style
// keeps its shape.
#include "UI/tree/qenUIObject.h"
#include "platform/engine/core/igClassMacros.h"

namespace Zez::Qen {

// A style's pieces are its children, found by name: one piece per name.
class qenUIStyle : public qenUIObject {
  IG_DECLARE_CLASS(qenUIStyle, qenUIObject)

 public:
  // The pieces get the colour; the style's own quad stays undrawn.
  void setColor(uint32_t colour) override;

  // The nine pieces from the images name_ul, name_ur, name_ll, name_lr, name_top, name_bottom,
  // name_left, name_right and name_back, laid out over the style's current size.
  void populateBoxStyle(const char* name);
  // The three pieces from name_left, name_back and name_right, each followed by the suffix.
  void populateHorizontalStyle(const char* name, const char* suffix);
  // Puts the element in the place of the child of the same name, or appends it.
  void replaceChild(qenUIObject* element);
};

// Marks an object as a piece of a style.
class qenUIStyleElement : public qenUIObject {
  IG_DECLARE_CLASS(qenUIStyleElement, qenUIObject)
};

}  // namespace Zez::Qen
