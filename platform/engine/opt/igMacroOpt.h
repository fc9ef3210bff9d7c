#pragma once
// An optimisation made of others, read from a settings file and run in the file's order.
//
// Settings file (ini): each section names an optimisation class, in run order; the keys of a
// section set that pass's fields by name (with or without the leading underscore), in the
// fields' own text forms (a reference to a class takes the class's name). A class may appear
// several times. Example:
//   [igStripTriangles]
//   [igSplitGeometries]
//   maxIndexCount = 65535
// An unknown class, an unknown field or a value the field refuses is reported through the log
// interface and skipped; a pass whose configure refuses its settings is left out.
#include <cstdint>
#include <string_view>

#include "platform/engine/opt/igOptBase.h"

namespace Zez {
inline namespace Core {

class igMacroOpt : public igOptBase {
  IG_DECLARE_CLASS(igMacroOpt, igOptBase)

 public:
  // The progress line printed before each pass: class name, pass number (from 1), pass count.
  static constexpr const char* kProgressFormat = "optimization\t%-20s\t(%3d / %3d)\n";

  IG_FIELD(igStringRef, fileName);
  IG_FIELD(igSmartPointer<igObjectList>, optList);
  IG_GETSET(fileName, FileName)
  igObjectList* getOptList() const { return _optList.get(); }
  int32_t getOptCount() const { return _optList ? _optList->getCount() : 0; }
  igOptBase* getOpt(int32_t index) const;

  // -1 reads the settings file and builds the passes anew (false when the file cannot be
  // read); any other value configures pass `which` of the list again.
  bool configure(int32_t which) override;
  // Builds the passes from settings text; `source` names it in reports. True when the text
  // named at least one pass that could be made (or was empty of sections).
  bool configureFromText(std::string_view text, const char* source);
  // Runs every pass in order, each after its progress line; the root may be replaced.
  bool apply(igSmartPointer<igNode>& root) override;
  bool applyInfo(igInfo* info) override;

 private:
  void printProgress(const igOptBase* opt, int32_t index, int32_t count);
};

}  // namespace Core
}  // namespace Zez
