/*
 * Fills two table views through their item models: the constructor attaches the models once, and
 * each Show then changes only model rows, which the views follow through the models' signals.
 */
#include "PlainItemViews.h"

#include <QHeaderView>

namespace {

constexpr int kKeptRows = 1000;

// The items have no owner until appendRow hands them to a model, which deletes them when their row
// is removed.
QList<QStandardItem*> Items(const QStringList& cells) {
    QList<QStandardItem*> items;
    for (const QString& cell : cells) items << new QStandardItem(cell);
    return items;
}

}  // namespace

PlainItemViews::PlainItemViews(QSize size, const QStringList& trafficHeadings) {
    dialog_.resize(size);
    trafficModel_.setHorizontalHeaderLabels(trafficHeadings);
    for (QTableView* view : {&traffic_, &values_}) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->verticalHeader()->hide();
    }
    traffic_.setModel(&trafficModel_);
    values_.setModel(&valuesModel_);
    traffic_.setGeometry(0, 0, size.width(), size.height() / 2);
    values_.setGeometry(0, size.height() / 2, size.width(), size.height() / 2);
    dialog_.show();
}

void PlainItemViews::Show(const QStringList& trafficRow, const QList<QStringList>& values) {
    // Each call adds one row, so testing for equality is enough: at 1000 rows, one goes, leaving
    // 999, and the append restores 1000.
    if (trafficModel_.rowCount() == kKeptRows) trafficModel_.removeRow(0);
    trafficModel_.appendRow(Items(trafficRow));
    traffic_.scrollToBottom();
    valuesModel_.removeRows(0, valuesModel_.rowCount());
    for (const QStringList& row : values) valuesModel_.appendRow(Items(row));
}
