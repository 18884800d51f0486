/*
 * Converts between Windows-1252 bytes and QString one character at a time through the rtl code
 * page tables; from_utf8 decodes UTF-8 directly.
 */
#include "ui/qt/text.h"

#include "rtl/ansi.h"

#include <QList>

namespace ui::qt {

QString from_ansi(std::string_view ansi)
{
    QString result;
    result.reserve(static_cast<qsizetype>(ansi.size()));
    for (const char c : ansi)
        result.append(QChar(static_cast<char16_t>(rtl::ansi_to_unicode(static_cast<unsigned char>(c)))));
    return result;
}

std::string to_ansi(const QString& text)
{
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (const char32_t cp : text.toUcs4())
        result += rtl::unicode_to_ansi(cp);
    return result;
}

QString from_utf8(const std::string& utf8) { return QString::fromStdString(utf8); }

} // namespace ui::qt
