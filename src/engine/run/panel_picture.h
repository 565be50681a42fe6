// "保存为图片(&P)" of the winding window: the result panel of the page the user is looking at,
// saved as a numbered BMP file in the working folder.
//
// On the main page `Picture1`, on the auxiliary page `Picture2`; on page 0 nothing happens. The
// window's picture count (`WindingInput::Tupian`, 0 when the window is created) is raised
// first, the panel as it shows (picture, drawing and lines) is written to "<model>-<count>.bmp",
// the user is told the file's full path, and the panel is left empty. A file that cannot be
// written is reported instead, and the panel keeps what it shows, so that nothing is lost.
#pragma once
#include <string>

#include "model/context.h"

namespace veltrano {

// "<model>-<count>.bmp", where every character that a file name cannot hold on the common
// desktops (\ / : * ? " < > | and control characters) becomes "_", and an empty model text or
// one of dots alone is taken as "_" too.
std::string PanelPictureFileName(const std::string& motorModel, int count);

void SaveResultPanelPicture(DesignContext& ctx);

}  // namespace veltrano
