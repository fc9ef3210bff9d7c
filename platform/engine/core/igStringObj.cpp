#include "platform/engine/core/igStringObj.h"

#include <string_view>

#include "platform/engine/core/igClassBuilder.h"

namespace Zez {
inline namespace Core {

IG_IMPLEMENT_CLASS(igStringObj, igCore, IG_CONCRETE, IG_DEPENDS(igStringRefList))
IG_NO_FIELDS(igStringObj)

igSmartPointer<igStringRefList> igStringObj::tokenize(char separator) const {
  igSmartPointer<igStringRefList> list = igStringRefList::_instantiateRef();
  if (!list) return list;
  std::string_view rest(_text);
  for (;;) {
    const size_t at = rest.find(separator);
    list->append(igStringRef(rest.substr(0, at)));
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + 1);
  }
  return list;
}

bool igStringObj::userIsAlike(const igObject* other, igAlikeMap& map) const {
  return igObject::userIsAlike(other, map) && static_cast<const igStringObj*>(other)->_text == _text;
}

void igStringObj::userCopyFrom(const igObject* source, igCopyMap* map) {
  igObject::userCopyFrom(source, map);
  if (const igStringObj* other = dynamicCast(source)) _text = other->_text;
}

}  // namespace Core
}  // namespace Zez
