#pragma once
#include "platform/LoginStart.h"

namespace movara::platform {

// The desktop session's autostart entry $XDG_CONFIG_HOME/autostart/movara.desktop, which
// starts the program at programPath with "-STARTUP". Only that one file is ever written
// or removed.
class XdgAutostartEntry final : public LoginStart {
public:
    explicit XdgAutostartEntry(QString programPath);

    static QString entryPath();

    bool isEnabled() const override;
    bool enable() override;
    bool disable() override;
    QString errorString() const override {
        return error_;
    }

private:
    bool fail(const QString& error);

    QString programPath_;
    QString error_;
};

}  // namespace movara::platform
