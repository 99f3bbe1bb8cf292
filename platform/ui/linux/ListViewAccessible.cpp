/*
 * Gives a screen reader a list as a table whose headings and cells are its direct children,
 * numbered along a grid one row and one column larger than the data. A factory installed once
 * answers Qt's request for a list's interface with the table object. The table makes a heading or
 * a cell object when its number is first asked for, registers it with Qt and keeps the id under
 * that number for later requests. Cells and headings find their way back through the view's own
 * interface. When rows or columns come or go, the stored numbers have to be worked out anew before
 * they are used again.
 */
#include "ListViewAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QPointer>
#include <utility>

#include "ListView.h"

namespace {

// Where a list's parts stand among its children, as the view's own focus and selection events
// count them: a first row of headings and a first column for the rows' headings (the rows'
// header, though hidden, has its place), then the cells row by row. A heading row or column
// is -1.
int ChildIndexOf(const QTableView& view, int row, int column) {
    // With 3 columns a grid row takes 4 places: the corner is 0, the first column's heading 1, the
    // first row's heading 4 and the first cell (0 + 1) * 4 + 0 + 1 = 5. The number depends on the
    // column count, so a column added or removed renumbers nearly everything.
    return (row + 1) * (view.model()->columnCount() + 1) + column + 1;
}

QHeaderView* HeaderOf(const QTableView& view, Qt::Orientation orientation) {
    return orientation == Qt::Horizontal ? view.horizontalHeader() : view.verticalHeader();
}

// A column's heading, or a row's in the hidden header (and its corner, section -1), which
// lists keep only to hold the places the view's events count.
class ListHeadingAccessible final : public QAccessibleInterface {
public:
    ListHeadingAccessible(QTableView* view, Qt::Orientation orientation, int section)
        : view_(view), orientation_(orientation), section_(section) {}

    // Reads through view_ unchecked, so a caller asks isValid() first, as indexOfChild does.
    int ChildIndex() const {
        return orientation_ == Qt::Horizontal ? ChildIndexOf(*view_, -1, section_)
                                              : ChildIndexOf(*view_, section_, -1);
    }

    // The QPointer turns null when the view is destroyed, so a heading that outlives its list
    // reports itself invalid instead of reaching into a dead widget.
    bool isValid() const override { return view_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        // Section -1, the corner, has no heading in the model and stays nameless. A row's heading
        // comes out empty too, since the list's model answers headerData for horizontal headings
        // only.
        if (kind != QAccessible::Name || !isValid() || section_ < 0) return {};
        return view_->model()->headerData(section_, orientation_).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid() || section_ < 0) return {};
        const QHeaderView* header = HeaderOf(*view_, orientation_);
        const QPoint origin = header->mapToGlobal(QPoint(0, 0));
        // The position is relative to the header's visible part and goes negative once the list is
        // scrolled sideways: a section at -30 under a header whose left edge is at 200 on the
        // screen starts at 170.
        const int start = header->sectionViewportPosition(section_);
        const int size = header->sectionSize(section_);
        return orientation_ == Qt::Horizontal
                   ? QRect(origin.x() + start, origin.y(), size, header->height())
                   : QRect(origin.x(), origin.y() + start, header->width(), size);
    }
    QAccessible::Role role() const override {
        return orientation_ == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        // isVisible() is also false while the window around the header is not shown. The rows'
        // header is hidden by the list's constructor, so row headings report themselves invisible.
        state.invisible = !isValid() || !HeaderOf(*view_, orientation_)->isVisible();
        return state;
    }

private:
    QPointer<QTableView> view_;
    Qt::Orientation orientation_;
    // A plain number, which does not follow its column or row when others are inserted or removed
    // before it. That is why modelChange drops headings instead of moving them.
    int section_;
};

// A cell, showing while its row is in view: a reader reads a row by its showing cells, and the
// cells of a row off to the side in a wide list are as much the row as those in view.
class ListCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    ListCellAccessible(QTableView* view, const QModelIndex& index) : view_(view), index_(index) {}

    int ChildIndex() const { return ChildIndexOf(*view_, index_.row(), index_.column()); }

    bool isValid() const override { return view_ != nullptr && index_.isValid(); }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return table(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name || !isValid()) return {};
        return index_.data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const QRect place = view_->visualRect(index_);
        // visualRect is in viewport coordinates, which start below the column headings, so the
        // viewport's origin is added and not the view's.
        return place.translated(view_->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) return state;
        state.invisible = !view_->isVisible();
        const int top = view_->rowViewportPosition(index_.row());
        // Only the vertical place counts. With rows 20 high in a viewport of 100, a row at -20 or
        // at 100 is offscreen, while one at -19 or 99 still shows a pixel and counts as in view.
        state.offscreen =
            top + view_->rowHeight(index_.row()) <= 0 || top >= view_->viewport()->height();
        state.selectable = true;
        state.focusable = true;
        state.extSelectable = view_->selectionMode() == QAbstractItemView::ExtendedSelection;
        state.selected = isSelected();
        // Compares with the view's current cell alone, without asking whether the list itself has
        // the keyboard focus.
        state.focused = view_->currentIndex() == index_;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        // The caller gets a bare void pointer and reads it as the table cell interface. With two
        // base classes the address can differ from this, so the cast to that exact base has to
        // come before the conversion.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override {
        return isValid() && view_->selectionModel()->isSelected(index_);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return HeadingAt(Qt::Horizontal, -1, index_.column());
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return HeadingAt(Qt::Vertical, index_.row(), -1);
    }
    int columnIndex() const override { return isValid() ? index_.column() : -1; }
    int rowIndex() const override { return isValid() ? index_.row() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(view_);
    }

private:
    // The table's own heading at that place, where its header shows.
    QList<QAccessibleInterface*> HeadingAt(Qt::Orientation orientation, int row, int column) const {
        // isHidden() is true only for a header hidden outright, so column headings are still given
        // while the window is not yet shown. The rows' header is hidden, so rowHeaderCells comes
        // back empty.
        if (!isValid() || HeaderOf(*view_, orientation)->isHidden()) return {};
        // Goes through the table's child() so that the reader gets the same registered object as
        // when it walks the children, not a second one for the same heading.
        QAccessibleInterface* heading = table()->child(ChildIndexOf(*view_, row, column));
        return heading != nullptr ? QList<QAccessibleInterface*>{heading}
                                  : QList<QAccessibleInterface*>{};
    }

    QPointer<QTableView> view_;
    // Persistent, so it follows the cell as rows come and go: when the two oldest rows are
    // removed, a cell in row 5 becomes one in row 3. Once its own row is removed the index turns
    // invalid, and isValid() with it.
    QPersistentModelIndex index_;
};

class ListViewAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ListViewAccessible(QTableView* view) : QAccessibleWidget(view, QAccessible::Table) {}

    ~ListViewAccessible() override {
        // The children belong to Qt's registry and would stay there after the table is gone, so
        // they are deleted by id here.
        for (const QAccessible::Id id : std::as_const(children_)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type != QAccessible::TableInterface) return QAccessibleWidget::interface_cast(type);
        return static_cast<QAccessibleTableInterface*>(this);
    }

    // Counts the heading row and the heading column: 10 rows of 3 columns make 11 * 4 = 44
    // children, and an empty list still has its 4 headings, corner included.
    int childCount() const override { return (rowCount() + 1) * (columnCount() + 1); }

    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount()) return nullptr;
        if (const auto known = children_.constFind(index); known != children_.constEnd()) {
            return QAccessible::accessibleInterface(*known);
        }
        // Undoes ChildIndexOf: with 3 columns, child 9 gives 9 / 4 - 1 = row 1 and 9 % 4 - 1 =
        // column 0, while child 2 gives row -1 and column 1, a heading.
        QAccessibleInterface* made =
            MadeChild(index / (columnCount() + 1) - 1, index % (columnCount() + 1) - 1);
        // Registering hands the object to Qt, which owns it from then on; the table keeps only the
        // id, under the place it was asked for.
        children_.insert(index, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (const auto* cell = dynamic_cast<const ListCellAccessible*>(child)) {
            return cell->isValid() ? cell->ChildIndex() : -1;
        }
        if (const auto* heading = dynamic_cast<const ListHeadingAccessible*>(child)) {
            return heading->isValid() ? heading->ChildIndex() : -1;
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        // The point comes in screen coordinates, while indexAt wants them relative to the
        // viewport. Empty space below the last row gives an invalid index and so no child.
        const QModelIndex index = View()->indexAt(View()->viewport()->mapFromGlobal(QPoint(x, y)));
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }

    QAccessibleInterface* focusChild() const override {
        const QModelIndex current = View()->currentIndex();
        return current.isValid() ? cellAt(current.row(), current.column()) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Without the range check a wrong column would land on another child: with 3 columns, row
        // 0 and column 3 work out to 8, the heading of row 1.
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return nullptr;
        return child(ChildIndexOf(*View(), row, column));
    }
    int selectedCellCount() const override {
        // Counts cells, not rows: two selected rows of 3 columns make 6.
        return static_cast<int>(Selection().selectedIndexes().size());
    }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        for (const QModelIndex& index : Selection().selectedIndexes()) {
            cells.append(cellAt(index.row(), index.column()));
        }
        return cells;
    }
    QString columnDescription(int column) const override {
        return View()->model()->headerData(column, Qt::Horizontal).toString();
    }
    QString rowDescription(int row) const override {
        return View()->model()->headerData(row, Qt::Vertical).toString();
    }
    int selectedColumnCount() const override { return static_cast<int>(selectedColumns().size()); }
    int selectedRowCount() const override { return static_cast<int>(selectedRows().size()); }
    int columnCount() const override { return View()->model()->columnCount(); }
    int rowCount() const override { return View()->model()->rowCount(); }
    QList<int> selectedColumns() const override {
        QList<int> columns;
        for (const QModelIndex& index : Selection().selectedColumns()) {
            columns.append(index.column());
        }
        return columns;
    }
    QList<int> selectedRows() const override {
        QList<int> rows;
        for (const QModelIndex& index : Selection().selectedRows()) rows.append(index.row());
        return rows;
    }
    bool isColumnSelected(int column) const override {
        return Selection().isColumnSelected(column, QModelIndex());
    }
    bool isRowSelected(int row) const override {
        return Selection().isRowSelected(row, QModelIndex());
    }
    // A list selects whole rows: a reader adds a row to the selection or takes one away.
    bool selectRow(int row) override { return SelectRow(row, QItemSelectionModel::Select); }
    bool unselectRow(int row) override { return SelectRow(row, QItemSelectionModel::Deselect); }
    // Refused, as the view's selection works by whole rows.
    bool selectColumn(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // Cells keep their interfaces while their cell stays, under its new place; headings are
    // made again where asked for.
    void modelChange(QAccessibleTableModelChangeEvent* event) override {
        // Changed texts move no cell, and names are read from the model when asked for, so
        // everything stored still holds.
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged) return;
        QHash<int, QAccessible::Id> kept;
        for (const QAccessible::Id id : std::as_const(children_)) {
            const auto* cell =
                dynamic_cast<ListCellAccessible*>(QAccessible::accessibleInterface(id));
            if (cell != nullptr && cell->isValid()) {
                // The persistent index already knows the new place. With 3 columns, a cell moving
                // from row 5 to row 3 in column 0 goes from key 25 to key 17; under its old key,
                // child(25) would return the wrong cell.
                kept.insert(cell->ChildIndex(), id);
            } else {
                // Reached by headings, for which the cast gives null, and by cells whose row or
                // column was removed. The id leaves the registry here as it is not carried into
                // the new table.
                QAccessible::deleteAccessibleInterface(id);
            }
        }
        children_ = std::move(kept);
    }

private:
    QTableView* View() const { return static_cast<QTableView*>(widget()); }
    QItemSelectionModel& Selection() const { return *View()->selectionModel(); }

    QAccessibleInterface* MadeChild(int row, int column) const {
        // The row is tested first, so the corner, with both at -1, becomes a horizontal heading of
        // section -1, whose ChildIndex is 0 again.
        if (row < 0) return new ListHeadingAccessible(View(), Qt::Horizontal, column);
        if (column < 0) return new ListHeadingAccessible(View(), Qt::Vertical, row);
        return new ListCellAccessible(View(), View()->model()->index(row, column));
    }

    bool SelectRow(int row, QItemSelectionModel::SelectionFlag how) {
        if (row < 0 || row >= rowCount()) return false;
        // The Rows flag widens the one index to its full row. Without a Clear flag the other
        // selected rows stay selected, and the current cell does not move.
        Selection().select(View()->model()->index(row, 0), how | QItemSelectionModel::Rows);
        return true;
    }

    // The children asked for so far, by their place, each held by Qt's registry.
    mutable QHash<int, QAccessible::Id> children_;
};

QAccessibleInterface* ListViewAccessibleOf(const QString&, QObject* object) {
    auto* view = qobject_cast<ListView*>(object);
    // For other widgets the null lets Qt go on to its other factories.
    return view != nullptr ? new ListViewAccessible(view) : nullptr;
}

}  // namespace

// The static's initializer runs on the first call only, so calling this again does not install the
// factory a second time.
void InstallListViewAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ListViewAccessibleOf);
        return true;
    }();
    (void)installed;
}
