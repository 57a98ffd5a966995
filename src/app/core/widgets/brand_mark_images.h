#pragma once
// The brand mark's picture for QvBrandMark, as "image://quilvane/brand_mark":
// the packaged PNG (512 × 512) is decoded once per process, on the start-up's
// warm-up thread when there is one, and every size the views ask for is
// scaled from that copy, rather than decoding the whole file again for each
// size on the GUI thread (a noticeable part of the first frame).

#include <QQuickImageProvider>

class QQmlEngine;

namespace qv {

class BrandMarkImages : public QQuickImageProvider {
public:
    BrandMarkImages();

    // Adds the provider to an engine (once per engine).
    static void install(QQmlEngine &engine);
    // Decodes the packaged picture; the first call does the work, a call made
    // meanwhile on another thread waits for it. Safe from any thread.
    static void prepare();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};

} // namespace qv
