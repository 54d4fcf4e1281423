/*
 * Builds the report window of a filtering run and fills it from the FilterReport table each time
 * it is shown. The constructor registers the window in the global filterrepForm and lays out one
 * tab holding a read-only, row-selecting grid. It also wires a context menu whose three actions
 * hand that grid to the export routine with a text, Excel or HTML format code. Each show event
 * calls FormShow, which reopens the shared query, binds its model to the grid and fits the
 * columns. ShowModeless and the free ShowLastFilteringReport1Click bring up an existing window but
 * never create one.
 */
#include "filtering/U_filterrepform.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/colours.h"
#include "platform/components.h"
#include "platform/grid_export.h"
#include "platform/qt_text.h"
#include "shared/U_datamod.h"

using platform::Named;

TfilterrepForm* filterrepForm = nullptr;

namespace {
using platform::kNavy;
using platform::kOrangeRed;
// Format codes passed as the third argument of platform::ExportGridToFile by the three menu
// handlers.
constexpr int kExportText = 1, kExportExcel = 2, kExportHtml = 3;
// Field positions in the FilterReport query as FitColumns uses them: the ordinal and the count are
// fitted to their contents, and the name column stretches.
constexpr int kOrdinalColumn = 0, kNameColumn = 1, kCountColumn = 2;

// The rule between the filters and the totals: equals signs, which fill any width.
bool IsRule(const QString& text) { return !text.isEmpty() && text.count(QLatin1Char('=')) == text.size(); }

// Draws a rule to its cell's edge, never shortened to "=...".
class RuleDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Only rules lose eliding, so a rule of 40 signs in a cell 30 signs wide is drawn cut at
        // the edge instead of ending in an ellipsis; all other text keeps the delegate's default
        // eliding.
        if (IsRule(option->text)) option->textElideMode = Qt::ElideNone;
    }
};

// The width that shows the title and every value of `column` whole.
int NeededWidth(const QTableView* grid, int column) {
    const QAbstractItemModel* model = grid->model();
    // Starts from the header's own size hint so the title always fits, then widens for each cell
    // text in turn.
    int widest = grid->horizontalHeader()->sectionSizeHint(column);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString text = model->index(row, column).data().toString();
        // Rules are skipped because they fill any width; measuring them would let a long rule
        // widen the column.
        if (!IsRule(text)) widest = std::max(widest, platform::CellTextWidth(grid, text));
    }
    return widest;
}
}  // namespace

TfilterrepForm::TfilterrepForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    // Registers this instance so ShowLastFilteringReport1Click and StartFiltering can reach it;
    // the destructor clears the global only while it still points here.
    filterrepForm = this;
    setObjectName(QStringLiteral("filterrepForm"));
    setWindowTitle(QStringLiteral("Filters Report"));
    setFixedSize(369, 382);

    RzPageControl1 = Named(new QTabWidget(this), "RzPageControl1");
    auto* sheet = new QWidget(RzPageControl1);
    DBGridEhFBase = Named(new QTableView(sheet), "DBGridEhFBase");
    DBGridEhFBase->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGridEhFBase->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The delegate is parented to the grid, so it lives exactly as long as the view it draws for.
    DBGridEhFBase->setItemDelegate(new RuleDelegate(DBGridEhFBase));
    // This applies to every column at first; FitColumns later sets fixed widths for two columns
    // and switches the name column to Stretch.
    DBGridEhFBase->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    QPalette grid = DBGridEhFBase->palette();
    grid.setColor(QPalette::Base, platform::BgrToQColor(platform::kGridBackground));
    grid.setColor(QPalette::Text, platform::BgrToQColor(kOrangeRed));
    DBGridEhFBase->setPalette(grid);
    QFont bold = DBGridEhFBase->font();
    bold.setBold(true);
    DBGridEhFBase->setFont(bold);
    QPalette titles = DBGridEhFBase->horizontalHeader()->palette();
    titles.setColor(QPalette::ButtonText, platform::BgrToQColor(kNavy));
    DBGridEhFBase->horizontalHeader()->setPalette(titles);
    auto* sheetLayout = new QVBoxLayout(sheet);
    sheetLayout->setContentsMargins(0, 0, 0, 0);
    sheetLayout->addWidget(DBGridEhFBase);
    RzPageControl1->addTab(sheet, QStringLiteral("Filters Report"));

    editPopupMenu = new QMenu(this);
    editPopupMenu->setObjectName(QStringLiteral("editPopupMenu"));
    // Each action is owned by the menu and wired to a member handler, so the menu order follows
    // the order of the add calls below.
    auto add = [this](const char* name, const char* caption, void (TfilterrepForm::*handler)()) {
        QAction* action = Named(new QAction(QString::fromLatin1(caption), editPopupMenu), name);
        connect(action, &QAction::triggered, this, handler);
        editPopupMenu->addAction(action);
    };
    add("SaveGridToHtmlH1", "Save To Html", &TfilterrepForm::SaveGridToHtmlH1Click);
    add("SaveGridToTxtT1", "Save To Txt", &TfilterrepForm::SaveGridToTxtT1Click);
    add("SaveToExcel1", "Save To Excel", &TfilterrepForm::SaveToExcel1Click);
    DBGridEhFBase->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal gives the position in viewport coordinates, so it is mapped through the viewport
    // to put the popup under the cursor.
    connect(DBGridEhFBase, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { editPopupMenu->popup(DBGridEhFBase->viewport()->mapToGlobal(at)); });

    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Close"), this), "BitBtnCnacel");
    // Keeps Close from becoming the dialog's default button when it takes focus.
    BitBtnCnacel->setAutoDefault(false);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TfilterrepForm::BitBtnCnacelClick);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(RzPageControl1, 1);
    layout->addWidget(BitBtnCnacel, 0, Qt::AlignHCenter);
}

TfilterrepForm::~TfilterrepForm() {
    if (filterrepForm == this) filterrepForm = nullptr;
}

void TfilterrepForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Runs after the base handling, so the table is read again on every show, also when an earlier
    // close() only hid the window.
    FormShow();
}

void TfilterrepForm::FormShow() {
    platform::Dataset& query = DataMod->filterrepQuery;
    // The query is closed before its SQL is replaced and reopened; First() positions it at the
    // first record before the model is bound.
    query.Close();
    query.SetSql(QStringLiteral("select * from FilterReport"));
    query.Open();
    query.First();
    DBGridEhFBase->setModel(query.Model());
    // Column sizing measures the model's rows, so it has to come after setModel.
    FitColumns();
    DBGridEhFBase->setFocus();
}

void TfilterrepForm::FitColumns() {
    // The ordinal and the count are as wide as their titles and figures; the filter names take
    // the room left, so the three fields fit the window whatever the font.
    QHeaderView* header = DBGridEhFBase->horizontalHeader();
    for (int column : {kOrdinalColumn, kCountColumn})
        DBGridEhFBase->setColumnWidth(column, NeededWidth(DBGridEhFBase, column));
    header->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
}

void TfilterrepForm::BitBtnCnacelClick() { close(); }

void TfilterrepForm::SaveGridToHtmlH1Click() { platform::ExportGridToFile(DBGridEhFBase, true, kExportHtml); }
void TfilterrepForm::SaveGridToTxtT1Click() { platform::ExportGridToFile(DBGridEhFBase, true, kExportText); }
void TfilterrepForm::SaveToExcel1Click() { platform::ExportGridToFile(DBGridEhFBase, true, kExportExcel); }

void TfilterrepForm::ShowModeless() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    show();
}

void ShowLastFilteringReport1Click() {
    // Does nothing while no report window exists; this command never creates one.
    if (filterrepForm) filterrepForm->ShowModeless();
}
