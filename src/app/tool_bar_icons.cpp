/*
 * Sets the main tool bar's icon size to the style's small icon size. Each listed button, found by
 * object name, then takes that size, the bar's button style and an icon. The icon is the theme's
 * icon of the listed name, or the style's standard pixmap when the theme has none.
 */
#include "app/tool_bar_icons.h"

#include <QIcon>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {

// One row of the table: which button, which theme icon, and the style pixmap used in its place.
struct ToolBarIcon {
    const char* button;     // the button's object name
    const char* themeName;  // a standard freedesktop.org icon name
    QStyle::StandardPixmap fallback;
};

// Buttons in this table that the bar does not hold are skipped, because findChild then returns
// null; buttons not in the table keep their own icons.
constexpr ToolBarIcon kIcons[] = {
    {"BtnNew", "applications-internet", QStyle::SP_DriveNetIcon},
    {"BtnJumptoLine", "accessories-text-editor", QStyle::SP_FileDialogDetailedView},
    {"BttPrediction", "applications-science", QStyle::SP_FileDialogInfoView},
    {"BtnInsertImage", "x-office-spreadsheet", QStyle::SP_FileDialogListView},
    {"BtnOpen", "document-open", QStyle::SP_DialogOpenButton},
    {"BtnSave", "document-save-as", QStyle::SP_DialogSaveButton},
    {"BtnOK", "emblem-default", QStyle::SP_DialogApplyButton},
    {"BtnVideo", "video-x-generic", QStyle::SP_MediaPlay},
    {"BtnPrint", "document-print", QStyle::SP_FileDialogContentsView},
    {"onlineToolButton", "help-browser", QStyle::SP_DialogHelpButton},
    {"BtnInternet", "go-home", QStyle::SP_DirHomeIcon},
    {"RzToolButton3", "help-contents", QStyle::SP_MessageBoxQuestion},
    {"RzToolButton1", "emblem-favorite", QStyle::SP_DialogYesButton},
    {"RzToolButton2", "user-bookmarks", QStyle::SP_DirLinkIcon},
    {"BtnExit", "application-exit", QStyle::SP_DialogCloseButton},
};

}  // namespace

void ApplyToolBarIcons(QToolBar* bar) {
    // Small icons keep the bar as high as its captions.
    const int small = bar->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, bar);
    bar->setIconSize(QSize(small, small));
    for (const ToolBarIcon& icon : kIcons)
        if (auto* button = bar->findChild<QToolButton*>(QLatin1String(icon.button))) {
            // A button added as a widget does not take the tool bar's look by itself.
            button->setToolButtonStyle(bar->toolButtonStyle());
            // Read after setIconSize above, so every listed button gets the small size.
            button->setIconSize(bar->iconSize());
            button->setIcon(
                QIcon::fromTheme(QLatin1String(icon.themeName), bar->style()->standardIcon(icon.fallback)));
        }
}
