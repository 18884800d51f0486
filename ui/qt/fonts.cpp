/*
 * Builds a font by pixel height, falling back to Arial and then Liberation Sans after the given
 * family.
 */
#include "ui/qt/fonts.h"

#include <QStringList>

namespace ui::qt {

QFont pixel_font(const char* family, int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QString::fromLatin1(family), QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    // A pixel size, not points, so the height does not depend on the screen's density.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace ui::qt
