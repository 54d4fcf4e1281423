/*
 * Runs the Formate Export dialog, which lists every layout in kExportLayouts. Export asks for a
 * text file, turns the chosen name into the final target with ExportTargetName and stops when
 * RefuseProtectedTarget refuses it. It then writes the ticket file through the selected layout.
 * FormShow selects the first layout, so Export always has one to use.
 */
#include "output/U_formateexp.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/output/formatted_export.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/protected_files.h"
#include "platform/qt_text.h"
#include "shared/U_globals.h"

using platform::Named;
using platform::ToQString;
using platform::ToStdString;

TforexpForm* forexpForm = nullptr;

TforexpForm::TforexpForm(QWidget* owner) : TOutputDialog(owner) {
    setObjectName(QStringLiteral("forexpForm"));
    setWindowTitle(QStringLiteral("Formate Export..."));
    resize(300, 220);

    auto* layout = new QVBoxLayout(this);
    LabelTotal = Named(new QLabel(QStringLiteral("Select Lines Formate:"), this), "LabelTotal");
    RzListBox = Named(new QListWidget(this), "RzListBox");
    // Rows follow kExportLayouts' order, so a row number is also the layout's index.
    for (const ExportLayout& item : kExportLayouts) RzListBox->addItem(ToQString(std::string(item.item)));
    layout->addWidget(LabelTotal);
    layout->addWidget(RzListBox, 1);
    auto* buttons = new QHBoxLayout;
    RzBitBtn2 = Named(new QPushButton(QStringLiteral("Export"), this), "RzBitBtn2");
    RzBitBtn3 = Named(new QPushButton(QStringLiteral("Close"), this), "RzBitBtn3");
    buttons->addStretch();
    buttons->addWidget(RzBitBtn2);
    buttons->addWidget(RzBitBtn3);
    layout->addLayout(buttons);

    connect(RzBitBtn2, &QPushButton::clicked, this, &TforexpForm::RzBitBtn2Click);
    connect(RzBitBtn3, &QPushButton::clicked, this, &TforexpForm::RzBitBtn3Click);
}

void TforexpForm::FormShow() {
    RzListBox->setFocus();
    RzListBox->setCurrentRow(0);
}

void TforexpForm::RzBitBtn2Click() {
    const auto chosen = platform::GetSaveFileName(this, QStringLiteral("Save As"), ToQString(g_sAppDir),
                                                  QStringLiteral("Txt File(*.txt)"));
    // A cancelled save dialog exports nothing.
    if (!chosen) return;
    const std::filesystem::path target = ExportTargetName(ToStdString(*chosen));
    if (platform::RefuseProtectedTarget(this, ToQString(target.string()))) return;
    const int row = RzListBox->currentRow();
    // With no current row (-1), the first layout is used.
    const auto index = static_cast<std::size_t>(row >= 0 ? row : 0);
    ExportFormattedTickets(g_sTicketsFile, target, kExportLayouts[index]);
}

void TforexpForm::RzBitBtn3Click() { close(); }
