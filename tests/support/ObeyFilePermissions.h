#pragma once
// While it lives, the calling thread obeys file permissions even when the tests run as root: the
// two capabilities that let root read any folder are off in its effective set, and come back at
// the end. A folder made unreadable with chmod is then unreadable to the window under test, which
// runs on this thread.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace lumadesk {

class ObeyFilePermissions {
public:
    ObeyFilePermissions()
    {
        if (::syscall(SYS_capget, &header_, saved_) != 0)
            return;
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        active_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~ObeyFilePermissions()
    {
        if (active_)
            ::syscall(SYS_capset, &header_, saved_);
    }
    ObeyFilePermissions(const ObeyFilePermissions&) = delete;
    ObeyFilePermissions& operator=(const ObeyFilePermissions&) = delete;

private:
    __user_cap_header_struct header_ {_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved_[2] {};
    bool active_ = false;
};

} // namespace lumadesk
