/*
 * Builds the tutorial dialog: ten labels in title/address pairs, then a fixed label with one more
 * clickable address, then an OK button. Each time the dialog is shown, showEvent runs FormShow.
 * FormShow fills the last address from the main window and the pairs from read2.ini in the program
 * folder, or closes the dialog when that file is missing. A click on any address label runs
 * Label5Click, which opens that label's current text as a web link.
 */
#include "app/U_video.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <filesystem>

#include "app/U_main.h"
#include "app/click_label.h"
#include "app/links.h"
#include "core/common/file_util.h"
#include "platform/components.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;

TFormVideo* FormVideo = nullptr;

namespace {
// Object names of the tagged labels, by Tag - 1.
const char* const kTaggedNames[10] = {"Label4", "Label5", "Label2", "Label1",  "Label6",
                                      "Label3", "Label7", "Label8", "Label11", "Label12"};
const char* const kTitleStyle = "color: red; font-weight: bold;";
const char* const kAddressStyle = "color: blue; font-weight: bold; text-decoration: underline;";
}  // namespace

TFormVideo::TFormVideo(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("FormVideo"));
    setWindowTitle(QStringLiteral("Watch Video Tutorial"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(568, 425);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 16, 24, 12);
    // Odd tags are titles and even tags are addresses, so tags 1 and 2 form the first pair; every
    // title after the first gets 10 pixels of space above it.
    for (int tag = 1; tag <= 10; ++tag) {
        const bool address = tag % 2 == 0;
        QLabel* label = nullptr;
        if (address) {
            // The label is looked up in TaggedLabels at click time, not captured here; its slot is
            // filled further down, before the dialog can be clicked.
            auto* link = new ClickLabel(QString(), this, [this, tag] { Label5Click(TaggedLabels[tag - 1]); });
            label = link;
            label->setStyleSheet(QString::fromLatin1(kAddressStyle));
        } else {
            label = new QLabel(this);
            label->setStyleSheet(QString::fromLatin1(kTitleStyle));
            if (tag > 1) layout->addSpacing(10);
        }
        label->setTextFormat(Qt::PlainText);
        TaggedLabels[tag - 1] = Named(label, kTaggedNames[tag - 1]);
        layout->addWidget(label);
    }
    layout->addSpacing(18);
    Label9 = Named(new QLabel(QStringLiteral("Watch more videos please visit the following URL:"), this),
                   "Label9");
    Label9->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    layout->addWidget(Label9);
    Label10 = Named(new ClickLabel(QString(), this, [this] { Label5Click(Label10); }), "Label10");
    Label10->setTextFormat(Qt::PlainText);
    Label10->setStyleSheet(QString::fromLatin1(kAddressStyle));
    layout->addWidget(Label10);
    layout->addStretch();
    auto* buttons = new QHBoxLayout;
    BitBtnOk = Named(new QPushButton(QStringLiteral("OK(&C)"), this), "BitBtnOk");
    connect(BitBtnOk, &QPushButton::clicked, this, &TFormVideo::BitBtnOkClick);
    buttons->addStretch();
    buttons->addWidget(BitBtnOk);
    layout->addLayout(buttons);
}

void TFormVideo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFormVideo::FormShow() {
    // Without a main window the address label stays empty.
    Label10->setText(frmMaim ? ToQString(frmMaim->WatchVideoTutorialurl) : QString());
    const std::string file = g_sAppDir + "read2.ini";
    std::error_code ec;
    // The error_code overload turns a filesystem failure into a missing file instead of an
    // exception.
    if (!std::filesystem::is_regular_file(file, ec)) {
        // Closing from inside the show event would leave the modal loop running.
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    std::vector<QString> entries;
    // Each line gives two entries, title then address: "Intro|addr" gives "Intro" and "addr" to
    // tags 1 and 2. A line without a bar gives an empty title and uses the whole line as the
    // address. Only the first five lines reach a label.
    for (const std::string& line : LoadLines(file)) {
        const auto bar = line.find('|');
        entries.push_back(bar == std::string::npos ? QString() : ToQString(line.substr(0, bar)));
        entries.push_back(ToQString(bar == std::string::npos ? line : line.substr(bar + 1)));
    }
    // Labels without a line in the file stay empty.
    for (std::size_t i = 0; i < TaggedLabels.size(); ++i)
        TaggedLabels[i]->setText(i < entries.size() ? entries[i] : QString());
}

void TFormVideo::Label5Click(QLabel* sender) { OpenWebLink(this, sender->text()); }

void TFormVideo::BitBtnOkClick() { accept(); }
