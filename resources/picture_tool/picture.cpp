#include "picture.h"

#include "background.h"
#include "background_picture.h"
#include "canvas.h"
#include "diagram.h"
#include "palette.h"

namespace cintrelle::picture {

QImage paintBackgroundPicture() {
  Canvas canvas(kPictureWidth, kPictureHeight, kBlack);
  paintRegions(canvas);
  paintTitle(canvas);
  paintLogo(canvas);
  paintDiagram(canvas);
  return canvas.image().convertToFormat(QImage::Format_RGB888);
}

}  // namespace cintrelle::picture
