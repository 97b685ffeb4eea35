/*
 * Composes the background picture on one black canvas by painting regions, title, logo and diagram
 * in that order, then converts the result to 24-bit RGB, which has no alpha channel.
 */
#include "picture_tool/picture.h"

#include "picture_tool/background.h"
#include "picture_tool/canvas.h"
#include "picture_tool/diagram.h"
#include "picture_tool/palette.h"
#include "resources/background_picture.h"

namespace cintrelle::picture {

QImage PaintBackgroundPicture(bool english_title) {
  Canvas canvas(kPictureWidth, kPictureHeight, kBlack);
  PaintRegions(canvas);
  PaintTitle(canvas, english_title ? Title::kEnglish : Title::kFrench);
  PaintLogo(canvas);
  PaintDiagram(canvas);
  return canvas.Image().convertToFormat(QImage::Format_RGB888);
}

}  // namespace cintrelle::picture
