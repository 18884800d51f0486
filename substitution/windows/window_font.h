#pragma once

#include <QFont>

namespace substitution {

// The font of the substitution windows: MS Sans Serif, 13 pixels high, or
// the face with Arial's metrics where that one is missing.
inline QFont fenster_schrift()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(13);
    return font;
}

} // namespace substitution
