/*
 * Shows how the values of a filter condition spread over a chosen range of past drawings, and
 * proposes a default value for that condition. OpenFilterAssistant creates the dialog, fills its
 * position check boxes and inputs, shows it modally and returns what HandBack gives. The first
 * show reads the drawing history and selects the opening range. From then on, a change of either
 * range list runs fromComboBoxChange, which resets the drawings grid and passes through
 * seposCheckListChange into RefreshAssistant. RefreshAssistant computes the values and fills
 * either the bar or the line chart a page at a time, the frequency grid and the proposal.
 */
#include "assistant/U_assistantfilter.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QButtonGroup>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QVBoxLayout>
#include <QValueAxis>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>

#include "core/assistant/drawing_range.h"
#include "core/common/exception.h"
#include "core/drawings/drawing_file.h"
#include "platform/application.h"
#include "platform/chart_axes.h"
#include "platform/components.h"
#include "platform/desktop_links.h"
#include "platform/dialogs.h"
#include "platform/owned_window.h"
#include "platform/qt_text.h"
#include "platform/run_guarded.h"
#include "shared/U_globals.h"
#include "shared/current_history.h"

using platform::Named;
using platform::SetHint;
using platform::ToQString;

// Handed to platform::OwnedWindow in OpenFilterAssistant as the slot for the form it creates.
TassistantfilterForm* assistantfilterForm = nullptr;

namespace {

// Each chart shows at most this many points at a time; Pre and Next step through pages of this
// size, and Pages::Count divides by it.
constexpr int kPointsPerPage = 50;
const QColor kPointColour = platform::BgrToQColor(255);
// Kept as a colour name so it can be put straight into the style sheets below.
const QString kPaleYellow = platform::BgrToQColor(platform::kGridBackground).name();

// Pans the chart sideways with the mouse wheel; a horizontal rubber band zooms.
class AssistantChartView : public QChartView {
public:
    explicit AssistantChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent) {
        setRubberBand(QChartView::HorizontalRubberBand);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    // The vertical wheel delta is turned into a sideways scroll: one notch (angleDelta 120)
    // scrolls by -30 pixels; the event is accepted so the view does not scroll as well.
    void wheelEvent(QWheelEvent* event) override {
        chart()->scroll(-event->angleDelta().y() / 4.0, 0);
        event->accept();
    }
};

QChart* NewChart() {
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::GridAxisAnimations);
    chart->setTitle(QString());
    return chart;
}

// A fixed width of 60 gives every tool bar button the same width whatever its caption.
QToolButton* ToolButton(QWidget* parent, const QString& caption, const char* name) {
    auto* button = Named(new QToolButton(parent), name);
    button->setText(caption);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFixedWidth(60);
    return button;
}

// The labels of points first to last, every `step`-th one showing its key. A category axis
// keeps one category per text: a repeated key gets trailing blanks, and a point without its key
// a run of zero-width spaces of its own, which draws nothing.
QStringList AxisLabels(const std::vector<std::string>& labels, std::size_t first, std::size_t last,
                       std::size_t step = 1) {
    // Example with step 3 from first: point 0 shows its key, points 1 and 2 get one and two
    // zero-width spaces, and point 3 shows its key again. The run lengths differ for each point,
    // so no two blank labels collide. A key seen twice, "7", becomes "7 " the second time.
    QStringList texts;
    for (std::size_t i = first; i < last; ++i) {
        if ((i - first) % step != 0) {
            texts << QString(static_cast<qsizetype>(i - first), QChar(0x200B));
            continue;
        }
        QString text = ToQString(labels[i]);
        while (texts.contains(text)) text += QLatin1Char(' ');
        texts << text;
    }
    return texts;
}

// How many points apart the labelled ones stand so that upright keys, a line high each with
// half a line between, do not overlap on `width` pixels.
std::size_t LabelStep(std::size_t points, qreal width, const QFont& font) {
    // Example: 50 points and a font 14 pixels high give a pitch of 21; on a plot 500 wide, 50 × 21
    // / 500 = 2.1 rounds up to a step of 3, so every third point is labelled.
    const QFontMetrics metrics(font);
    const qreal pitch = metrics.height() * 1.5;
    if (width <= 0 || points == 0) return 1;  // not laid out yet: labelled again once it is
    return std::max<std::size_t>(
        1, static_cast<std::size_t>(std::ceil(static_cast<qreal>(points) * pitch / width)));
}

// Whole-number ticks, at most ten steps. The tick count is fixed for a given range: an axis
// whose ticks follow the range (dynamic ticks) gains ticks while its range animates, which the
// chart's axis animation does not survive.
void SetHeightRange(QValueAxis* axis, const std::vector<int>& heights, std::size_t first, std::size_t last) {
    // first >= last happens on an empty page, for instance when no values were computed.
    if (first >= last) {
        platform::SetWholeNumberRange(axis, 0, 0);  // an empty chart reads 0 and 1
        return;
    }
    // Only the heights of the page on display set the range, so each page is scaled on its own.
    const auto [low, high] = std::minmax_element(heights.begin() + static_cast<std::ptrdiff_t>(first),
                                                 heights.begin() + static_cast<std::ptrdiff_t>(last));
    platform::SetWholeNumberRange(axis, *low, *high);
}

}  // namespace

// The drawings of the range, held in memory: a range of thousands of drawings is shown at once.
class DrawingRangeModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The history must outlive the model's use of it.
    void Reset(const DrawingRecords& history, DrawingRange range) {
        // A full reset makes attached views ask again for the row count and every cell.
        beginResetModel();
        history_ = &history;
        range_ = range;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        // No history yet gives zero rows, so the grid stays empty before the first Reset.
        return parent.isValid() || !history_ ? 0 : static_cast<int>(range_.count);
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid()) return {};
        // Row r shows drawing range_.first + r: with the range starting at drawing 300, row 0 is
        // drawing 300.
        const std::size_t drawing = range_.first + static_cast<std::size_t>(index.row());
        return ToQString(index.column() == 0 ? history_->Key(drawing) : history_->NumbersText(drawing));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
        return section == 0 ? QStringLiteral("Drawing_Date") : QStringLiteral("Numbers");
    }

private:
    const DrawingRecords* history_ = nullptr;
    DrawingRange range_;
};

// Example: match 5 and bonus 2 give captions "1" to "7", with 1 to 5 checked and 6 and 7
// unchecked.
std::vector<AssistantPosition> MainPositionItems(int match, int bonus) {
    std::vector<AssistantPosition> items;
    for (int n = 1; n <= match + bonus; ++n) items.push_back({std::to_string(n), n <= match});
    return items;
}

std::optional<std::string> OpenFilterAssistant(QWidget* owner, const AssistantRequest& request) {
    // When the history cannot be read, no dialog is made and nothing is handed back.
    if (!CurrentHistoryReads(owner)) return std::nullopt;
    platform::OwnedWindow<TassistantfilterForm> form(assistantfilterForm, owner);
    // Place kinds use no position list, so it is hidden and emptied; other kinds get one check box
    // for each requested position.
    const int kind = AssistantKindOfCondition(request.conditionTag);
    if (IsAssistantPlaceKind(kind))
        form->HidePositions();
    else
        for (const AssistantPosition& position : request.positions) form->AddPosition(position);
    // Set before ShowModal, because the first show reads them through RefreshAssistant.
    form->ConditionTag = kind;
    form->EditorInputs = request.editor;
    form->setWindowTitle(form->windowTitle() + ToQString(request.captionSuffix));
    form.ShowModal();
    // Read after the modal loop has ended, from the fields that the closing button set.
    return form->HandBack();
}

int TassistantfilterForm::Pages::Count() const {
    // Rounds up: 120 heights give (120 + 49) / 50 = 3 pages, and no heights give 0.
    return static_cast<int>((heights.size() + kPointsPerPage - 1) / kPointsPerPage);
}

TassistantfilterForm::TassistantfilterForm(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("assistantfilterForm"));
    setWindowTitle(QStringLiteral("Filters Assistant"));
    resize(720, 496);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(BuildToolbar());
    layout->addWidget(BuildRangePanel());

    auto* middle = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    // Owned by the form; it points at history_, a member of the same form, so the history outlives
    // it.
    drawingsModel_ = new DrawingRangeModel(this);
    DBGridEhdrawings = Named(new QTableView(this), "DBGridEhdrawings");
    DBGridEhdrawings->setModel(drawingsModel_);
    frequencyModel_ = new QStandardItemModel(0, 3, this);
    DBGridEhFBase = Named(new QTableView(this), "DBGridEhFBase");
    DBGridEhFBase->setModel(frequencyModel_);
    // The frequency grid keeps 181 pixels under the drawings grid, which takes the rest of the
    // height.
    DBGridEhFBase->setFixedHeight(181);
    for (QTableView* grid : {DBGridEhdrawings, DBGridEhFBase}) {
        grid->setFixedWidth(233);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->hide();
        grid->verticalHeader()->setDefaultSectionSize(18);
        left->addWidget(grid);
    }
    middle->addLayout(left);
    BuildCharts();
    auto* charts = new QVBoxLayout;
    charts->addWidget(Chart);
    charts->addWidget(Chart2);
    middle->addLayout(charts, 1);
    layout->addLayout(middle, 1);
    layout->addWidget(BuildBottomPanel());
    // Gives the frequency grid its titles before the first show.
    ShowFrequencyRows({}, QStringLiteral("Num_Value"));
}

TassistantfilterForm::~TassistantfilterForm() = default;

QWidget* TassistantfilterForm::BuildToolbar() {
    auto* bar = Named(new QWidget(this), "RzToolbar1");
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    BtnSave = ToolButton(bar, QStringLiteral("Save"), "BtnSave");
    BtnPrint = ToolButton(bar, QStringLiteral("Print"), "BtnPrint");
    BtnLeft = ToolButton(bar, QStringLiteral("Pre"), "BtnLeft");
    BtnRight = ToolButton(bar, QStringLiteral("Next"), "BtnRight");
    RzToolButtonBar = ToolButton(bar, QStringLiteral("Bar"), "RzToolButtonBar");
    RzToolButtonLine = ToolButton(bar, QStringLiteral("Line"), "RzToolButtonLine");
    BtnHelp = ToolButton(bar, QStringLiteral("Help"), "BtnHelp");
    BtnCancel = ToolButton(bar, QStringLiteral("Close"), "BtnCancel");
    SetHint(RzToolButtonBar, QStringLiteral("Bar Chart"));
    SetHint(RzToolButtonLine, QStringLiteral("Line Chart"));
    // Exclusive, so exactly one of Bar and Line is checked; Bar starts checked, so the bar chart
    // shows first.
    chartGroup_ = new QButtonGroup(this);
    chartGroup_->setExclusive(true);
    for (QToolButton* button : {RzToolButtonBar, RzToolButtonLine}) {
        button->setCheckable(true);
        chartGroup_->addButton(button);
    }
    RzToolButtonBar->setChecked(true);
    for (QToolButton* button :
         {BtnSave, BtnPrint, BtnLeft, BtnRight, RzToolButtonBar, RzToolButtonLine, BtnHelp, BtnCancel})
        row->addWidget(button);
    row->addStretch();
    connect(BtnSave, &QToolButton::clicked, this, &TassistantfilterForm::BtnSaveClick);
    connect(BtnPrint, &QToolButton::clicked, this, &TassistantfilterForm::BtnPrintClick);
    connect(BtnLeft, &QToolButton::clicked, this, &TassistantfilterForm::BtnLeftClick);
    connect(BtnRight, &QToolButton::clicked, this, &TassistantfilterForm::BtnRightClick);
    connect(RzToolButtonBar, &QToolButton::clicked, this, &TassistantfilterForm::RzToolButtonBarClick);
    connect(RzToolButtonLine, &QToolButton::clicked, this, &TassistantfilterForm::RzToolButtonLineClick);
    connect(BtnHelp, &QToolButton::clicked, this, &TassistantfilterForm::BtnHelpClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TassistantfilterForm::BtnCancelClick);
    return bar;
}

QWidget* TassistantfilterForm::BuildRangePanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    fromComboBox = Named(new QComboBox(panel), "fromComboBox");
    toComboBox = Named(new QComboBox(panel), "toComboBox");
    // Both range lists show the same key list, which FormShow later replaces through drawingKeys_.
    drawingKeys_ = platform::ShareTextList(this, {fromComboBox, toComboBox}, platform::WidestDrawingKey());
    for (QComboBox* list : {fromComboBox, toComboBox}) {
        list->setMaxVisibleItems(20);
        list->setStyleSheet(QStringLiteral("QComboBox { background: %1; color: navy; }").arg(kPaleYellow));
        // Both lists run the same handler, which reads both current indexes, so a change to either
        // one recomputes the range.
        connect(list, &QComboBox::currentIndexChanged, this, &TassistantfilterForm::fromComboBoxChange);
    }
    Label = Named(new QLabel(panel), "Label");
    Label->setMinimumWidth(130);
    Label3 = Named(new QLabel(QStringLiteral("Contain Positions:"), panel), "Label3");
    seposCheckList = Named(new QListWidget(panel), "seposCheckList");
    seposCheckList->setFlow(QListView::LeftToRight);
    seposCheckList->setFrameShape(QFrame::NoFrame);  // a row of check boxes, as wide as they are
    seposCheckList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    seposCheckList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FitPositionList();
    // Checking items in AddPosition before the first show also emits itemChanged; shown_ is still
    // false then, so no refresh runs on the empty history.
    connect(seposCheckList, &QListWidget::itemChanged, this, [this] {
        if (shown_) seposCheckListChange();  // the opener's items are no change
    });
    row->addWidget(new QLabel(QStringLiteral("From:"), panel));
    row->addWidget(fromComboBox);
    row->addWidget(new QLabel(QStringLiteral("To:"), panel));
    row->addWidget(toComboBox);
    row->addWidget(Label);
    row->addWidget(Label3);
    row->addWidget(seposCheckList);
    row->addStretch();
    return panel;
}

QWidget* TassistantfilterForm::BuildBottomPanel() {
    auto* panel = new QWidget(this);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    LabelDefault = Named(new QLabel(QStringLiteral("Default Condition Value:"), panel), "LabelDefault");
    EditDefaultValue = Named(new QLineEdit(panel), "EditDefaultValue");
    // Read-only: the proposal is shown here and handed back from here by BitBtnOkDefaultClick.
    EditDefaultValue->setReadOnly(true);
    EditDefaultValue->setFrame(false);
    EditDefaultValue->setStyleSheet(QStringLiteral("background: %1;").arg(kPaleYellow));
    BitBtnOkDefault = Named(new QPushButton(QStringLiteral("Default Value (&S)"), panel), "BitBtnOkDefault");
    BitBtnCnacel = Named(new QPushButton(QStringLiteral("Closel(&C)"), panel), "BitBtnCnacel");
    SetHint(BitBtnCnacel, QStringLiteral("Close"));
    row->addWidget(LabelDefault);
    row->addWidget(EditDefaultValue, 1);
    row->addWidget(BitBtnOkDefault);
    row->addWidget(BitBtnCnacel);
    connect(BitBtnOkDefault, &QPushButton::clicked, this, &TassistantfilterForm::BitBtnOkDefaultClick);
    connect(BitBtnCnacel, &QPushButton::clicked, this, &TassistantfilterForm::BitBtnCnacelClick);
    return panel;
}

void TassistantfilterForm::BuildCharts() {
    QChart* bars = NewChart();
    Series31 = new QBarSeries(bars);
    Series31->setObjectName(QStringLiteral("Series31"));
    barSet_ = new QBarSet(QString());
    barSet_->setColor(kPointColour);
    Series31->append(barSet_);
    bars->addSeries(Series31);
    barAxisX_ = new QBarCategoryAxis(bars);
    barAxisY_ = new QValueAxis(bars);
    barAxisY_->setLabelFormat(QStringLiteral("%d"));
    // Keys are drawn upright and in full; AxisLabels blanks some of them on the line chart so they
    // do not overlap.
    barAxisX_->setLabelsAngle(-90);
    barAxisX_->setTruncateLabels(false);
    bars->addAxis(barAxisX_, Qt::AlignBottom);
    bars->addAxis(barAxisY_, Qt::AlignLeft);
    Series31->attachAxis(barAxisX_);
    Series31->attachAxis(barAxisY_);
    Chart = Named(new AssistantChartView(bars, this), "Chart");

    QChart* line = NewChart();
    BarSeries1 = new QLineSeries(line);
    BarSeries1->setObjectName(QStringLiteral("BarSeries1"));
    BarSeries1->setColor(kPointColour);
    BarSeries1->setPointLabelsVisible(true);
    BarSeries1->setPointLabelsFormat(QStringLiteral("@yPoint"));
    BarSeries1->setPointLabelsClipping(false);
    // A 7-pixel square of the point colour serves as the marker of every point of the line.
    QImage pointer(7, 7, QImage::Format_ARGB32);
    pointer.fill(kPointColour);
    BarSeries1->setMarkerSize(7);
    BarSeries1->setLightMarker(pointer);
    line->addSeries(BarSeries1);
    lineAxisX_ = new QBarCategoryAxis(line);
    lineAxisY_ = new QValueAxis(line);
    lineAxisY_->setLabelFormat(QStringLiteral("%d"));
    lineAxisX_->setLabelsAngle(-90);
    lineAxisX_->setTruncateLabels(false);
    line->addAxis(lineAxisX_, Qt::AlignBottom);
    line->addAxis(lineAxisY_, Qt::AlignLeft);
    BarSeries1->attachAxis(lineAxisX_);
    BarSeries1->attachAxis(lineAxisY_);
    Chart2 = Named(new AssistantChartView(line, this), "Chart2");
    Chart2->hide();
    // The room for keys changes with the window and the value axis.
    connect(line, &QChart::plotAreaChanged, this, [this] {
        if (LineLabelStep() != lineLabelStep_) LabelLinePage();
    });
    // The hovered signal gives the position in chart values, which ShowHoveredPoint maps back to a
    // point.
    connect(BarSeries1, &QLineSeries::hovered, this, &TassistantfilterForm::ShowHoveredPoint);
}

void TassistantfilterForm::AddPosition(const AssistantPosition& position) {
    auto* item = new QListWidgetItem(ToQString(position.caption), seposCheckList);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(position.checked ? Qt::Checked : Qt::Unchecked);
    FitPositionList();
}

void TassistantfilterForm::FitPositionList() {
    // One row of cells as wide as the widest item: no scroll bar covers their boxes.
    seposCheckList->ensurePolished();
    // Cells are at least 20 pixels high even while the list is empty.
    QSize cell(0, 20);
    for (int i = 0; i < seposCheckList->count(); ++i)
        cell = cell.expandedTo(seposCheckList->sizeHintForIndex(seposCheckList->model()->index(i, 0)));
    seposCheckList->setGridSize(cell);
    const int frame = 2 * seposCheckList->frameWidth();
    // Example: 7 items 34 pixels wide with a 1-pixel frame give 7 × 34 + 2 = 240 pixels; an empty
    // list still keeps room for one cell.
    seposCheckList->setFixedSize(std::max(1, seposCheckList->count()) * cell.width() + frame,
                                 cell.height() + frame);
}

void TassistantfilterForm::HidePositions() {
    Label3->hide();
    seposCheckList->hide();
    // Emptied as well as hidden, so seposCheckListChange finds no items and positions_ stays
    // empty.
    seposCheckList->clear();
}

std::optional<std::string> TassistantfilterForm::HandBack() const {
    // Nothing is handed back after BitBtnCnacel, or when no proposal was computed; the tool bar's
    // Close keeps accepted_ true and hands back the last proposal.
    if (!accepted_ || proposal_.empty()) return std::nullopt;
    return proposal_;
}

void TassistantfilterForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Later shows, for example after a minimise, keep the range and charts as they are.
    if (shown_) return;
    shown_ = true;
    FormShow();
}

void TassistantfilterForm::FormShow() {
    // Cleared first, so a failed read leaves an empty history and the dialog still opens.
    history_ = {};
    platform::RunGuarded(this, [this] {
        if (auto history = ReadCurrentHistory())
            history_ = std::move(*history);
        else
            platform::MessageBox(this, ToQString("Cannot find file:  " + g_sDrawingsFile),
                                 QStringLiteral("Error"));
    });
    // The opening range depends only on the number of drawings read.
    const RangeChoice opening = OpeningRange(static_cast<int>(history_.size()));
    {
        // Blocked so that filling the list and setting both indexes do not each run
        // fromComboBoxChange; the single call below does that once.
        const QSignalBlocker fromBlocker(fromComboBox), toBlocker(toComboBox);
        drawingKeys_->setStringList(DrawingKeyList(history_));
        fromComboBox->setCurrentIndex(opening.fromIndex);
        toComboBox->setCurrentIndex(opening.toIndex);
    }
    fromComboBoxChange();
}

void TassistantfilterForm::fromComboBoxChange() {
    // RangeOfDrawings turns the two list indexes into the first drawing and the count.
    range_ = RangeOfDrawings(static_cast<int>(history_.size()), fromComboBox->currentIndex(),
                             toComboBox->currentIndex());
    drawingsModel_->Reset(history_, range_);
    Label->setText(QStringLiteral("Total: %1 Drawings").arg(range_.count));
    // The position choice is read again here, and that leads into RefreshAssistant, so a range
    // change redraws everything.
    seposCheckListChange();
}

void TassistantfilterForm::seposCheckListChange() {
    positions_.clear();
    for (int i = 0; i < seposCheckList->count(); ++i) {
        const QListWidgetItem* item = seposCheckList->item(i);
        bool isNumber = false;
        const int position = item->text().toInt(&isNumber);
        // A checked caption that is not a number is left out of the positions.
        if (item->checkState() == Qt::Checked && isNumber) positions_.push_back(position);
    }
    RefreshAssistant();
}

void TassistantfilterForm::RzToolButtonBarClick() { RefreshAssistant(); }
void TassistantfilterForm::RzToolButtonLineClick() { RefreshAssistant(); }

void TassistantfilterForm::RefreshAssistant() {
    // The checked button decides both which chart is shown and which of bars_ and line_ is
    // refilled.
    const bool bar = RzToolButtonBar->isChecked();
    Chart->setHidden(!bar);
    Chart2->setHidden(bar);
    // Cleared first, so an empty result or an exception leaves no proposal.
    proposal_.clear();
    try {
        const AssistantInputs inputs{.kind = ConditionTag,
                                     .positions = positions_,
                                     .match = g_iMatch,
                                     .from = g_iFrom,
                                     .editor = EditorInputs};
        const AssistantValues chart = ComputeHistoryAssistantValues(inputs, history_, range_);
        // A computed caption replaces the window title, including any suffix given by the opener.
        if (chart.caption) setWindowTitle(ToQString(*chart.caption));
        if (chart.values.empty()) {
            // The message of an empty result becomes the title of both charts.
            ClearCharts(ToQString(chart.message));
            ShowFrequencyRows({}, ToQString(chart.name));
        } else {
            const ValueDistribution distribution =
                DistributeValues(chart.values, bar ? DistributionChart::Bar : DistributionChart::Line);
            const QString title = ToQString(chart.name + " (" + chart.positionText + ")");
            if (bar) {
                // A new result always starts on its first page.
                bars_ = {distribution.distinct, distribution.frequencies, 0};
                Chart->chart()->setTitle(title);
                ShowBarPage();
            } else {
                // The line chart has one point per value, labelled with that value's key.
                line_ = {chart.keys, LineHeights(chart.values), 0};
                Chart2->chart()->setTitle(title);
                ShowLinePage();
            }
            ShowFrequencyRows(distribution.rows, ToQString(chart.name));
            proposal_ = distribution.proposal.value_or("");
        }
    } catch (const Exception&) {
        // Both charts and the grid are emptied before the message, so no old result stays on
        // display beside it.
        ClearCharts(QString());
        ShowFrequencyRows({}, QStringLiteral("Num_Value"));
        platform::ShowCurrentException(this);
    }
    // Set again after each refresh, because the model reset can change the column widths.
    DBGridEhdrawings->setColumnWidth(1, 120);
    EditDefaultValue->setText(ToQString(proposal_));
}

void TassistantfilterForm::ClearCharts(const QString& title) {
    bars_ = {};
    line_ = {};
    Chart->chart()->setTitle(title);
    Chart2->chart()->setTitle(title);
    ShowBarPage();
    ShowLinePage();
}

void TassistantfilterForm::ShowBarPage() {
    // The old points and categories go first; otherwise the new page would be appended to them.
    barSet_->remove(0, barSet_->count());
    barAxisX_->clear();
    const std::size_t first = static_cast<std::size_t>(bars_.page) * kPointsPerPage;
    const std::size_t last = std::min(bars_.heights.size(), first + kPointsPerPage);
    SetHeightRange(barAxisY_, bars_.heights, first, last);
    // The value axis is set even for an empty page, so it still shows a range.
    if (first >= last) return;
    QList<qreal> heights;
    for (std::size_t i = first; i < last; ++i) heights << bars_.heights[i];
    barSet_->append(heights);
    barAxisX_->append(AxisLabels(bars_.labels, first, last));
}

// Example: page 1 of 73 heights gives bounds 50 and 73.
std::pair<std::size_t, std::size_t> TassistantfilterForm::LinePageBounds() const {
    const std::size_t first = static_cast<std::size_t>(line_.page) * kPointsPerPage;
    return {first, std::min(line_.heights.size(), first + kPointsPerPage)};
}

void TassistantfilterForm::ShowLinePage() {
    const auto [first, last] = LinePageBounds();
    QList<QPointF> points;
    for (std::size_t i = first; i < last; ++i)
        points << QPointF(static_cast<qreal>(i - first), line_.heights[i]);
    BarSeries1->replace(points);
    // The value axis is set after the labels; if that changes the plot width, the plotAreaChanged
    // handler labels the page again.
    LabelLinePage();
    SetHeightRange(lineAxisY_, line_.heights, first, last);
}

std::size_t TassistantfilterForm::LineLabelStep() const {
    const auto [first, last] = LinePageBounds();
    return LabelStep(last > first ? last - first : 0, Chart2->chart()->plotArea().width(),
                     lineAxisX_->labelsFont());
}

void TassistantfilterForm::LabelLinePage() {
    // Only the points on display are labelled: a long range stays as quick as a short one.
    const auto [first, last] = LinePageBounds();
    // Stored so that the plotAreaChanged handler can tell whether a new width needs other labels.
    lineLabelStep_ = LineLabelStep();
    lineAxisX_->clear();
    if (first < last) lineAxisX_->append(AxisLabels(line_.labels, first, last, lineLabelStep_));
}

void TassistantfilterForm::ShowHoveredPoint(const QPointF& where, bool entered) {
    const auto [first, last] = LinePageBounds();
    // Leaving a point, or hovering an empty page, hides the tip.
    if (!entered || first >= last) {
        QToolTip::hideText();
        return;
    }
    // The x value is an index within the page: on bounds 50 to 73, x = 4.6 rounds to 5 and gives
    // point 55, and x values off the ends are clamped to 0 or 22.
    const std::size_t nearest = first + static_cast<std::size_t>(std::clamp<qreal>(
                                            std::round(where.x()), 0, static_cast<qreal>(last - first - 1)));
    QToolTip::showText(
        QCursor::pos(),
        ToQString(line_.labels[nearest]) + QStringLiteral(": ") + QString::number(line_.heights[nearest]),
        Chart2);
}

void TassistantfilterForm::ShowFrequencyRows(const std::vector<FrequencyRow>& rows,
                                             const QString& firstTitle) {
    // Old rows go first; setting the header labels keeps the three columns.
    frequencyModel_->setRowCount(0);
    frequencyModel_->setHorizontalHeaderLabels(
        {firstTitle, QStringLiteral("Frequency"), QStringLiteral("Share")});
    for (const FrequencyRow& row : rows) {
        frequencyModel_->appendRow({new QStandardItem(ToQString(row.value)),
                                    new QStandardItem(ToQString(row.count)),
                                    new QStandardItem(ToQString(row.share))});
    }
    // Every title and label whole; the grid scrolls to what passes its edge.
    const int designWidths[] = {82, 64, 68};
    // Each column is at least as wide as its layout width and as its widest cell.
    for (int column = 0; column < 3; ++column)
        platform::SetColumnWidthAtLeast(
            DBGridEhFBase, column,
            std::max(designWidths[column], platform::WidestCellWidth(DBGridEhFBase, column)));
}

// When the bar chart is hidden, the line chart is the one on display, so its page and page count
// are given.
int TassistantfilterForm::ChartPage() const { return Chart->isHidden() ? line_.page : bars_.page; }
int TassistantfilterForm::ChartPageCount() const { return Chart->isHidden() ? line_.Count() : bars_.Count(); }

void TassistantfilterForm::BtnLeftClick() {
    // Each chart moves back only when it is past its first page, so the two charts page
    // independently and neither goes below page 0.
    if (bars_.page > 0) {
        --bars_.page;
        ShowBarPage();
    }
    if (line_.page > 0) {
        --line_.page;
        ShowLinePage();
    }
}

void TassistantfilterForm::BtnRightClick() {
    // Moves forward only while a further page exists: with 3 pages, page 2 is the last.
    if (bars_.page + 1 < bars_.Count()) {
        ++bars_.page;
        ShowBarPage();
    }
    if (line_.page + 1 < line_.Count()) {
        ++line_.page;
        ShowLinePage();
    }
}

QChartView* TassistantfilterForm::VisibleChart() const { return Chart->isHidden() ? Chart2 : Chart; }

void TassistantfilterForm::BtnSaveClick() {
    const std::optional<QString> chosen = platform::GetSaveFileName(
        this, QStringLiteral("Save Picture"), QString(), QStringLiteral("Bitmap file (*.Bmp)"));
    if (!chosen) return;
    QString fileName = *chosen;
    // A chosen name without this exact ending gets it added.
    if (!fileName.endsWith(QStringLiteral(".Bmp"))) fileName += QStringLiteral(".Bmp");
    if (QFileInfo::exists(fileName) &&
        platform::MessageBox(this, QStringLiteral("File exists replace it? "), QStringLiteral("Replace?"),
                             platform::Buttons::YesNo, platform::Icon::Warning) != platform::Answer::Yes)
        return;
    // Only the chart on display is saved.
    QChartView* view = VisibleChart();
    QImage picture(view->size(), QImage::Format_RGB32);
    // Filled white first because the image has no alpha channel and the view may not paint every
    // pixel.
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        view->render(&painter, QRectF(picture.rect()), view->rect());
    }
    // Written beside the target and renamed over it, so a failed write keeps the old picture.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !picture.save(&file, "BMP") || !file.commit())
        platform::MessageBox(this, QStringLiteral("Cannot write the file ") + fileName,
                             QStringLiteral("Error"));
}

void TassistantfilterForm::PrintChart(QPagedPaintDevice& device) {
    QPainter painter(&device);
    const int w = device.width();
    const int h = device.height();
    // Draws into the middle of the page: on 1000 × 1500, the chart fills (200, 500) to (800,
    // 1200).
    const QRect target(QPoint(w / 5, h / 3), QPoint(w - w / 5, h - h / 5));
    QChartView* view = VisibleChart();
    view->render(&painter, QRectF(target), view->rect());
}

void TassistantfilterForm::BtnPrintClick() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The wait cursor is restored on every way out, including the return when there is no printer.
    struct RestoreCursor {
        ~RestoreCursor() { QApplication::restoreOverrideCursor(); }
    } restoreCursor;
    QPrinter printer(QPrinter::HighResolution);
    // A printer that is not valid means none can be used, so nothing is printed.
    if (!printer.isValid()) {
        platform::MessageBox(this, QStringLiteral("No printer is installed."), QStringLiteral("Print"));
        return;
    }
    PrintChart(printer);
}

void TassistantfilterForm::BtnHelpClick() {
    // The manual is looked for in the program folder and opened as a local file.
    const QString manual = ToQString(g_sAppDir + "Manual.Chm");
    if (!QFileInfo::exists(manual)) {
        platform::MessageBox(this,
                             QStringLiteral("The help file ") + manual + QStringLiteral(" was not found."),
                             QStringLiteral("Help"));
        return;
    }
    platform::OpenUrl(this, QUrl::fromLocalFile(manual));
}

void TassistantfilterForm::BtnCancelClick() {
    // Counted as accepted, so HandBack returns the current proposal even though the dialog is
    // rejected.
    accepted_ = true;
    reject();
}

void TassistantfilterForm::BitBtnOkDefaultClick() {
    // The text comes from the read-only edit, which RefreshAssistant last filled from proposal_.
    proposal_ = platform::ToStdString(EditDefaultValue->text());
    accepted_ = true;
    accept();
}

void TassistantfilterForm::BitBtnCnacelClick() {
    // Not accepted, so HandBack returns nothing whatever was computed.
    accepted_ = false;
    reject();
}
