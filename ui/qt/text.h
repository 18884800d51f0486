#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ui::qt {

// The model holds Windows-1252 bytes; widgets and the canvas hold QString.
QString from_ansi(std::string_view ansi);
std::string to_ansi(const QString& text); // characters outside the code page become "?"

QString from_utf8(const std::string& utf8);

} // namespace ui::qt
