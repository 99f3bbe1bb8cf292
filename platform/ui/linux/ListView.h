#pragma once

// The Qt back end's report-view list: a table view over a model of rows of texts, which Qt's
// accessibility gives a screen reader as a table (its rows, columns, headings and each cell's
// whole text). Keys as a list takes them: Home and End go to the first and last row; Ctrl+C
// copies the rows selected (ListCopyText).

#include <QAbstractTableModel>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>
#include <optional>
#include <span>

#include "BackEnd.h"
#include "CellDelegate.h"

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
    void AppendRows(std::span<const backend::ListCells> rows, int keptRows);
    // Only the cells whose texts differ are made into the model's texts and painted again.
    void SetRows(std::span<const backend::ListCells> rows);
    // False when the model holds no such row or column.
    bool SetCell(int row, int column, const QString& text);

private:
    QStringList headings_;
    QList<QStringList> rows_;  // each row's cells; a row may hold fewer than the columns
};

// A list's scroll bar, painted again on a change of its range or position only when that moves
// its slider or takes it to an end or away: a list that grows by one row among hundreds, or a
// read that shows one register fewer, seldom moves it by a pixel.
class ListScrollBar final : public QScrollBar {
    Q_OBJECT

public:
    using QScrollBar::QScrollBar;

protected:
    void sliderChange(SliderChange change) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Look {
        QRect slider;
        bool atMinimum;
        bool atMaximum;
        bool operator==(const Look&) const = default;
    };
    Look CurrentLook() const;

    std::optional<Look> painted_;
    bool lookPending_ = false;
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
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    // Rows added or taken away from this one on: the list's geometry anew, and the rows in view
    // from there down painted again, those above it being as they were.
    void RowsMovedFrom(int row);

    ListModel model_;
    CellDelegate delegate_;
    QString copyPreamble_;
};
