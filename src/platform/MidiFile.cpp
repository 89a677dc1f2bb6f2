#include "platform/MidiFile.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace lumadesk {

namespace {

constexpr std::uint32_t kDefaultTempo = 500000; // microseconds per quarter note: 120 per minute

struct TempoChange {
    std::uint64_t Tick;
    std::uint32_t MicrosecondsPerQuarter;
};

// Reads the file front to back; every read fails (and stays failed) past the end.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool Failed() const { return failed_; }
    std::size_t Left() const { return failed_ ? 0 : bytes_.size() - at_; }
    std::uint32_t Byte()
    {
        if (failed_ || at_ >= bytes_.size()) {
            failed_ = true;
            return 0;
        }
        return static_cast<unsigned char>(bytes_[at_++]);
    }
    std::uint32_t BigEndian(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = value << 8 | Byte();
        return value;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    std::uint32_t Variable()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t b = Byte();
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80))
                return value;
        }
        failed_ = true;
        return 0;
    }
    void Skip(std::uint64_t count)
    {
        if (failed_ || count > bytes_.size() - at_) {
            failed_ = true;
            return;
        }
        at_ += static_cast<std::size_t>(count);
    }
    std::string_view Take(std::uint64_t count)
    {
        const std::size_t from = at_;
        Skip(count);
        return failed_ ? std::string_view() : bytes_.substr(from, static_cast<std::size_t>(count));
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    bool failed_ = false;
};

// The events of one track chunk: its tempo changes are added to tempos; returns the tick of its
// last event, nothing when the chunk is malformed.
std::optional<std::uint64_t> ReadTrack(std::string_view chunk, std::vector<TempoChange>& tempos)
{
    Reader in(chunk);
    std::uint64_t tick = 0;
    std::uint32_t status = 0; // running status
    while (in.Left() > 0) {
        tick += in.Variable();
        std::uint32_t b = in.Byte();
        if (b == 0xff) {
            const std::uint32_t type = in.Byte();
            const std::uint32_t length = in.Variable();
            const std::string_view data = in.Take(length);
            if (in.Failed())
                return std::nullopt;
            if (type == 0x51 && data.size() >= 3) {
                const std::uint32_t tempo = static_cast<unsigned char>(data[0]) << 16
                                            | static_cast<unsigned char>(data[1]) << 8
                                            | static_cast<unsigned char>(data[2]);
                if (tempo > 0)
                    tempos.push_back({tick, tempo});
            } else if (type == 0x2f) {
                return tick; // end of track: anything after it is not played
            }
            continue;
        }
        if (b == 0xf0 || b == 0xf7) {
            in.Skip(in.Variable());
            status = 0;
        } else {
            if (b & 0x80) {
                status = b;
                b = in.Byte();
            } else if (status == 0) {
                return std::nullopt; // data without a status
            }
            const std::uint32_t kind = status & 0xf0;
            if (kind != 0xc0 && kind != 0xd0)
                in.Byte();
        }
        if (in.Failed())
            return std::nullopt;
    }
    return in.Failed() ? std::nullopt : std::optional<std::uint64_t>(tick);
}

} // namespace

bool IsMidiPath(const std::string& path)
{
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return false;
    std::string ext = path.substr(dot + 1);
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == "mid" || ext == "midi";
}

std::optional<std::int64_t> MidiFileLengthMs(std::string_view smf)
{
    Reader in(smf);
    if (in.Take(4) != "MThd")
        return std::nullopt;
    const std::uint32_t headerLength = in.BigEndian(4);
    if (headerLength < 6)
        return std::nullopt;
    in.BigEndian(2); // format: the tracks of formats 0, 1 (and 2) are timed alike here
    const std::uint32_t tracks = in.BigEndian(2);
    const std::uint32_t division = in.BigEndian(2);
    in.Skip(headerLength - 6);
    if (in.Failed() || division == 0)
        return std::nullopt;

    std::vector<TempoChange> tempos;
    std::uint64_t lastTick = 0;
    std::uint32_t found = 0;
    while (found < tracks && in.Left() >= 8) {
        const std::string_view id = in.Take(4);
        const std::uint32_t length = in.BigEndian(4);
        const std::string_view chunk = in.Take(length);
        if (in.Failed())
            return std::nullopt;
        if (id != "MTrk")
            continue; // chunks of other kinds are skipped, as players do
        ++found;
        const std::optional<std::uint64_t> end = ReadTrack(chunk, tempos);
        if (!end)
            return std::nullopt;
        lastTick = std::max(lastTick, *end);
    }
    if (found < tracks)
        return std::nullopt;

    if (division & 0x8000) {
        // Time code: frames a second (the byte is negative; 29 stands for 29.97) and ticks a frame.
        const int frames = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
        const int ticksPerFrame = static_cast<int>(division & 0xff);
        if (frames <= 0 || ticksPerFrame == 0)
            return std::nullopt;
        const double framesPerSecond = frames == 29 ? 29.97 : frames;
        return static_cast<std::int64_t>(static_cast<double>(lastTick) * 1000.0 / (framesPerSecond * ticksPerFrame));
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.Tick < b.Tick; });
    double microseconds = 0;
    std::uint64_t tick = 0;
    std::uint32_t tempo = kDefaultTempo;
    for (const TempoChange& change : tempos) {
        if (change.Tick >= lastTick)
            break;
        microseconds += static_cast<double>(change.Tick - tick) * tempo / division;
        tick = change.Tick;
        tempo = change.MicrosecondsPerQuarter;
    }
    microseconds += static_cast<double>(lastTick - tick) * tempo / division;
    return static_cast<std::int64_t>(microseconds / 1000.0);
}

} // namespace lumadesk
