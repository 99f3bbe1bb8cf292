// The Qt back end's dialog for naming a file to save: Qt's own file dialog, in the widgets Qt
// draws itself on every desktop, so that no desktop's dialog keeps a list of recent files.

#include <QFileDialog>
#include <QSettings>

#include "BackEnd.h"
#include "QtBridge.h"

namespace {

QString FromUtf16(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

namespace backend {

std::u16string SaveFileName(NativeWindow* owner, const SaveFileQuestion& question) {
    // Qt's file dialog reads and writes its folders and history in the user's settings; the
    // programs store nothing, so it finds none there and keeps none.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    QFileDialog dialog(ToWidget(owner));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !question.askBeforeReplacing);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    QStringList filters;
    for (const auto& [name, patterns] : question.filters) {
        filters << FromUtf16(name) + " (" + FromUtf16(patterns).replace(';', ' ') + ")";
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(FromUtf16(question.defaultExtension));
    dialog.selectFile(FromUtf16(question.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const QString path = dialog.selectedFiles().constFirst();
    return {reinterpret_cast<const char16_t*>(path.utf16()), static_cast<std::size_t>(path.size())};
}

}  // namespace backend
