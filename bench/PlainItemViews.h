#pragma once

// The traffic window's two lists as a plain Qt program would show the same rows: two table views
// over standard item models in a dialog of the window's size, the traffic one keeping its last
// thousand rows, the values one given its rows anew at each read. The floor of a showing.

#include <QDialog>
#include <QStandardItemModel>
#include <QStringList>
#include <QTableView>

class PlainItemViews {
public:
    PlainItemViews(QSize size, const QStringList& trafficHeadings);

    // A click's row at the end of the traffic list, the oldest gone beyond the thousand kept; the
    // values' rows in place of the last read's.
    void Show(const QStringList& trafficRow, const QList<QStringList>& values);

    QTableView& Traffic() { return traffic_; }
    QTableView& Values() { return values_; }

private:
    QDialog dialog_;
    QStandardItemModel trafficModel_, valuesModel_;
    QTableView traffic_{&dialog_}, values_{&dialog_};
};
