#include "pngicons.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

#include <initializer_list>

namespace prognova {

namespace {

// An icon of the PNG files pattern names with %1 replaced by each size.
QIcon PngIcon(const QString& pattern, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes) {
        QImageReader reader(pattern.arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

}  // namespace

QIcon ProgramIcon()
{
    // Every window hands each size to the window system when it is created:
    // the larger renderings would cost start-up time for nothing.
    return PngIcon(QStringLiteral(":/icons/prognova-%1.png"), {16, 22, 24, 32, 48, 64});
}

QIcon TPngIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option, const QWidget* widget) const
{
    const bool rightToLeft =
        (option != nullptr ? option->direction : QGuiApplication::layoutDirection()) == Qt::RightToLeft;
    if (standardIcon == SP_ToolBarHorizontalExtensionButton && !rightToLeft) {
        if (!read_) {
            extension_ =
                PngIcon(QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-%1.png"), {8, 16, 32});
            read_ = true;
        }
        if (!extension_.isNull())
            return extension_;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}

int TPngIconStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                             QStyleHintReturn* returnData) const
{
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace prognova
