/*
 * Answers, per sample, whether the user gave input since the previous sample, from the idle and
 * resume events the compositor sends on this object's own connection. The first sample binds the
 * seat and the chosen protocol's notifier and asks to be told after one second without input. It
 * also starts a QSocketNotifier that reads events as they arrive, and each event hands the
 * monotonic time to IdleNotificationState. Each later sample first drains the socket, then asks
 * that state whether input fell between the previous sample and now. Once the connection fails,
 * lost_ stays set and every sample answers CannotTell.
 */
#include "platform/linux/WaylandIdleInputActivity.h"

#include <poll.h>
#include <wayland-client.h>

#include <cerrno>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace movara::platform {

namespace {

// Short beside the 5-second samples, so that "not idle" at a sample means input since the
// previous one; long enough that steady typing sends no events.
constexpr uint32_t kIdleTimeoutMs = 1000;

}  // namespace

WaylandIdleInputActivity::WaylandIdleInputActivity(const Clock& clock, std::unique_ptr<WaylandCompositor> compositor,
                                                   Protocol protocol)
    : clock_(clock), compositor_(std::move(compositor)), protocol_(protocol) {}

WaylandIdleInputActivity::~WaylandIdleInputActivity() {
    // The notifier goes first, so no read runs while the proxies are destroyed. The final flush
    // sends the destroy requests before the compositor member closes the connection.
    eventsWaiting_.reset();
    if (extNotification_)
        ext_idle_notification_v1_destroy(extNotification_);
    if (extNotifier_)
        ext_idle_notifier_v1_destroy(extNotifier_);
    if (kdeTimeout_)
        org_kde_kwin_idle_timeout_release(kdeTimeout_);
    if (kdeIdle_)
        org_kde_kwin_idle_destroy(kdeIdle_);
    if (seat_)
        wl_seat_destroy(seat_);
    wl_display_flush(compositor_->display());
}

void WaylandIdleInputActivity::OnIdled(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdleInputActivity*>(data)->onIdled();
}

void WaylandIdleInputActivity::OnResumed(void* data, ext_idle_notification_v1*) {
    static_cast<WaylandIdleInputActivity*>(data)->onResumed();
}

void WaylandIdleInputActivity::OnKdeIdle(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdleInputActivity*>(data)->onIdled();
}

void WaylandIdleInputActivity::OnKdeResumed(void* data, org_kde_kwin_idle_timeout*) {
    static_cast<WaylandIdleInputActivity*>(data)->onResumed();
}

void WaylandIdleInputActivity::onIdled() {
    state_->idled(clock_.monotonicSeconds());
}

void WaylandIdleInputActivity::onResumed() {
    state_->resumed(clock_.monotonicSeconds());
}

bool WaylandIdleInputActivity::start() {
    static const ext_idle_notification_v1_listener extListener = {.idled = &OnIdled, .resumed = &OnResumed};
    static const org_kde_kwin_idle_timeout_listener kdeListener = {.idle = &OnKdeIdle, .resumed = &OnKdeResumed};
    seat_ = compositor_->bindSeat();
    if (!seat_)
        return false;
    if (protocol_ == Protocol::ExtIdleNotify) {
        extNotifier_ = compositor_->bindExtIdleNotifier();
        if (!extNotifier_)
            return false;
        extNotification_ = ext_idle_notifier_v1_get_idle_notification(extNotifier_, kIdleTimeoutMs, seat_);
        ext_idle_notification_v1_add_listener(extNotification_, &extListener, this);
    } else {
        kdeIdle_ = compositor_->bindKdeIdle();
        if (!kdeIdle_)
            return false;
        kdeTimeout_ = org_kde_kwin_idle_get_idle_timeout(kdeIdle_, seat_, kIdleTimeoutMs);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout_, &kdeListener, this);
    }
    // Made before the first flush and dispatch, so it exists before any idled or resumed callback
    // can reach it; the 1000 ms timeout goes in as 1.0 seconds.
    state_.emplace(kIdleTimeoutMs / 1000.0, clock_.monotonicSeconds());
    if (wl_display_flush(compositor_->display()) < 0)
        return false;
    eventsWaiting_ =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(compositor_->display()), QSocketNotifier::Read);
    QObject::connect(eventsWaiting_.get(), &QSocketNotifier::activated, eventsWaiting_.get(), [this] {
        // A failed connection may leave the socket reporting readable; disabling the notifier
        // stops it from firing again.
        if (!readEvents())
            eventsWaiting_->setEnabled(false);
    });
    return true;
}

bool WaylandIdleInputActivity::lose() {
    // Returns false so that each failing path can end with return lose().
    lost_ = true;
    return false;
}

// Reads and handles what the compositor has sent, without waiting for more.
bool WaylandIdleInputActivity::readEvents() {
    if (lost_)
        return false;
    wl_display* display = compositor_->display();
    // prepare_read refuses while events are still queued, so those are dispatched first.
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0)
            return lose();
    }
    // EAGAIN only means the send buffer is full, and the rest goes with a later flush. A prepared
    // read must be cancelled on every path that does not read.
    if (wl_display_flush(display) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display);
        return lose();
    }
    pollfd waiting{wl_display_get_fd(display), POLLIN, 0};
    // A zero timeout, so a sample never waits for the compositor.
    if (::poll(&waiting, 1, 0) > 0) {
        if (wl_display_read_events(display) < 0)
            return lose();
    } else {
        wl_display_cancel_read(display);
    }
    if (wl_display_dispatch_pending(display) < 0)
        return lose();
    return true;
}

InputActivity::Sample WaylandIdleInputActivity::inputSincePreviousSample() {
    if (!started_) {
        started_ = true;
        // A failed start marks the connection lost, so this sample and every later one answer
        // CannotTell without touching state_.
        lost_ = !start();
        if (lost_)
            return Sample::CannotTell;
        previousSampleAt_ = clock_.monotonicSeconds();
        // The first sample only sets the starting point.
        return Sample::NoInput;
    }
    // An event still in the socket belongs to the time before this sample.
    if (!readEvents())
        return Sample::CannotTell;
    const double now = clock_.monotonicSeconds();
    const bool input = state_->inputBetween(previousSampleAt_, now);
    previousSampleAt_ = now;
    return input ? Sample::Input : Sample::NoInput;
}

}  // namespace movara::platform
