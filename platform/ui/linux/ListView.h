#pragma once

// The Qt back end's report-view list: a table view over a model of rows of texts, which Qt's
// accessibility gives a screen reader as a table (its rows, columns, headings and each cell's
// whole text). Keys as a list takes them: Home and End go to the first and last row; Ctrl+C
// copies the rows selected (ListCopyText).

#include <QAbstractTableModel>
#include <QStringList>
#include <QStyledItemDelegate>
#include <QTableView>
#include <span>

#include "BackEnd.h"

class ListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    QString Cell(int row, int column) const;
    QString Heading(int column) const { return headings_.value(column); }
    void InsertColumn(int index, const QString& heading);
    void RemoveColumn(int index);
    void SetHeading(int index, const QString& heading);
    void AppendRows(QList<QStringList> rows, int keptRows);
    // Only the cells whose texts differ are made into the model's texts and painted again.
    void SetRows(std::span<const backend::ListCells> rows);
    // False when the model holds no such row or column.
    bool SetCell(int row, int column, const QString& text);

private:
    QStringList headings_;
    QList<QStringList> rows_;  // each row's cells; a row may hold fewer than the columns
};

// Paints a cell as Qt's own delegate does. Qt lays a cell's whole text out to cut it to its
// column, which for a frame of hundreds of bytes costs more than the rest of the row: a text
// that goes on in plain ASCII far past its column is given only as much of itself as can show
// and the character after it, which cuts, lays out and paints the same.
class CellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
};

class ListView final : public QTableView {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent);

    ListModel& Model() { return model_; }
    void SetCopyPreamble(const QString& lines) { copyPreamble_ = lines; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    // Rows added or taken away from this one on: the list's geometry anew, and the rows in view
    // from there down painted again, those above it being as they were.
    void RowsMovedFrom(int row);

    ListModel model_;
    CellDelegate delegate_;
    QString copyPreamble_;
};
