#include "GameModel/missions/qenDeliveryCatTemplate.h"

#include <string>

#include "BaseKit/text/qenString.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenDeliveryCatTemplate, GameModel, IG_CONCRETE)
void qenDeliveryCatTemplate::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(name).def("");
  IG_F(displayName).def("");
  IG_F(deliveryText).def("");
  IG_F(deliveryTarget).def(0);
  IG_F(inventoryType).def("");
}

igStringRef qenDeliveryCatTemplate::getDescription() const {
  const qenString text =
      qenString::format("%d of %s", _deliveryTarget, _inventoryType.c_str() ? _inventoryType.c_str() : "");
  return igStringRef(static_cast<const char*>(text));
}

IG_IMPLEMENT_CLASS(qenDeliveryCatTemplateList, GameModel, IG_CONCRETE | IG_ELEMENT(qenDeliveryCatTemplate))
IG_NO_FIELDS(qenDeliveryCatTemplateList)

igStringRef qenDeliveryCatTemplateList::getDescription() const {
  std::string out;
  for (int i = 0; i < getCount(); ++i) {
    if (i > 0) out += "\r\n";
    // An element of another class is logged by the typed read and adds nothing.
    if (const qenDeliveryCatTemplate* category = get(i)) out += category->getDescription().c_str();
  }
  return igStringRef(out.c_str());
}

}  // namespace Zez::Qen
