// The settings file reader: any settings.ini gives the defaults overridden by
// what the file holds, never a failure.

#include "fuzz_support.h"

#include "core/config/app_settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace {
QTemporaryDir *folder = nullptr;
}

QV_FUZZ_INIT(folder = new QTemporaryDir();)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("settings.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            qv::fuzz::contractBroken("fuzz", "cannot write the settings file");
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    const qv::AppSettings settings = qv::AppSettings::loadFrom(path);
    (void)qv::fuzz::touch(settings.host + settings.appKey + settings.caFile);
    return 0;
}
