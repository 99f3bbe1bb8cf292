// The Qt back end's report-view lists, for the layer's CListCtrl.

#include "ListView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyleOptionSlider>
#include <algorithm>
#include <iterator>
#include <limits>

#include "BackEnd.h"
#include "ListCopyText.h"
#include "QtBridge.h"

namespace {

// Between a row's text and its cell: as much room as the platform's item views leave.
constexpr int kRowPadding = 4;

QString ToQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), std::ssize(text));
}

std::u16string ToText(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

QStringList ToRow(const backend::ListCells& cells) {
    QStringList row;
    row.reserve(std::ssize(cells));
    for (const std::u16string& cell : cells) row.append(ToQString(cell));
    return row;
}

// A cell a row does not hold is blank.
QStringView CellText(const QStringList& row, int column) {
    return column < row.size() ? QStringView(row[column]) : QStringView();
}

QStringView CellText(const backend::ListCells& row, int column) {
    if (column >= std::ssize(row)) return {};
    const std::u16string& cell = row[static_cast<std::size_t>(column)];
    return QStringView(cell.data(), std::ssize(cell));
}

ListView* ListOf(NativeWindow* list) {
    return qobject_cast<ListView*>(ToWidget(list));
}

}  // namespace

int ListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(headings_.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
    // The tooltip shows a cell's whole text where its column cuts it.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    return Cell(index.row(), index.column());
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return headings_.value(section);
}

QString ListModel::Cell(int row, int column) const {
    return row >= 0 && row < rows_.size() ? rows_[row].value(column) : QString();
}

void ListModel::InsertColumn(int index, const QString& heading) {
    beginInsertColumns({}, index, index);
    headings_.insert(index, heading);
    for (QStringList& row : rows_) {
        if (index <= row.size()) row.insert(index, QString());
    }
    endInsertColumns();
}

void ListModel::RemoveColumn(int index) {
    beginRemoveColumns({}, index, index);
    headings_.removeAt(index);
    for (QStringList& row : rows_) {
        if (index < row.size()) row.removeAt(index);
    }
    endRemoveColumns();
}

void ListModel::SetHeading(int index, const QString& heading) {
    headings_[index] = heading;
    emit headerDataChanged(Qt::Horizontal, index, index);
}

void ListModel::AppendRows(std::span<const backend::ListCells> rows, int keptRows) {
    if (rows.empty()) return;
    const qsizetype kept = keptRows > 0 ? keptRows : std::numeric_limits<int>::max();
    // Of more rows than are kept, only the last ever show.
    if (std::ssize(rows) > kept) rows = rows.last(static_cast<std::size_t>(kept));
    // The rows that go are let go before the new ones are made, whose texts then take their
    // place in memory: a list kept full by a repeat would otherwise spread over ever more of it.
    const qsizetype surplus = rows_.size() + std::ssize(rows) - kept;
    if (surplus > 0) {
        beginRemoveRows({}, 0, static_cast<int>(surplus) - 1);
        rows_.remove(0, surplus);
        endRemoveRows();
    }
    const int first = static_cast<int>(rows_.size());
    beginInsertRows({}, first, first + static_cast<int>(std::ssize(rows)) - 1);
    for (const backend::ListCells& cells : rows) rows_.append(ToRow(cells));
    endInsertRows();
}

void ListModel::SetRows(std::span<const backend::ListCells> rows) {
    // A row whose cells stay is left as it is, so that only the cells that change are laid out and
    // painted again: a read repeated mostly shows the same values.
    const qsizetype count = std::ssize(rows);
    const qsizetype kept = std::min(rows_.size(), count);
    if (rows_.size() > kept) {
        beginRemoveRows({}, static_cast<int>(kept), static_cast<int>(rows_.size()) - 1);
        rows_.resize(kept);
        endRemoveRows();
    }
    // Cell by cell: Qt's area for a range of cells takes in a pixel of the row below it and of
    // the column after it, which it then paints again too.
    for (qsizetype row = 0; row < kept; ++row) {
        const backend::ListCells& cells = rows[static_cast<std::size_t>(row)];
        QStringList& shown = rows_[row];
        const int columns = static_cast<int>(std::max<qsizetype>(shown.size(), std::ssize(cells)));
        if (shown.size() < std::ssize(cells)) shown.resize(std::ssize(cells));
        for (int column = 0; column < columns; ++column) {
            if (CellText(shown, column) == CellText(cells, column)) continue;
            shown[column] = CellText(cells, column).toString();
            const QModelIndex cell = index(static_cast<int>(row), column);
            emit dataChanged(cell, cell);
        }
        shown.resize(std::ssize(cells));
    }
    if (count > kept) {
        beginInsertRows({}, static_cast<int>(kept), static_cast<int>(count) - 1);
        for (const backend::ListCells& cells : rows.subspan(static_cast<std::size_t>(kept))) {
            rows_.append(ToRow(cells));
        }
        endInsertRows();
    }
}

bool ListModel::SetCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rows_.size() || column < 0 || column >= headings_.size()) return false;
    QStringList& cells = rows_[row];
    while (cells.size() <= column) cells.append(QString());
    cells[column] = text;
    emit dataChanged(index(row, column), index(row, column), {Qt::DisplayRole});
    return true;
}

ListScrollBar::Look ListScrollBar::CurrentLook() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        value() == minimum(), value() == maximum()};
}

void ListScrollBar::sliderChange(SliderChange change) {
    if (change != SliderRangeChange && change != SliderValueChange) {
        QScrollBar::sliderChange(change);
        return;
    }
    // A row added and the newest then shown change the range and the position one after the
    // other, the slider often ending where it began: it is looked at once both have changed, the
    // check coming before the paints, which Qt makes after every other event.
    if (lookPending_) return;
    lookPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            lookPending_ = false;
            if (painted_ != CurrentLook()) update();
        },
        Qt::QueuedConnection);
}

void ListScrollBar::paintEvent(QPaintEvent* event) {
    painted_ = CurrentLook();
    QScrollBar::paintEvent(event);
}

ListView::ListView(QWidget* parent) : QTableView(parent), model_(this), delegate_(this) {
    setModel(&model_);
    setItemDelegate(&delegate_);
    // The view's own connections to the bars it is given, as to those it made.
    auto* vertical = new ListScrollBar(Qt::Vertical, this);
    auto* horizontal = new ListScrollBar(Qt::Horizontal, this);
    setVerticalScrollBar(vertical);
    setHorizontalScrollBar(horizontal);
    connect(vertical, &QScrollBar::actionTriggered, this, &ListView::verticalScrollbarAction);
    connect(vertical, &QScrollBar::valueChanged, this, &ListView::verticalScrollbarValueChanged);
    connect(horizontal, &QScrollBar::actionTriggered, this, &ListView::horizontalScrollbarAction);
    connect(horizontal, &QScrollBar::valueChanged, this,
            &ListView::horizontalScrollbarValueChanged);
    setSelectionBehavior(SelectRows);
    setSelectionMode(ExtendedSelection);
    setShowGrid(false);
    setWordWrap(false);
    setTabKeyNavigation(false);  // Tab leaves the list for the dialog's next control
    setEditTriggers(NoEditTriggers);
    verticalHeader()->hide();
    // Rows of one height, which the view then lays out without measuring each.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
    horizontalHeader()->setHighlightSections(false);
    // A heading stands over its cells' start, as the columns' texts do.
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(true);
    // Qt lays the whole view out again and paints every row in view when the rows' count
    // changes, though a row added at the end or a read's rows shortened changes a row or two.
    disconnect(verticalHeader(), &QHeaderView::sectionCountChanged, this, nullptr);
    connect(&model_, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int) { RowsMovedFrom(first); });
    connect(&model_, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int) { RowsMovedFrom(first); });
}

void ListView::RowsMovedFrom(int row) {
    const int offset = verticalHeader()->offset();
    updateGeometries();
    // Where the rows in view moved to keep the last one at the bottom, they move as they are.
    if (const int shift = offset - verticalHeader()->offset(); shift != 0) {
        viewport()->scroll(0, shift);
    }
    const int rows = model_.rowCount();
    const int top = row < rows ? rowViewportPosition(row)
                    : rows > 0 ? rowViewportPosition(rows - 1) + rowHeight(rows - 1)
                               : 0;
    QRect changed = viewport()->rect();
    changed.setTop(std::max(top, 0));
    viewport()->update(changed);
}

void ListView::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(
            ToQString(ListCopyText(ToNative(this), ToText(copyPreamble_)))
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        return;
    }
    QTableView::keyPressEvent(event);
}

QModelIndex ListView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // A list's Home and End are its first and last row, not the first and last cell of a row.
    if ((action == MoveHome || action == MoveEnd) && model_.rowCount() > 0) {
        const int column = std::max(currentIndex().column(), 0);
        return model_.index(action == MoveHome ? 0 : model_.rowCount() - 1, column);
    }
    return QTableView::moveCursor(action, modifiers);
}

void ListView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Qt tells a screen reader the focus moved to the new current cell, though this list may not
    // have the focus: a new row that the list follows would take the reader away from where the
    // user is.
    if (hasFocus()) {
        QTableView::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
}

namespace backend {

int InsertListColumn(NativeWindow* list, int index, std::u16string_view heading, int width) {
    ListView* view = ListOf(list);
    if (view == nullptr || index < 0) return -1;
    index = std::min(index, view->Model().columnCount());
    view->Model().InsertColumn(index, ToQString(heading));
    SetListColumnWidth(list, index, width);
    return index;
}

bool DeleteListColumn(NativeWindow* list, int index) {
    ListView* view = ListOf(list);
    if (view == nullptr || index < 0 || index >= view->Model().columnCount()) return false;
    view->Model().RemoveColumn(index);
    return true;
}

bool SetListColumnHeading(NativeWindow* list, int index, std::u16string_view heading) {
    ListView* view = ListOf(list);
    if (view == nullptr || index < 0 || index >= view->Model().columnCount()) return false;
    view->Model().SetHeading(index, ToQString(heading));
    return true;
}

bool SetListColumnWidth(NativeWindow* list, int index, int width) {
    ListView* view = ListOf(list);
    if (view == nullptr || index < 0 || index >= view->Model().columnCount()) return false;
    if (width >= 0) {
        view->horizontalHeader()->resizeSection(index, width);
    } else {
        // Qt's fit takes the heading in too, as the visible header asks.
        view->resizeColumnToContents(index);
    }
    return true;
}

int ListColumnCount(NativeWindow* list) {
    ListView* view = ListOf(list);
    return view != nullptr ? view->Model().columnCount() : 0;
}

int ListStringWidth(NativeWindow* list, std::u16string_view text) {
    ListView* view = ListOf(list);
    return view != nullptr ? view->fontMetrics().horizontalAdvance(ToQString(text)) : 0;
}

std::u16string ListColumnHeading(NativeWindow* list, int index) {
    ListView* view = ListOf(list);
    return view != nullptr ? ToText(view->Model().Heading(index)) : std::u16string();
}

void AppendListRows(NativeWindow* list, std::span<const ListCells> rows, int keptRows) {
    if (ListView* view = ListOf(list)) view->Model().AppendRows(rows, keptRows);
}

void SetListRows(NativeWindow* list, std::span<const ListCells> rows) {
    ListView* view = ListOf(list);
    if (view == nullptr) return;
    view->Model().SetRows(rows);
    view->selectionModel()->clear();
    view->scrollToTop();
}

int ListRowCount(NativeWindow* list) {
    ListView* view = ListOf(list);
    return view != nullptr ? view->Model().rowCount() : 0;
}

std::u16string ListCellText(NativeWindow* list, int row, int column) {
    ListView* view = ListOf(list);
    return view != nullptr ? ToText(view->Model().Cell(row, column)) : std::u16string();
}

bool SetListCellText(NativeWindow* list, int row, int column, std::u16string_view text) {
    ListView* view = ListOf(list);
    return view != nullptr && view->Model().SetCell(row, column, ToQString(text));
}

int ListCurrentRow(NativeWindow* list) {
    ListView* view = ListOf(list);
    return view != nullptr && view->currentIndex().isValid() ? view->currentIndex().row() : -1;
}

void ShowListRow(NativeWindow* list, int row, bool makeCurrent) {
    ListView* view = ListOf(list);
    if (view == nullptr || row < 0 || row >= view->Model().rowCount()) return;
    const QModelIndex index = view->Model().index(row, std::max(view->currentIndex().column(), 0));
    if (makeCurrent) {
        view->selectionModel()->setCurrentIndex(
            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    view->scrollTo(index);
}

std::vector<int> SelectedListRows(NativeWindow* list) {
    ListView* view = ListOf(list);
    if (view == nullptr) return {};
    std::vector<int> rows;
    for (const QModelIndex& index : view->selectionModel()->selectedRows()) {
        rows.push_back(index.row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SetListCopyPreamble(NativeWindow* list, std::u16string_view lines) {
    if (ListView* view = ListOf(list)) view->SetCopyPreamble(ToQString(lines));
}

}  // namespace backend
