#pragma once
// A progress display made of a series of images, one shown at a time and optionally tinted by
// progress, and the mappers that choose the image for a fraction.
#include <cstdint>

#include "UI/tree/qenUIObject.h"
#include "UI/widgets/qenUIButton.h"

namespace Zez::Qen {

class qenUITextureInfoList;
class qenUIImageProgressBarMapper;

class qenUIImageProgressBar : public qenUIObject {
  IG_DECLARE_CLASS(qenUIImageProgressBar, qenUIObject)

 public:
  IG_FIELD(bool, updateColor);
  IG_FIELD(bool, invertTooltipValue);                        // the tooltip shows the remainder
  IG_FIELD(igSmartPointer<qenUITextureInfoList>, textures);  // from empty to full
  IG_FIELD(int32_t, imageIndex);
  IG_FIELD(float, value);
  IG_FIELD(float, range);
  // Packed tints at full, half and no progress; note the order runs from full to empty.
  IG_FIELD(uint32_t, fullColor);
  IG_FIELD(uint32_t, midColor);
  IG_FIELD(uint32_t, emptyColor);
  IG_FIELD(igSmartPointer<qenUIImageProgressBarMapper>, mapper);

  IG_GET(textures, Textures)
  IG_GET(mapper, Mapper)
  IG_GETSET(fullColor, FullColor)
  IG_GETSET(midColor, MidColor)
  IG_GETSET(emptyColor, EmptyColor)
};

class qenUIImageProgressBarMapper : public igObject {
  IG_DECLARE_CLASS(qenUIImageProgressBarMapper, igObject)
};

// Maps onto a bar of 19 images for structures.
class qenStructureUIProgressMapper : public qenUIImageProgressBarMapper {
  IG_DECLARE_CLASS(qenStructureUIProgressMapper, qenUIImageProgressBarMapper)
};

// A button whose face is an image progress bar.
class qenUIImageProgressBarButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIImageProgressBarButton, qenUIButton)

 public:
  IG_FIELD(igSmartPointer<qenUIImageProgressBar>, progressBar);
  IG_GET(progressBar, ProgressBar)
};

}  // namespace Zez::Qen
