#include "GameModel/physics/qenClickVolume.h"

#include "GameModel/physics/qenNxActor.h"
#include "GameModel/rooms/qenRoom.h"
#include "platform/engine/core/igClassBuilder.h"
#include "platform/engine/math/igVolume.h"

namespace Zez::Qen {

IG_IMPLEMENT_CLASS(qenClickVolumeBase, GameModel, IG_ABSTRACT)
IG_NO_FIELDS(qenClickVolumeBase)

IG_IMPLEMENT_CLASS(qenClickVolumeBox, GameModel, IG_CONCRETE)
void qenClickVolumeBox::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(min).def(igVec3f{-5, -5, 0});
  IG_F(max).def(igVec3f{5, 5, 10});
}

IG_IMPLEMENT_CLASS(qenClickVolumeCapsule, GameModel, IG_CONCRETE)
void qenClickVolumeCapsule::arkRegisterInitialize() {
  igFieldBuilder<Self> f;
  IG_F(radius).def(10.0f);
  IG_F(height).def(150.0f);
  IG_F(heightOffset).def(0.0f);
  IG_F(followRootBoneHeight).def(false);
}

void qenClickVolumeBox::addClickableObjectToRoom(qenRoom* room, qenNxActor* actor) const {
  if (room == nullptr || actor == nullptr) return;
  igSmartPointer<igAABox> box = igAABox::_instantiateRef();
  box->setMin(_min);
  box->setMax(_max);
  room->addClickableBox(actor, box.get());
}

void qenClickVolumeCapsule::addClickableObjectToRoom(qenRoom* room, qenNxActor* actor) const {
  if (room == nullptr || actor == nullptr) return;
  room->addClickableCapsule(actor, igVec3f{_radius, _height, _radius});
}

}  // namespace Zez::Qen
