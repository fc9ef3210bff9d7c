#include "Parley/chat/qenChatCharRename.h"

#include "NetBase/logger/Logger.h"
#include "NetBase/util/SharedTools.h"
#include "platform/engine/core/igClassBuilder.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenChatCharRename, Parley, IG_CONCRETE)
void qenChatCharRename::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(charId).def(-1);
  IG_F(lastRenameDate).def(int64_t{-1});
  IG_F(nameId).def(-1);
}

IG_IMPLEMENT_CLASS(qenChatCharRenameSortedList, Parley, IG_CONCRETE | IG_ELEMENT(qenChatCharRename),
                   IG_DEPENDS(qenChatCharRename, igIntMetaField))
IG_NO_FIELDS(qenChatCharRenameSortedList)

IG_IMPLEMENT_CLASS(qenChatCharRenameMap, Parley, IG_CONCRETE, IG_DEPENDS(qenChatCharRename, igIntMetaField))
IG_NO_FIELDS(qenChatCharRenameMap)

igSmartPointer<qenChatCharRename> qenChatCharRename::create(int charId, int nameId) {
  if (charId < 0) {
    NETBASE_LOG(LogSevError, Log::Chat,
                "qenChatCharRename::create: Got invalid character ID %d when creating qenChatCharRename object.",
                charId);
    return nullptr;
  }
  igSmartPointer<qenChatCharRename> rename = _instantiateRef();
  rename->_charId = charId;
  rename->_nameId = nameId;
  rename->_lastRenameDate = GetSecondsSinceEpoch();
  return rename;
}

void qenChatCharRename::updateRename(int nameId) {
  _nameId = nameId;
  _lastRenameDate = GetSecondsSinceEpoch();
  markDirty();
}

igIntMetaField* qenChatCharRenameMap::getKeyField() const {
  qenChatCharRename::getClassTypeSafe();
  return qenChatCharRename::getk_charId();
}

igSmartPointer<igObjectList> qenChatCharRenameMap::allocListClass() {
  igSmartPointer<qenChatCharRenameSortedList> storage = qenChatCharRenameSortedList::_instantiateRef();
  return igSmartPointer<igObjectList>(storage.get());
}

bool qenChatCharRenameMap::addCharRename(qenChatCharRename* rename) {
  if (rename == nullptr) {
    NETBASE_LOG(LogSevAssert, Log::Chat, "addCharRename: Attempted to add a NULL qenChatCharRename to the rename map.");
    return false;
  }
  const int at = findIndexByKey(rename->getCharId());
  if (at < 0) {
    // The sorted storage puts it at its place; the map adopts it.
    appendInternal(rename);
    rename->setParent(this);
    markDirty();
    return true;
  }
  NETBASE_LOG(LogSevInfo, Log::Chat,
              "addCharRename: Found existing qenChatCharRename for character ID %d. Updating that entry rather than "
              "adding a new one.",
              rename->getCharId());
  if (qenChatCharRename* existing = get(at)) existing->updateRename(rename->getNameId());
  return true;
}

}  // namespace Zez::Qen
