#include "common/TrackerReader.h"

namespace movara {

TrackerReader::TrackerReader(const QString& path) : file_(path), device_(&file_) {
    file_.open(QIODevice::ReadOnly);
}

TrackerReader::TrackerReader(QIODevice& device) : device_(&device) {}

bool TrackerReader::next(TrackerRecord& record) {
    if (!device_->isOpen())
        return false;
    TrackerRecordBytes bytes;
    qint64 filled = 0;
    while (filled < static_cast<qint64>(bytes.size())) {
        const qint64 got = device_->read(bytes.data() + filled, static_cast<qint64>(bytes.size()) - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    if (filled < static_cast<qint64>(bytes.size())) {
        trailingBytes_ = filled;
        return false;
    }
    record = DecodeTrackerRecord(bytes);
    return true;
}

}  // namespace movara
