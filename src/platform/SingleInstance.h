#pragma once
// One program instance per user session, told apart by a lock file: every running instance
// holds a shared lock on it, so an exclusive try succeeds only when no instance runs. The
// kernel drops the lock when the process ends, crashed or not.
#include <memory>
#include <string>

namespace lumadesk {

class SingleInstance {
public:
    // Joins the instances of name, whose lock file lives in folder; tells through
    // OtherWasRunning whether an instance was there already. nullptr (and error set) when the
    // lock cannot be set up.
    static std::unique_ptr<SingleInstance> Join(const std::string& name,
                                                const std::string& folder, std::string& error);
    // The per-user folder for lock files: $XDG_RUNTIME_DIR, else /tmp/lumadesk-<uid>
    // (created private to the user). "" with error set when neither can be used.
    static std::string DefaultFolder(std::string& error);

    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool OtherWasRunning() const { return otherWasRunning_; }
    const std::string& LockPath() const { return path_; }

private:
    SingleInstance(int fd, std::string path, bool otherWasRunning);

    int fd_;
    std::string path_;
    bool otherWasRunning_;
};

} // namespace lumadesk
