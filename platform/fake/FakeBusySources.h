/*
 * Each fake returns a field the test sets. The full-screen fake also counts how often it was
 * asked, and the program fake keeps the last list it was asked about.
 */
#pragma once
// Test doubles of what keeps the user busy: each says what the test set.
#include "platform/DoNotDisturb.h"
#include "platform/FullscreenWindow.h"
#include "platform/RunningPrograms.h"

namespace movara::platform {

class FakeFullscreenWindow final : public FullscreenWindow {
public:
    bool activeWindowFullscreen() override {
        ++asked;
        return fullscreen;
    }

    bool fullscreen = false;
    int asked = 0;
};

class FakeRunningPrograms final : public RunningPrograms {
public:
    bool anyRunning(const QStringList& names) override {
        askedFor = names;
        // Blank names never match, and letter case is ignored against the running list.
        for (const QString& name : names)
            if (!name.isEmpty() && running.contains(name, Qt::CaseInsensitive))
                return true;
        return false;
    }

    QStringList running;
    QStringList askedFor;
};

class FakeDoNotDisturb final : public DoNotDisturb {
public:
    bool on() override {
        return doNotDisturb;
    }

    bool doNotDisturb = false;
};

}  // namespace movara::platform
