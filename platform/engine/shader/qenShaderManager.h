#pragma once
// The shader manager: reads the factory list (an XML file of ours, "data\shaders\factories.xml"
// by default) into the factory list of the scene-file resource's shader information
// ("shaderInfo" in its system directory), which scenes find their factories in by name.
//
// File form:
//   <factories>
//     <program><name>surface</name><vertex>GLSL</vertex><fragment>GLSL</fragment></program>
//     <factory><name>oneTextureFF</name>
//       <pass><program>surface</program><define>TEXTURES 1</define></pass>
//     </factory>
//   </factories>
// A pass names a program or carries its own <vertex> and <fragment>; <define> gives a macro
// and an optional value. A factory without a name, without passes, with a pass whose program
// is unknown or with a name already taken (letter case ignored) is reported and skipped.
#include <cstdint>
#include <string_view>

#include "platform/engine/core/igObjectList.h"
#include "platform/engine/shader/qenShaderFactory.h"

namespace Zez {
inline namespace Core {

class igShaderInfo;

class qenShaderManager {
 public:
  static constexpr const char* kDefaultFactoryFile = "data\\shaders\\factories.xml";

  // The file refreshFactoryList reads (null restores the default).
  static void setFactoryFile(const char* path);
  static const char* getFactoryFile();

  // Reads the factory file into the shader information's list (made when missing), replacing
  // its contents. False, with the list emptied and the reason reported, when the file cannot
  // be read or parsed.
  static bool refreshFactoryList();
  // The factories the text describes, appended to `into`; `source` names the text in reports.
  // False when the text is no XML factory list (nothing appended).
  static bool readFactoryList(std::string_view xml, igObjectList* into, const char* source);
  // The shader information of the resource's system directory, made when missing.
  static igShaderInfo* getShaderInfo();
  // The factory of that name (letter case ignored) in the shader information's list, or null.
  static qenShaderFactory* findFactory(const char* name);
};

}  // namespace Core
}  // namespace Zez
