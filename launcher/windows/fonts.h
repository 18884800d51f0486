#pragma once

#include <QFont>
#include <QStringList>

namespace setupm1 {

// A font of the launcher's windows by its character height in pixels. Where
// a face is missing, Arial's metrics (Liberation Sans) come closest, so the
// texts keep to the room they have.
inline QFont schrift(const char* familie, int pixel, bool fett = false)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(familie), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixel);
    font.setBold(fett);
    return font;
}

} // namespace setupm1
