#pragma once
// The grammatical parameters of a zone object for player-visible texts.
#include "BaseKit/text/qenStringKeyDesc.h"

namespace Zez::Qen {

class qenZoneObject;

// Built ahead of its owner (docs/ARCHITECTURE.md).
class qenSOMadlibParameters : public qenMadlibParameters {
  IG_DECLARE_CLASS(qenSOMadlibParameters, qenMadlibParameters)

 public:
  // Fills the parameters from the object: its name descriptor.
  void calculateParameters(qenZoneObject* object);
};

}  // namespace Zez::Qen
