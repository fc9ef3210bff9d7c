#include "GameModel/physics/qenClickVolume.h"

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

// The registration with the room's picking scene comes with the avatar's rooms.
void qenClickVolumeBox::addClickableObjectToRoom(qenRoom*, qenNxActor*) const {}

void qenClickVolumeCapsule::addClickableObjectToRoom(qenRoom*, qenNxActor*) const {}

}  // namespace Zez::Qen
