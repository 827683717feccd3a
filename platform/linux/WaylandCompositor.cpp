/*
 * Opens a Wayland connection and lists the registry's globals once through OnGlobal. It keeps the
 * names of the first seat and of each idle-notification global, so that they can be bound later on
 * demand.
 */
#include "platform/linux/WaylandCompositor.h"

#include <wayland-client.h>

#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace movara::platform {

std::unique_ptr<WaylandCompositor> WaylandCompositor::Connect() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    // Made before the round trip so that the registry listener is in place for it. If the round
    // trip fails, the unique_ptr's destructor disconnects.
    std::unique_ptr<WaylandCompositor> compositor(new WaylandCompositor(display));
    // One round trip brings every global the compositor offers.
    if (wl_display_roundtrip(display) < 0)
        return nullptr;
    return compositor;
}

WaylandCompositor::WaylandCompositor(wl_display* display) : display_(display) {
    // Static, because libwayland keeps the listener's pointer for the registry's lifetime.
    static const wl_registry_listener listener = {.global = &OnGlobal, .global_remove = &OnGlobalRemoved};
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &listener, this);
}

WaylandCompositor::~WaylandCompositor() {
    if (registry_)
        wl_registry_destroy(registry_);
    // The registry proxy is destroyed before the display it belongs to.
    wl_display_disconnect(display_);
}

// Only the global's name is kept; the offered version is ignored, and every bind asks for version
// 1.
void WaylandCompositor::OnGlobal(void* data, wl_registry*, uint32_t name, const char* interface, uint32_t) {
    auto* compositor = static_cast<WaylandCompositor*>(data);
    // A desktop has one seat; should there be more, the first is watched.
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && compositor->seat_ == 0)
        compositor->seat_ = name;
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        compositor->extIdleNotifier_ = name;
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        compositor->kdeIdle_ = name;
}

void WaylandCompositor::OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

wl_seat* WaylandCompositor::bindSeat() const {
    // Each call makes a new proxy that the caller must destroy, as WaylandIdleInputActivity does
    // in its destructor.
    return seat_ ? static_cast<wl_seat*>(wl_registry_bind(registry_, seat_, &wl_seat_interface, 1)) : nullptr;
}

ext_idle_notifier_v1* WaylandCompositor::bindExtIdleNotifier() const {
    return extIdleNotifier_ ? static_cast<ext_idle_notifier_v1*>(
                                  wl_registry_bind(registry_, extIdleNotifier_, &ext_idle_notifier_v1_interface, 1))
                            : nullptr;
}

org_kde_kwin_idle* WaylandCompositor::bindKdeIdle() const {
    return kdeIdle_
               ? static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry_, kdeIdle_, &org_kde_kwin_idle_interface, 1))
               : nullptr;
}

}  // namespace movara::platform
