// A persona file on arbitrary bytes, with GameModel's classes registered: loaded and initialised
// as the persona nugget does, its texts, talk checks and a fresh draw of random missions asked
// for, then written and read back as a persona of the same name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "BaseKit/config/qenXMLObjectFile.h"
#include "BaseKit/frame/qenMetaMap.h"
#include "BaseKit/text/qenStringKeyDesc.h"
#include "GameModel/GameModelLibrary.h"
#include "GameModel/encounters/npcs/qenPersona.h"
#include "fuzz/FuzzGameFolder.h"

namespace fuzzPersonaFile {

constexpr const char* kFile = "data/personas/Alpha.per";

const char* text(const char* s) { return s != nullptr ? s : ""; }

}  // namespace fuzzPersonaFile

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace Zez;
  using namespace Zez::Qen;
  static const bool ready = [] {
    libGameModel_arkRegister();
    qenMetaMap::init();
    fuzzGameFolder::make("personafuzz", "data/personas");
    return true;
  }();
  (void)ready;
  fuzzGameFolder::write(fuzzPersonaFile::kFile, data, size);
  const std::string path = fuzzGameFolder::path() + "/" + fuzzPersonaFile::kFile;
  igSmartPointer<qenPersona> persona = qenPersona::loadPersona(path.c_str());
  if (!persona) return 0;

  igSmartPointer<qenStringKeyDesc> desc = qenStringKeyDesc::_instantiateRef();
  persona->fillStringArgList(desc.get());
  persona->canTalk();
  persona->hasRole("Patron");
  for (int type = -1; type <= 4; ++type) persona->getAISkillFileOverride(static_cast<qenEnums::ACTOR_TYPE>(type));
  const int32_t wanted = persona->getRandomMissionCount();
  persona->chooseRandomMissions();
  if (wanted > 0 && persona->getRandomMissionChoices()->getCount() > wanted) std::abort();

  // What a file keeps reads back as the same persona.
  const std::string again = fuzzGameFolder::path() + "/again.per";
  if (persona->savePersona(again.c_str()) != 0) std::abort();
  igSmartPointer<igObject> reread = readObjectFromXML(again.c_str(), true);
  auto* back = qenPersona::dynamicCast(reread.get());
  if (back == nullptr) std::abort();
  if (std::strcmp(fuzzPersonaFile::text(back->getName()), fuzzPersonaFile::text(persona->getName())) != 0) std::abort();
  return 0;
}
