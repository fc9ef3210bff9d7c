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
  IG_GET(imageIndex, ImageIndex)
  IG_GET(value, Value)
  IG_GET(range, Range)
  IG_GETSET(fullColor, FullColor)
  IG_GETSET(midColor, MidColor)
  IG_GETSET(emptyColor, EmptyColor)
  IG_GETSET(updateColor, UpdateColor)
  IG_GETSET(invertTooltipValue, InvertTooltipValue)
  void setMapper(qenUIImageProgressBarMapper* mapper);
  int32_t getImageCount() const;

  // Shows `value` of `range`: a negative range changes nothing; a value outside 0..range is
  // logged and held inside.
  void update(float value, float range);
  using qenUIObject::update;
  // Shows texture `index` when it is one and not the one shown.
  void updateProgressImage(int32_t index);
  // Tints the bar for the fraction when its colour differs.
  void updateProgressColor(float fraction);
  // Empty to mid colour over the first half, mid to full over the second.
  uint32_t calcProgressColor(float fraction) const;
};

// Turns a filled fraction into the index of the image that shows it, spread evenly.
class qenUIImageProgressBarMapper : public igObject {
  IG_DECLARE_CLASS(qenUIImageProgressBarMapper, igObject)

 public:
  virtual int32_t calcImageIndex(const qenUIImageProgressBar* bar, float fraction) const;
};

// Maps onto a bar of 19 images for structures: the first sixth of the images covers the lowest
// 2/15 of the fraction, so a nearly destroyed structure still shows its damage in steps.
class qenStructureUIProgressMapper : public qenUIImageProgressBarMapper {
  IG_DECLARE_CLASS(qenStructureUIProgressMapper, qenUIImageProgressBarMapper)

 public:
  int32_t calcImageIndex(const qenUIImageProgressBar* bar, float fraction) const override;
};

// A button whose face is an image progress bar.
class qenUIImageProgressBarButton : public qenUIButton {
  IG_DECLARE_CLASS(qenUIImageProgressBarButton, qenUIButton)

 public:
  IG_FIELD(igSmartPointer<qenUIImageProgressBar>, progressBar);
  IG_GET(progressBar, ProgressBar)
  // The bar's images, read as one equal group per BUTTONAPPEARANCE.
  qenUITextureInfoList* getTextures() const;
  int32_t getGroupSize() const;

  void userInstantiate(bool reset) override;
  // Shows `value` of `range` in the group of the current appearance; a range of 0 changes nothing.
  void update(float value, float range);
  using qenUIButton::update;
  // Both keep the progress step shown when the appearance changes.
  void setButtonState(int32_t state) override;
  void setState(STATE state, bool on) override;

 private:
  // Shows image `index` when it is one, has a name and is not shown already.
  void update(int32_t index);
  // Moves the image into the group of the appearance now shown.
  void followAppearance(BUTTONAPPEARANCE before);
};

}  // namespace Zez::Qen
