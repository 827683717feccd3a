#pragma once
// A connection of our own to the Wayland compositor, apart from the one Qt's window system
// may hold, and the globals an idle watch needs.
#include <cstdint>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct ext_idle_notifier_v1;
struct org_kde_kwin_idle;

namespace movara::platform {

class WaylandCompositor {
public:
    // Null when no compositor answers at WAYLAND_DISPLAY.
    static std::unique_ptr<WaylandCompositor> Connect();
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    // Each needs a seat to watch.
    bool offersExtIdleNotify() const {
        return seat_ != 0 && extIdleNotifier_ != 0;
    }
    bool offersKdeIdle() const {
        return seat_ != 0 && kdeIdle_ != 0;
    }

    wl_display* display() const {
        return display_;
    }
    // Binds a global that was offered; null otherwise.
    wl_seat* bindSeat() const;
    ext_idle_notifier_v1* bindExtIdleNotifier() const;
    org_kde_kwin_idle* bindKdeIdle() const;

private:
    explicit WaylandCompositor(wl_display* display);
    static void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version);
    static void OnGlobalRemoved(void* data, wl_registry* registry, uint32_t name);

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    uint32_t seat_ = 0;  // global names; 0 = not offered
    uint32_t extIdleNotifier_ = 0;
    uint32_t kdeIdle_ = 0;
};

}  // namespace movara::platform
