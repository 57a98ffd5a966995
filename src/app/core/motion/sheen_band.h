#pragma once
// The sheen's light: a soft white band, diagonal from the top left to the
// bottom right, that sweeps across a panel with rounded corners in the first
// part of each period of its loop.
//
// The band's gradient is the same at every step; only its place changes. So
// it is painted once, and each step shows another part of that one picture
// (pieces cut from it, 1:1, no scaling), instead of painting a panel-sized
// gradient again on every step. The panel's rounded corners are kept by
// cutting the band into the panel's straight parts, taken as they are, and
// its four corner squares, which are masked by the corner's arc at each step.
//
//   SheenBand {
//       anchors.fill: parent
//       progress: loop.running ? loop.progress : 0
//       bandOpacity: 0.13
//       radius: 18
//   }

#include <QImage>
#include <QList>
#include <QQuickItem>
#include <QRect>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

namespace qv::motion {

// The geometry and pictures of the band, apart from the scene graph (tests
// draw the pieces with a painter and compare them with the band painted whole).
class SheenBandPicture {
public:
    struct Piece {
        QRectF target; // in the panel, logical pixels
        QRect source; // in the picture: band() for a straight piece, corner(...) for a corner
        int corner = -1; // -1 for a straight piece; 0..3: top left, top right, bottom left, bottom right
        int slot = 0; // the same for a piece at every step: 0..2 straight, 3..6 the corners
    };

    // Changing any of these paints the band again when it is next needed.
    void setGeometry(QSizeF panel, qreal radius, qreal devicePixelRatio);
    void setOpacity(double opacity);

    // The band at centre 0's place, painted on first use: white, transparent
    // at both edges and at `opacity` in the middle. Device pixels.
    const QImage &band();
    // Where the band picture's left edge lies in the panel when the band's
    // centre is at `centre` (−1.6 .. 1.6, the panel running from −1 to 1),
    // in device pixels: a whole number, so the pieces are plain copies.
    int leftEdge(double centre) const;
    // What to draw for the band at `centre`: its straight pieces, then the
    // corner squares it crosses.
    QList<Piece> pieces(double centre) const;
    // The band's part in corner square `corner` (see Piece), masked by the
    // corner's arc, for the band at `centre`.
    QImage corner(int corner, double centre);

    qreal devicePixelRatio() const { return m_dpr; }

private:
    // The corner squares' device-pixel rectangles in the panel.
    QRect cornerRect(int corner) const;
    // The band picture's width in device pixels.
    int bandWidth() const;
    const QImage &arcMask();

    QSizeF m_panel;
    qreal m_radius = 0;
    qreal m_dpr = 1;
    double m_opacity = 0.13;
    // The band picture covers, across the band's rows, the offsets from the
    // gradient's start (at the top row) that can ever show, in logical pixels.
    double m_from = 0;
    double m_to = 0;
    QImage m_band;
    QImage m_arc; // a disc of the corners' radius: its quarters mask the corners
};

class SheenBand : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // The loop's progress, 0 to 1: the band crosses in the first 22 %, eased
    // in and out, and is away for the rest (and at 0, so a stopped loop shows
    // none).
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    // The band's strength in its middle.
    Q_PROPERTY(double bandOpacity READ bandOpacity WRITE setBandOpacity NOTIFY bandOpacityChanged)
    // The panel's corner radius (clamped to half the shorter side).
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    // Whether the band is on the panel now.
    Q_PROPERTY(bool sweeping READ sweeping NOTIFY sweepingChanged)

public:
    explicit SheenBand(QQuickItem *parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double bandOpacity() const { return m_opacity; }
    void setBandOpacity(double opacity);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool sweeping() const { return m_sweeping; }

signals:
    void progressChanged();
    void bandOpacityChanged();
    void radiusChanged();
    void sweepingChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Asks for a frame only when what shows changes: the band came or went,
    // or moved by at least a device pixel.
    void follow();
    qreal dpr() const;

    double m_progress = 0;
    double m_opacity = 0.13;
    qreal m_radius = 0;
    bool m_sweeping = false;
    double m_centre = 0;
    int m_shownEdge = 0;
    bool m_pictureChanged = true;
    SheenBandPicture m_picture;
};

} // namespace qv::motion
