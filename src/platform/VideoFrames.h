#pragma once
// One frame of a video file, for its thumbnail: libmpv opens the file without any output,
// seeks to a point of its length and hands over the decoded frame. Safe on worker threads
// (each call has its own player). Blocks for at most a few seconds.
#include <QImage>

#include <string>

namespace lumadesk {

// The frame at Percent (0..100) of the video's length; 0 is the first frame. A null image
// when the file has no video or cannot be played.
QImage GrabVideoFrame(const std::string& Path, int Percent);

} // namespace lumadesk
