/*
 * Wraps this source in a single new pull media per call.
 */
#include "CVWavSource.h"

#include "CVPullMedia.h"

CVMediaList CVWavSource::createMedias() {
    return {std::make_shared<cv::CVPullMedia>(*this)};
}
