#pragma once
#include <QColor>
#include <QString>
#include <string>
#include <string_view>

namespace platform {

// Core keeps text as UTF-8 std::string; the windows speak QString.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline std::string ToStdString(const QString& text) { return text.toUtf8().toStdString(); }

// Colours are kept as BGR integers ($D9FFFF, 17919).
inline QColor BgrToQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
inline int QColorToBgr(const QColor& colour) {
    return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

}  // namespace platform
