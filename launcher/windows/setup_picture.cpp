/*
 * Paints the launcher's 121 by 85 pixel picture onto a white pixmap: a blue gradient box on the
 * left, then a shaded disc with a white hub drawn over it. Each call builds and returns a new
 * pixmap.
 */
#include "launcher/windows/setup_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace setupm1 {

QPixmap setup_bild()
{
    constexpr int breite = 121;
    constexpr int hoehe = 85;
    QPixmap bild(breite, hoehe);
    bild.fill(Qt::white);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);

    QLinearGradient karton(0, 0, breite, hoehe);
    karton.setColorAt(0, QColor(0, 64, 160));
    karton.setColorAt(1, QColor(0, 16, 80));
    maler.setPen(Qt::NoPen);
    maler.setBrush(karton);
    // The box spans x 6 to 76, and the disc centred at x 78 with radius 36 reaches from 42 to 114,
    // so the disc, painted afterwards, covers the right half of the box.
    maler.drawRect(6, 6, 70, 74);

    const QPointF mitte(78, 44);
    QRadialGradient scheibe(mitte, 36);
    scheibe.setColorAt(0.0, QColor(250, 250, 250));
    scheibe.setColorAt(0.6, QColor(190, 200, 215));
    scheibe.setColorAt(1.0, QColor(140, 150, 170));
    maler.setPen(QPen(QColor(90, 90, 110), 1));
    maler.setBrush(scheibe);
    maler.drawEllipse(mitte, 36, 36);
    maler.setBrush(Qt::white);
    maler.drawEllipse(mitte, 7, 7);
    return bild;
}

} // namespace setupm1
