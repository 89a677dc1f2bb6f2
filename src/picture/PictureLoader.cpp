#include "picture/PictureLoader.h"

#include "components/picture/PictureError.h"
#include "platform/BackgroundWork.h"
#include "platform/HeapMemory.h"

#include <sys/stat.h>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <new>

namespace lumadesk {

std::optional<TFileStamp> StampOfFile(const std::string& Path)
{
    struct stat st {};
    if (Path.empty() || ::stat(Path.c_str(), &st) != 0)
        return std::nullopt;
    return TFileStamp{static_cast<std::uint64_t>(st.st_size),
                      static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

namespace {

TDecodedPicture DecodeWithFit(const std::string& Path, TOverlappedFit& Fitter)
{
    TDecodedPicture r;
    r.Path = Path;
    r.Stamp = StampOfFile(Path);
    std::optional<TFitResult> fit;
    try {
        if (PictureFormatForPath(Path) == PictureFormat::Jpeg) {
            std::vector<std::uint8_t> bytes;
            try {
                bytes = ReadPictureFile(Path);
            } catch (const std::bad_alloc&) {
                throw EPictureError("There is not enough memory to read \"" + Path + "\".");
            }
            try {
                Bitmap24 pixels = DecodeJpegWithFit(bytes, Fitter);
                bytes = {};
                fit = Fitter.Finish(pixels);
                r.Picture = TPicture::fromBitmap(std::move(pixels), PictureFormat::Jpeg);
            } catch (const std::bad_alloc&) {
                throw EPictureError("There is not enough memory to decode the picture.");
            }
        } else {
            r.Picture.loadFromFile(Path);
            fit = Fitter.Finish(*r.Picture.bitmap(kWhite));
        }
    } catch (const std::exception& e) {
        r.Failed = true;
        r.Error = e.what();
        r.Picture.clear();
        return r;
    }
    if (fit) {
        r.Target = fit->Target;
        r.Plan = fit->Plan;
        r.Fitted = std::move(fit->Fitted);
    }
    return r;
}

} // namespace

TDecodedPicture DecodeAndFit(const std::string& Path, const TFitRequest& Fit)
{
    TOverlappedFit fitter(Fit);
    return DecodeWithFit(Path, fitter);
}

// One decode ahead, shared by the loader and the worker running it. The worker only starts it
// while it is Waiting; a render that needs the picture before then takes the work over itself.
struct TPictureLoader::TAheadJob {
    enum class TState { Waiting, Running, Finished };
    const std::string Path;
    TOverlappedFit Fitter;
    std::mutex Lock;
    std::condition_variable Done;
    TState State = TState::Waiting;
    TDecodedPicture Result;

    TAheadJob(std::string path, std::optional<TFitRequest> fit)
        : Path(std::move(path)), Fitter(std::move(fit))
    {
    }

    void Run()
    {
        {
            std::lock_guard<std::mutex> hold(Lock);
            if (State != TState::Waiting)
                return;
            State = TState::Running;
        }
        TDecodedPicture result = DecodeWithFit(Path, Fitter);
        {
            std::lock_guard<std::mutex> hold(Lock);
            Result = std::move(result);
            State = TState::Finished;
        }
        Done.notify_all();
    }
};

TPictureLoader::TPictureLoader(BackgroundWork* Workers)
    : workers_(Workers)
{
}

TPictureLoader::~TPictureLoader() = default;

void TPictureLoader::Preload(const std::string& Path, std::optional<TFitRequest> Fit)
{
    if (!workers_ || Path.empty()) {
        Drop();
        return;
    }
    if (ahead_ && ahead_->Path == Path)
        return;
    // The picture held so far goes first, so that two never wait ahead at once; what the step
    // before left behind (the picture shown before, its fits) goes back to the system before the
    // next decode asks for as much again.
    ahead_.reset();
    ReturnFreedMemory();
    auto job = std::make_shared<TAheadJob>(Path, std::move(Fit));
    ahead_ = job;
    workers_->Run(nullptr, [job] { job->Run(); }, nullptr);
}

void TPictureLoader::Drop()
{
    ahead_.reset();
}

TDecodedPicture TPictureLoader::Take(const std::string& Path, const TFitRequest& Fit)
{
    std::shared_ptr<TAheadJob> job = std::move(ahead_);
    ahead_.reset();
    if (job && job->Path == Path) {
        std::unique_lock<std::mutex> hold(job->Lock);
        if (job->State == TAheadJob::TState::Waiting) {
            job->State = TAheadJob::TState::Finished; // not started: decoded here instead
        } else {
            // Still decoding without a fit: the fit starts from the rows decoded so far.
            job->Fitter.Request(Fit);
            job->Done.wait(hold, [&] { return job->State == TAheadJob::TState::Finished; });
            if (job->Result.Stamp == StampOfFile(Path)) {
                ++hits_;
                return std::move(job->Result);
            }
        }
    }
    job.reset();
    return DecodeAndFit(Path, Fit);
}

std::string TPictureLoader::AheadPath() const
{
    return ahead_ ? ahead_->Path : std::string();
}

bool TPictureLoader::AheadFinished() const
{
    if (!ahead_)
        return false;
    std::lock_guard<std::mutex> hold(ahead_->Lock);
    return ahead_->State == TAheadJob::TState::Finished;
}

} // namespace lumadesk
