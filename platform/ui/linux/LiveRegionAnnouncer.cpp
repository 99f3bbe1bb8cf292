// How a live region (LiveRegion.h) speaks through Qt's accessibility.

#include <QAccessible>
#include <QAccessibleObject>
#include <QWidget>

#include "BackEnd.h"
#include "QtBridge.h"

namespace {

// What a live region last said, held by the control as a child. To assistive technology it is a
// notification of the control's window that shows each time it is given a text: a screen reader
// speaks a notification that shows wherever the focus is (Orca reads its name), where the
// control's own text-changed event is spoken only while the control has the focus.
class Announcement final : public QObject {
public:
    explicit Announcement(QWidget* control) : QObject(control) {}

    QWidget* Control() const { return static_cast<QWidget*>(parent()); }
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }

private:
    QString text_;
};

class AnnouncementAccessible final : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : QAccessibleObject(announcement) {}

    // Part of no reading order: a reader learns of it by its event, as of a menu.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Of()->Control()->window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name ? Of()->Text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QRect rect() const override { return Of()->Control()->rect(); }

private:
    Announcement* Of() const { return static_cast<Announcement*>(object()); }
};

Announcement* AnnouncementOf(const QWidget& control) {
    for (QObject* child : control.children()) {
        if (auto* announcement = dynamic_cast<Announcement*>(child)) return announcement;
    }
    return nullptr;
}

QAccessibleInterface* AnnouncementAccessibleOf(const QString&, QObject* object) {
    auto* announcement = dynamic_cast<Announcement*>(object);
    return announcement != nullptr ? new AnnouncementAccessible(announcement) : nullptr;
}

}  // namespace

namespace backend {

void MarkLiveRegion(NativeWindow* control) {
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncementAccessibleOf);
        return true;
    }();
    (void)installed;
    QWidget* widget = ToWidget(control);
    if (AnnouncementOf(*widget) == nullptr) new Announcement(widget);
}

void AnnounceIfLiveRegion(NativeWindow* control, const char16_t* text) {
    Announcement* announcement = AnnouncementOf(*ToWidget(control));
    if (announcement == nullptr) return;
    // Every text is said, the same as the last one too: each click has its answer. The line
    // feed that ends a status line is not read.
    announcement->SetText(QString::fromUtf16(text).trimmed());
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace backend
