#pragma once

#include "CVTypes.h"

#include <string>

namespace cv {

// A video frame at or after `time`, or else the file's attached cover picture, scaled to fit
// width × height with its aspect kept. Null when the file has neither.
CVImage thumbnailOfFile(const std::string& path, CVTime time, int width, int height);

} // namespace cv
