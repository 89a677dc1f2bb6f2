#include "platform/MpvLibrary.h"

#include <initializer_list>

#include <dlfcn.h>

namespace lumadesk {

namespace {

template <typename F>
bool Resolve(void* handle, const char* name, F& function)
{
    function = reinterpret_cast<F>(dlsym(handle, name));
    return function != nullptr;
}

const MpvLibrary* Load()
{
    void* handle = nullptr;
    for (const char* name : {"libmpv.so.2", "libmpv.so.1", "libmpv.so"})
        if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr)
            break;
    if (!handle)
        return nullptr;
    static MpvLibrary library;
    MpvLibrary& l = library;
    const bool all = Resolve(handle, "mpv_create", l.create) && Resolve(handle, "mpv_initialize", l.initialize)
                     && Resolve(handle, "mpv_terminate_destroy", l.terminate_destroy)
                     && Resolve(handle, "mpv_set_option_string", l.set_option_string)
                     && Resolve(handle, "mpv_set_property_async", l.set_property_async)
                     && Resolve(handle, "mpv_get_property_async", l.get_property_async)
                     && Resolve(handle, "mpv_observe_property", l.observe_property)
                     && Resolve(handle, "mpv_command", l.command) && Resolve(handle, "mpv_command_async", l.command_async)
                     && Resolve(handle, "mpv_command_ret", l.command_ret)
                     && Resolve(handle, "mpv_free_node_contents", l.free_node_contents)
                     && Resolve(handle, "mpv_wait_event", l.wait_event)
                     && Resolve(handle, "mpv_set_wakeup_callback", l.set_wakeup_callback)
                     && Resolve(handle, "mpv_hook_add", l.hook_add)
                     && Resolve(handle, "mpv_hook_continue", l.hook_continue)
                     && Resolve(handle, "mpv_error_string", l.error_string)
                     && Resolve(handle, "mpv_stream_cb_add_ro", l.stream_cb_add_ro);
    // The library stays loaded for the rest of the run: its threads may outlive any one player.
    return all ? &library : nullptr;
}

} // namespace

const MpvLibrary* Mpv()
{
    static const MpvLibrary* const library = Load();
    return library;
}

} // namespace lumadesk
