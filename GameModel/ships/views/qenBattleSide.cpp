#include "GameModel/ships/views/qenBattleSide.h"

#include "BaseKit/config/qenEnumsMeta.h"
#include "BaseKit/data/qenPackedObject.h"
#include "GameModel/ships/combat/qenGroupStrength.h"
#include "NetBase/util/NetUtil.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/core/igFieldText.h"
#include "platform/engine/core/igMetaField.h"
#include "platform/engine/core/igMetaObject.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenBattleSide, GameModel, IG_CONCRETE, IG_DEPENDS(qenPlayerLocationMappingList, qenAISpawnList))
void qenBattleSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(nation).def(qenEnums::UNKNOWN_NATION);
  IG_F(initialHeading).def(0.0f);
  IG_F(players).construct().transient();
  IG_F(reinforcements).construct().transient();
  IG_F(AIs).construct().transient();
  IG_F(distressedTime).def(-1);
  IG_F(index).def(0);
  IG_F(groupStrength).def(0);
}

IG_IMPLEMENT_CLASS(qenBattleSideList, GameModel, IG_CONCRETE, IG_DEPENDS(qenBattleSide))
IG_NO_FIELDS(qenBattleSideList)

IG_IMPLEMENT_CLASS(qenSkirmishBattleSide, GameModel, IG_CONCRETE)
void qenSkirmishBattleSide::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(skirmishSide).def(SKIRMISH_SIDE_NONE);
}

IG_IMPLEMENT_CLASS(qenSkirmishBattleSideList, GameModel, IG_CONCRETE, IG_DEPENDS(qenSkirmishBattleSide))
IG_NO_FIELDS(qenSkirmishBattleSideList)

namespace battleSide {

// The stored value fields that follow the shared object's own: the side's and a subclass's. The
// shared object's id and bookkeeping are not part of a side's packed form.
template <class Visit>
void forEachPackedField(const igObject* side, Visit visit) {
  const igMetaObject* meta = side->getMeta();
  const int32_t first = qenSharedObject::getClassMetaSafe()->getMetaFieldCount();
  for (int32_t i = first; i < meta->getMetaFieldCount(); ++i) {
    igMetaField* field = meta->getIndexedMetaField(i);
    if (field == nullptr || !field->isPersistent() || field->getKind() == igFieldKind::ObjectRef) continue;
    visit(field);
  }
}

// Adds the level of every entry that `counts` admits, and counts it.
template <class List, class Level, class Counts>
void addLevels(const List* list, Level level, Counts counts, int64_t& sum, int& count) {
  for (int i = 0; list != nullptr && i < list->getCount(); ++i) {
    const auto* entry = list->get(i);
    if (entry == nullptr || !counts(entry)) continue;
    sum += level(entry);
    ++count;
  }
}

}  // namespace battleSide

int qenBattleSide::getAverageLevel() const {
  int64_t sum = 0;
  int count = 0;
  const auto always = [](const auto*) { return true; };
  battleSide::addLevels(
      _players.get(), [](const qenPlayerLocationMapping* p) { return p->getLevel(); }, always, sum, count);
  battleSide::addLevels(
      _AIs.get(), [](const qenAISpawn* s) { return s->getShipLevel(); }, always, sum, count);
  battleSide::addLevels(
      _reinforcements.get(), [](const qenPlayerLocationMapping* p) { return p->getLevel(); },
      [](const qenPlayerLocationMapping* p) { return p->getAutoJoinPromptActive(); }, sum, count);
  if (count == 0) return 0;
  return igFieldText::fromDouble<int32_t>(roundf(static_cast<float>(sum) / static_cast<float>(count)));
}

int qenBattleSide::getNumActiveAutoJoinPrompts() const {
  int open = 0;
  for (int i = 0; _reinforcements && i < _reinforcements->getCount(); ++i) {
    const qenPlayerLocationMapping* mapping = _reinforcements->get(i);
    if (mapping != nullptr && mapping->getAutoJoinPromptActive()) ++open;
  }
  return open;
}

qenPlayerLocationMapping* qenBattleSide::findPlayer(int64_t characterId) const {
  return _players ? _players->findMapping(characterId) : nullptr;
}

// Levels come from the battle's peers: sums saturate at the range of the strength.
int qenBattleSide::calculateGroupStrength() const {
  int64_t sum = 0;
  for (int i = 0; _players && i < _players->getCount(); ++i)
    if (const qenPlayerLocationMapping* player = _players->get(i))
      sum += qenGroupStrength::groupStrengthContribution(player);
  for (int i = 0; _AIs && i < _AIs->getCount(); ++i)
    if (const qenAISpawn* spawn = _AIs->get(i)) sum += qenGroupStrength::groupStrengthContribution(spawn);
  return igFieldText::fromDouble<int32_t>(static_cast<double>(sum));
}

void qenBattleSide::updateGroupStrength() {
  const int strength = calculateGroupStrength();
  if (strength <= _groupStrength) return;
  _groupStrength = strength;
  markDirty();
}

void qenBattleSide::removePlayerGSC(const qenPlayerLocationMapping* mapping) {
  if (mapping == nullptr) return;
  _groupStrength = igFieldText::fromDouble<int32_t>(static_cast<double>(_groupStrength) -
                                                    qenGroupStrength::groupStrengthContribution(mapping));
  markDirty();
}

void qenBattleSide::packLists(CPackedData* data) const {
  for (const qenPacketObjectList* list : {static_cast<const qenPacketObjectList*>(_players.get()),
                                          static_cast<const qenPacketObjectList*>(_reinforcements.get()),
                                          static_cast<const qenPacketObjectList*>(_AIs.get())}) {
    list->pack(data);
  }
}

void qenBattleSide::unpackLists(CPackedData* data) {
  // A list lost to a null assignment is made again, so the side always holds its three.
  if (!_players) _players = qenPlayerLocationMappingList::_instantiateRef();
  if (!_reinforcements) _reinforcements = qenPlayerLocationMappingList::_instantiateRef();
  if (!_AIs) _AIs = qenAISpawnList::_instantiateRef();
  _players->unpack(data);
  _reinforcements->unpack(data);
  _AIs->unpack(data);
}

void qenBattleSide::pack(CPackedData* data) const {
  if (data == nullptr) return;
  battleSide::forEachPackedField(this, [&](igMetaField* field) {
    if (field->getKind() == igFieldKind::String) {
      packOdlStringField(this, static_cast<igStringMetaField*>(field), data);
    } else {
      packOdlField(this, field, data);
    }
  });
  packLists(data);
}

void qenBattleSide::unpack(CPackedData* data) {
  if (data == nullptr) return;
  battleSide::forEachPackedField(this, [&](igMetaField* field) {
    if (field->getKind() == igFieldKind::String) {
      parseOdlStringField(this, static_cast<igStringMetaField*>(field), data, true);
    } else {
      parseOdlField(this, field, field->getSize(), data, true);
    }
  });
  unpackLists(data);
}

void qenBattleSide::preBuildPacket(CPackedData* packet, qenEnums::PacketType type, qenObjectListener* listener) {
  qenSharedObject::preBuildPacket(packet, type, listener);
  if (packet == nullptr) return;
  packLists(packet);
}

bool qenBattleSide::preParsePacket(CPackedData* packet, qenEnums::PacketType type) {
  const bool accepted = qenSharedObject::preParsePacket(packet, type);
  if (packet == nullptr) return accepted;
  unpackLists(packet);
  return accepted;
}

igStringRef qenSkirmishBattleSide::getSideName() const {
  return igStringRef(getqenSkirmishSideMetaEnum()->getEnumName(_skirmishSide));
}

}  // namespace Zez::Qen
