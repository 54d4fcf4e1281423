#pragma once
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/components.h"

// The frame of the small fixed dialogs: one tab "RzPageControl1" holding the page, and a row of
// buttons under it, pushed to the right.
struct DialogFrame {
    QTabWidget* tabs = nullptr;
    QWidget* page = nullptr;
    QHBoxLayout* buttons = nullptr;

    QPushButton* AddButton(const char* objectName, const QString& caption) {
        auto* button = platform::Named(new QPushButton(caption, tabs->parentWidget()), objectName);
        buttons->addWidget(button);
        return button;
    }
};

inline DialogFrame BuildDialogFrame(QDialog* dialog, const char* objectName, const QString& title,
                                    const QString& tabCaption, QSize size) {
    dialog->setObjectName(QString::fromLatin1(objectName));
    dialog->setWindowTitle(title);
    dialog->resize(size);
    auto* outer = new QVBoxLayout(dialog);
    DialogFrame frame;
    frame.tabs = platform::Named(new QTabWidget(dialog), "RzPageControl1");
    frame.page = new QWidget(frame.tabs);
    frame.tabs->addTab(frame.page, tabCaption);
    outer->addWidget(frame.tabs, 1);
    frame.buttons = new QHBoxLayout;
    frame.buttons->addStretch();
    outer->addLayout(frame.buttons);
    return frame;
}
