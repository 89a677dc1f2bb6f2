#include "platform/VideoFrames.h"

#include "platform/MpvLibrary.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cstring>
#include <string>

namespace lumadesk {

namespace {

// Waits for an event of this kind; false when the file ended, the player shut down or the
// deadline passed.
bool WaitFor(mpv_handle* mpv, mpv_event_id wanted, const QDeadlineTimer& deadline)
{
    for (;;) {
        const double left = std::max<qint64>(0, deadline.remainingTime()) / 1000.0;
        if (left <= 0)
            return false;
        const mpv_event* event = Mpv()->wait_event(mpv, left);
        if (event->event_id == wanted)
            return true;
        if (event->event_id == MPV_EVENT_END_FILE || event->event_id == MPV_EVENT_SHUTDOWN)
            return false;
    }
}

QImage FrameOf(const mpv_node& result)
{
    if (result.format != MPV_FORMAT_NODE_MAP)
        return {};
    std::int64_t w = 0, h = 0, stride = 0;
    std::string format;
    const mpv_byte_array* data = nullptr;
    for (int i = 0; i < result.u.list->num; ++i) {
        const char* key = result.u.list->keys[i];
        const mpv_node& v = result.u.list->values[i];
        if (!std::strcmp(key, "w") && v.format == MPV_FORMAT_INT64)
            w = v.u.int64;
        else if (!std::strcmp(key, "h") && v.format == MPV_FORMAT_INT64)
            h = v.u.int64;
        else if (!std::strcmp(key, "stride") && v.format == MPV_FORMAT_INT64)
            stride = v.u.int64;
        else if (!std::strcmp(key, "format") && v.format == MPV_FORMAT_STRING)
            format = v.u.string;
        else if (!std::strcmp(key, "data") && v.format == MPV_FORMAT_BYTE_ARRAY)
            data = v.u.ba;
    }
    if (format != "bgr0" || w <= 0 || h <= 0 || w > 16384 || h > 16384 || stride < 4 * w || !data ||
        static_cast<std::int64_t>(data->size) < stride * h)
        return {};
    // Rows are `stride` bytes apart, which may be more than 4 × width.
    QImage frame(static_cast<int>(w), static_cast<int>(h), QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        std::memcpy(frame.scanLine(y), static_cast<const char*>(data->data) + y * stride, static_cast<std::size_t>(4 * w));
    return frame;
}

} // namespace

QImage GrabVideoFrame(const std::string& Path, int Percent)
{
    mpv_handle* mpv = Mpv() ? Mpv()->create() : nullptr;
    if (!mpv)
        return {};
    for (const auto& [name, value] : {std::pair{"config", "no"}, {"terminal", "no"}, {"vo", "null"}, {"ao", "null"},
                                       {"aid", "no"}, {"sid", "no"}, {"pause", "yes"}, {"hwdec", "no"},
                                       {"idle", "yes"}, {"ytdl", "no"}, {"load-scripts", "no"}})
        Mpv()->set_option_string(mpv, name, value);
    // The file starts at the wanted position, with an exact seek: a seek issued after loading
    // could be answered by the playback restart of the load itself, and show the first frame.
    const std::string start = std::to_string(std::clamp(Percent, 0, 100)) + "%";
    Mpv()->set_option_string(mpv, "start", start.c_str());
    Mpv()->set_option_string(mpv, "hr-seek", "yes");
    QImage frame;
    const QDeadlineTimer deadline(5000);
    if (Mpv()->initialize(mpv) >= 0) {
        const char* load[] = {"loadfile", Path.c_str(), nullptr};
        if (Mpv()->command(mpv, load) >= 0 && WaitFor(mpv, MPV_EVENT_FILE_LOADED, deadline)) {
            if (WaitFor(mpv, MPV_EVENT_PLAYBACK_RESTART, deadline)) {
                const char* shot[] = {"screenshot-raw", "video", nullptr};
                mpv_node result;
                if (Mpv()->command_ret(mpv, shot, &result) >= 0) {
                    frame = FrameOf(result);
                    Mpv()->free_node_contents(&result);
                }
            }
        }
    }
    Mpv()->terminate_destroy(mpv);
    return frame;
}

} // namespace lumadesk
