#pragma once
#include <functional>
#include <vector>

class QComboBox;
class QLabel;
class QTableView;
class QWidget;
struct TFilters_Structure;

// What the Start Filtering command uses of the main window, handed over by it.
struct FilteringCommandHost {
    QWidget* owner = nullptr;  // owns the messages and the wait dialog
    QComboBox* ComboRight = nullptr;
    std::vector<QTableView*> filterGrids;  // a pending edit in them is posted before the run
    std::vector<TFilters_Structure>* CheckedFilters = nullptr;
    QLabel* LabelPage = nullptr;
    QLabel* LabelTotal = nullptr;
    std::function<void()> RestartTicketPages;
    std::function<void()> DeleteFilteredOutLines;
    std::function<void()> EnableReduction;
};

// Checks the logical condition, builds the filter records from the ticked rows, runs the
// filtering behind the wait dialog, then shows page 1, the report and offers to delete the
// filtered-out tickets.
void StartFiltering(const FilteringCommandHost& host);
