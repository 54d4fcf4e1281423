// The number panel's commands that write files: Generate and the game switch, the numbers
// files and copy of picks, and the bonus numbers.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "core/common/text_routines.h"
#include "core/generation/bonus_numbers.h"
#include "core/generation/generators.h"
#include "core/generation/numbers_file.h"
#include "core/generation/presets.h"
#include "core/tickets/ticket_file.h"
#include "generation/U_addbonus.h"
#include "generation/U_numberpanel.h"
#include "platform/components.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"
#include "shared/U_globals.h"
#include "shared/U_progressform.h"
#include "shared/generation_globals.h"

using platform::ToQString;
using platform::ToStdString;

namespace {

// File filter shared by the save and open dialogs of numbers files.
const QString kNumbersFilter = QStringLiteral("Numbers file(*.Num)");

// A run above the limit goes ahead only when the user agrees.
bool MayWrite(QWidget* owner, SaturatingCount tickets) {
    // Counts up to and including kTicketsAskLimit go ahead without a question. A planned count of
    // 0 never asks.
    if (tickets <= kTicketsAskLimit) return true;
    // Only a Yes answer lets the run go ahead. Any other answer from the dialog stops it.
    return platform::MessageBox(owner,
                                QStringLiteral("This run can write up to %1 tickets. Continue?")
                                    .arg(ToQString(CountText(tickets))),
                                QStringLiteral("Tip!"), platform::Buttons::YesNo,
                                platform::Icon::Question) == platform::Answer::Yes;
}

PickedLists CurrentPickedLists() {
    // The four global picked lists, in position order 1 to 4.
    return {g_vSelectedNumbers1, g_vSelectedNumbers2, g_vSelectedNumbers3, g_vSelectedNumbers4};
}

SaturatingCount TicketsInFile() {
    try {
        // A ticket file that cannot be counted counts as zero tickets, so it adds nothing to the
        // estimate for the limit question.
        return static_cast<std::uint64_t>(CountTicketLines(g_sTicketsFile));
    } catch (const std::exception&) {
        return 0;  // the run itself reports the file
    }
}

}  // namespace

// ---- Generate and the game switch ----

void TNumberPanel::BitBtnBuildClick() {
    // All four labels are rewritten here, the fourth one even when a Pick 3 game is shown.
    for (int i = 0; i < 4; ++i) PositionLabels[i]->setText(QStringLiteral("Positon %1:").arg(i + 1));
    const int page = GenRzPageControl->currentIndex();
    const int digitCount = IsPick4GameShown() ? 4 : 3;
    if (page == kPositionPage) {
        // Only the positions in play are checked, in order, and the first empty one stops the run.
        // For example, in a Pick 3 game with position 2 empty, the message names position 2 and
        // position 4 is never looked at.
        for (int position = 1; position <= digitCount; ++position) {
            if (!SelectedNumbers(position).empty()) continue;
            platform::MessageBox(this, QStringLiteral("Positon %1 can't empty.").arg(position),
                                 QStringLiteral("Information"));
            return;
        }
    }
    // The SUM page plans 0 tickets, so it never triggers the limit question.
    const SaturatingCount planned =
        page == kPositionPage ? CountPositionProduct(digitCount, g_vSelectedNumbers1, g_vSelectedNumbers2,
                                                     g_vSelectedNumbers3, g_vSelectedNumbers4)
        : page == kWheelPage  ? CountPoolCombinations(digitCount, g_vOneLineNumbers.size())
                              : 0;
    if (!MayWrite(this, planned)) return;

    // This check comes after the limit question, so an empty pool can be asked about before it is
    // rejected. Rejecting it also empties the Tickets table.
    if (page == kWheelPage && g_vOneLineNumbers.empty()) {
        DataMod->EmptyTicketsTable();
        platform::MessageBox(this, QStringLiteral("Generate by One Line can't empty."),
                             QStringLiteral("Information"));
        return;
    }
    int structureClass = sdtRzComboBox->currentIndex();
    // An index outside kStructureAll to kStructureQuadruple, such as -1 when nothing is selected,
    // falls back to kStructureAll.
    if (structureClass < kStructureAll || structureClass > kStructureQuadruple)
        structureClass = kStructureAll;
    // The ticked sums are read on the window thread before the run starts.
    const std::vector<int> sums = page == kSumPage ? CheckedSums() : std::vector<int>{};
    // The page on display is emptied only by the restart after a complete run: a run that fails
    // or is cancelled leaves the file, and so the page and the counters, as they were.
    RunWithProgress(this, [&](const WorkProgress& progress) {
        if (page == kPositionPage) {
            BuildTicketsByPosition(digitCount, g_vSelectedNumbers1, g_vSelectedNumbers2, g_vSelectedNumbers3,
                                   g_vSelectedNumbers4, g_sTicketsFile, structureClass, progress);
        } else if (page == kWheelPage) {
            BuildTicketsFromPool(digitCount, g_vOneLineNumbers, g_sTicketsFile, progress);
        } else {
            // The source file is chosen by the program folder and the digit count.
            BuildTicketsFromSums(SumSourceFile(g_sAppDir, digitCount), sums, g_sTicketsFile, progress);
        }
    });
    emit TicketFileChanged();
    platform::MessageBox(this, QStringLiteral("Total generated: %1 lines!").arg(iz_Count),
                         QStringLiteral("Tip"));
    emit TicketsGenerated();
}

void TNumberPanel::ballsRzComboBoxChange() {
    // Only the labels of the positions in play are rewritten. On a Pick 3 game, the fourth label
    // keeps its text.
    const int labels = IsPick4GameShown() ? 4 : 3;
    for (int i = 0; i < labels; ++i) PositionLabels[i]->setText(QStringLiteral("Position %1:").arg(i + 1));
    ApplyFourthPositionLayout();
    ApplyStructureClassLayout();
    ApplySumBoxesLayout();
    ShowSelectedNumbersInfo();
}

void TNumberPanel::GenRzPageControlChange() {
    BitBtnBuild->setText(QStringLiteral("Generate Tickets >>"));
    // The structure combo is only visible on the Position page, which is the only page whose run
    // reads structureClass.
    sdtRzComboBox->setVisible(GenRzPageControl->currentIndex() == kPositionPage);
}

// ---- numbers files and copy of picks ----

void TNumberPanel::SaveSelectedNumbers1Click() {
    const auto name =
        platform::GetSaveFileName(this, QStringLiteral("Save As"), ToQString(g_sAppDir), kNumbersFilter);
    // A cancelled dialog writes nothing.
    if (!name) return;
    SaveNumbersFile(NumbersFileName(ToStdString(*name)), CurrentPickedLists());
}

void TNumberPanel::LoadSelectedNumbers1Click() {
    const auto name =
        platform::GetOpenFileName(this, QStringLiteral("Open"), ToQString(g_sAppDir), kNumbersFilter);
    if (!name) return;
    // Read first: a file that cannot be read changes nothing.
    const auto numbers = LoadNumbersFile(ToStdString(*name));
    // Clicking every Clear button clears all four positions first. This is needed because
    // MarkPicks only marks digits and never unmarks them.
    for (QPushButton* clear : ClearButtons) clear->click();
    for (int position = 1; position <= 4; ++position)
        MarkPicks(position, PicksByMarking(numbers[position - 1]));
    ShowSelectedNumbersInfo();
}

void TNumberPanel::CopySelected2Click() {
    // The text is built from the four picked lists and g_iMatch.
    QApplication::clipboard()->setText(ToQString(SelectedNumbersText(CurrentPickedLists(), g_iMatch)));
}

// ---- bonus numbers ----

void TNumberPanel::AddBonusNumber1Click() {
    std::vector<int> numbers;
    int count = 0;
    BonusMode mode = BonusMode::Random;
    {
        // The form lives only inside this block. The chosen values are copied out before it
        // closes, and Cancel returns without writing anything.
        platform::OwnedWindow<TbounsForm> form(bounsForm, this);
        IniFile ini(g_sLotteryDir + "Current_Set.ini");
        form->LoadSettings(ini);
        form.ShowModal();
        if (!form->OkClicked) return;
        numbers = form->Numbers();
        count = form->Count();
        mode = form->Mode();
    }
    // The estimate starts from the tickets already in the file, combined with the bonus numbers,
    // the count and the mode.
    if (!MayWrite(this, CountBonusTickets(TicketsInFile(), numbers.size(), count, mode))) return;
    RunWithProgress(this, [&](const WorkProgress& progress) {
        // Bonus numbers are drawn from the panel's own generator, random_.
        AddBonusNumbers(g_sTicketsFile, numbers, count, mode, random_, progress);
    });
    // The restart empties table Tickets itself: emptying it here too cost a second write of the
    // database for nothing.
    emit TicketFileChanged();
}
