#pragma once
#include "platform/HelpViewer.h"

#include <QStringList>

namespace movara::platform {

// Records the files it was asked to open; opens them or fails as the test chose.
class FakeHelpViewer final : public HelpViewer {
public:
    bool open(const QString& path) override {
        opened.append(path);
        return starts;
    }

    bool starts = true;
    QStringList opened;
};

}  // namespace movara::platform
