#pragma once
#include <QSocketNotifier>
#include <memory>
#include <optional>

#include "platform/InputActivity.h"
#include "platform/linux/IdleNotificationState.h"
#include "platform/linux/WaylandCompositor.h"

struct ext_idle_notification_v1;
struct org_kde_kwin_idle_timeout;

namespace movara::platform {

// Input told by the compositor's idle notification, on a connection of its own. The
// compositor sends events only when the user stops or starts again, and they are read as
// they come (and at each sample), so nothing polls while the user is away.
class WaylandIdleInputActivity final : public InputActivity {
public:
    enum class Protocol { ExtIdleNotify, KdeIdle };

    WaylandIdleInputActivity(const Clock& clock, std::unique_ptr<WaylandCompositor> compositor, Protocol protocol);
    ~WaylandIdleInputActivity() override;
    WaylandIdleInputActivity(const WaylandIdleInputActivity&) = delete;
    WaylandIdleInputActivity& operator=(const WaylandIdleInputActivity&) = delete;

    Sample inputSincePreviousSample() override;

private:
    bool start();
    bool readEvents();
    bool lose();
    void onIdled();
    void onResumed();
    static void OnIdled(void* data, ext_idle_notification_v1*);
    static void OnResumed(void* data, ext_idle_notification_v1*);
    static void OnKdeIdle(void* data, org_kde_kwin_idle_timeout*);
    static void OnKdeResumed(void* data, org_kde_kwin_idle_timeout*);

    const Clock& clock_;
    std::unique_ptr<WaylandCompositor> compositor_;
    Protocol protocol_;
    wl_seat* seat_ = nullptr;
    ext_idle_notifier_v1* extNotifier_ = nullptr;
    ext_idle_notification_v1* extNotification_ = nullptr;
    org_kde_kwin_idle* kdeIdle_ = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout_ = nullptr;
    std::unique_ptr<QSocketNotifier> eventsWaiting_;
    std::optional<IdleNotificationState> state_;
    bool started_ = false;
    bool lost_ = false;            // the compositor went away or broke the connection
    double previousSampleAt_ = 0;  // monotonic seconds
};

}  // namespace movara::platform
