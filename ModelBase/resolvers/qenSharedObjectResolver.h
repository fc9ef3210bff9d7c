#pragma once
// Lets the XML object reader turn an object key written in a file into the live shared
// object, and writes and reads the elements of a collection object inline in its element.
#include "BaseKit/frame/qenObjectResolver.h"

namespace Zez::Qen {

class qenSharedObjectResolver : public qenObjectResolver {
  IG_DECLARE_CLASS(qenSharedObjectResolver, qenObjectResolver)

 public:
  // Installs a new resolver as the process's object resolver (releasing the previous one).
  static void init();
  // Releases the installed resolver; afterwards there is none.
  static void cleanup();

  igSmartPointer<igObject> resolve(const char* key) override;
  bool handleXMLWrite(igObject* object, igFile* file, const char* indent) override;
  bool handleXMLRead(igObject* object, igXmlNode* node) override;
};

}  // namespace Zez::Qen
