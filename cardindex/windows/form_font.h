#pragma once

#include <QFont>

namespace cardindex {

// The font of the card index windows: MS Sans Serif, 13 pixels high. Where
// that face is missing, Arial's metrics (Liberation Sans) come closest to its
// widths, so the labels keep to the room they have.
inline QFont formular_schrift(bool fett = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    font.setBold(fett);
    return font;
}

} // namespace cardindex
