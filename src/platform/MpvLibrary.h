#pragma once
// libmpv, opened at its first use rather than linked: the library pulls in some two hundred
// others (codecs, sound servers, GPU back ends) whose loading cost every start of the program
// about 65 ms before main, although most sessions play no music and show no video.
#include <mpv/client.h>
#include <mpv/stream_cb.h>

namespace lumadesk {

struct MpvLibrary {
    decltype(&::mpv_create) create;
    decltype(&::mpv_initialize) initialize;
    decltype(&::mpv_terminate_destroy) terminate_destroy;
    decltype(&::mpv_set_option_string) set_option_string;
    decltype(&::mpv_set_property_async) set_property_async;
    decltype(&::mpv_get_property_async) get_property_async;
    decltype(&::mpv_observe_property) observe_property;
    decltype(&::mpv_command) command;
    decltype(&::mpv_command_async) command_async;
    decltype(&::mpv_command_ret) command_ret;
    decltype(&::mpv_free_node_contents) free_node_contents;
    decltype(&::mpv_wait_event) wait_event;
    decltype(&::mpv_set_wakeup_callback) set_wakeup_callback;
    decltype(&::mpv_hook_add) hook_add;
    decltype(&::mpv_hook_continue) hook_continue;
    decltype(&::mpv_error_string) error_string;
    decltype(&::mpv_stream_cb_add_ro) stream_cb_add_ro;
};

// The library's functions, loaded at the first call (any thread); null when libmpv is not
// installed or lacks one of them, which the callers treat like an mpv_create that failed.
// Properties are set and read only without waiting: a call that waits for mpv's core waits for
// whatever the core waits for, a hung sound output included.
const MpvLibrary* Mpv();

} // namespace lumadesk
