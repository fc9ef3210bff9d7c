#pragma once
// Madlibs: the grammatical parameters and named text arguments of one actor (a captain, a
// character, a controlled zone object or an NPC persona), and a mission stage's own text
// arguments with the parameter sets of its patron and its target persona.
#include <cstdint>

#include "BaseKit/config/qenEnums.h"
#include "BaseKit/config/qenEnumsCombat.h"
#include "BaseKit/text/qenStringKeyDesc.h"

namespace Zez::Qen {

class qenCaptainInfo;
class qenCharacter;
class qenControlledZoneObject;
class qenPersona;
class qenZoneObject;

class qenSOMadlibParameters : public qenMadlibParameters {
  IG_DECLARE_CLASS(qenSOMadlibParameters, qenMadlibParameters)

 public:
  IG_FIELD(qenEnums::Nation, nation);
  IG_FIELD(qenEnums::GENDER, gender);
  IG_FIELD(int32_t, age);
  IG_FIELD(qenEnums::CHARACTER_TYPE, charType);
  IG_FIELD(qenEnums::HONOR, honor);
  IG_FIELD(int32_t, declensionId);
  IG_FIELD(igSmartPointer<qenStringKeyDescArgument>, tempArg);
  IG_FIELD(igSmartPointer<qenCaptainInfo>, owner);  // kept once found; never packed

  IG_GET(nation, Nation)
  IG_GET(gender, Gender)
  IG_GET(age, Age)
  IG_GET(charType, CharType)
  IG_GET(honor, Honor)
  IG_GET(declensionId, DeclensionId)

  // Each fills the six values and adds the actor's arguments (an argument of an existing name
  // replaces it; others stay). A null actor changes nothing.
  void calculateParameters(const qenCaptainInfo* captain);
  void calculateParameters(const qenCharacter* character);
  void calculateParameters(const qenControlledZoneObject* object);
  // Only a controlled zone object has parameters.
  void calculateParameters(const qenZoneObject* object);
  void calculateParameters(qenPersona* persona);

  // The actor's FULLNAME carrying its grammatical values, in the reused scratch argument; null
  // without a FULLNAME.
  qenStringKeyDescArgument* getBaseArgument() override;
  bool setNPCArgument(qenStringKeyDescArgument* argument);
  // Adds to `desc` an argument of that name standing for this actor (the narrator's when the
  // actor has no FULLNAME) and answers it.
  qenStringKeyDescArgument* addNPCArgument(const char* name, qenStringKeyDesc* desc);
};

class qenMissionMadlibs : public igObject {
  IG_DECLARE_CLASS(qenMissionMadlibs, igObject)

 public:
  IG_FIELD(igSmartPointer<qenStringKeyDesc>, stringDesc);
  IG_FIELD(igSmartPointer<qenSOMadlibParameters>, patronParams);
  IG_FIELD(igSmartPointer<qenSOMadlibParameters>, personaParams);

  qenStringKeyDesc* getStringDesc() const { return _stringDesc.get(); }
  qenSOMadlibParameters* getPatronParams() const { return _patronParams.get(); }
  qenSOMadlibParameters* getPersonaParams() const { return _personaParams.get(); }

  // The stage's arguments, then the patron's and the persona's parameter sets.
  virtual void pack(CPackedData* data) const;
  virtual void unpack(CPackedData* data);
};

}  // namespace Zez::Qen
