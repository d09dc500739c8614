#pragma once

#include <QString>

#include <string>
#include <string_view>

// Our strings are UTF-8; Qt's are UTF-16. Conversion happens only here, at the boundary.
inline QString ToQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string FromQString(const QString& text)
{
    return text.toStdString();
}
